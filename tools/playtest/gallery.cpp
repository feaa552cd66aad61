/*
 * Plays each script in a game of its own while one Photographer watches the frames of them all,
 * then reports what the scripts left out. Because the Photographer outlives the games, a view
 * needs to be shown by just one script, and a label that overflows in several is reported once.
 */
#include "playtest/gallery.h"

#include "engine/base/strings.h"
#include "engine/templates/template_library.h"
#include "playtest/playthrough.h"
#include "playtest/report.h"
#include "playtest/script.h"
#include "playtest/sight.h"

#include <fstream>
#include <set>

namespace ct {
namespace {

namespace fs = std::filesystem;

class Photographer {
public:
    /// After each frame.
    void Watch(Playthrough& game)
    {
        constexpr int kFramesToSettle = 15;
        std::map<int64_t, int> stillOpen;
        for (const Ref<Node>& view : Sight::OpenViews()) {
            // An age is the number of frames in a row that this instance has been open. Views
            // missing from `stillOpen` lose theirs, so one that comes back under the same id
            // starts again from 1.
            const int age = stillOpen[view->InstanceId()] = ages[view->InstanceId()] + 1;
            // Lets ages 15, 30, 45 and so on through: the text is measured again each time, while
            // the picture is taken at 15 only.
            if (age % kFramesToSettle != 0)
                continue;
            for (std::string& label : Sight::Overflows(*view))
                overflows.insert(std::move(label));
            if (age == kFramesToSettle && shown.insert(view->Name).second)
                game.Shot(output / (view->Name + ".png"));
        }
        ages = std::move(stillOpen);
    }

    fs::path output;
    std::set<std::string> shown;
    std::set<std::string> overflows;
    std::map<int64_t, int> ages;
};

std::set<fs::path> ScriptsBelow(const fs::path& folder)
{
    // Directory order is unspecified; the set sorts the paths, so the scripts run in the same
    // order each time.
    std::set<fs::path> scripts;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".play")
            scripts.insert(entry.path());
    }
    return scripts;
}

} // namespace

void RunGallery(PlaythroughOptions options, const fs::path& scripts, const fs::path& output, Report& report)
{
    options.canDraw = true;
    options.shotFolder = output;
    options.isLeisurely = true;
    Photographer photographer{.output = fs::absolute(output)};
    ScriptRules rules{.checksWording = EqualsIgnoreCase(options.language, "EN")};
    for (const fs::path& path : ScriptsBelow(scripts)) {
        Playthrough game(options);
        game.onFrame = [&] { photographer.Watch(game); };
        std::ifstream script(path);
        try {
            RunScript(game, script, rules);
            // Views opened by the script's last steps get some frames to settle in. A script that
            // fails skips this, and the next one still runs.
            game.Wait(1);
        } catch (const PlaytestFailure& failure) {
            report.problems.push_back(path.filename().string() + ", " + failure.what());
        }
    }

    const std::vector<std::string> views = TemplateLibrary::Current().TemplateNames("view");
    for (const std::string& view : views) {
        if (!photographer.shown.contains(view))
            report.problems.push_back("no script shows " + view);
    }
    for (const std::string& label : photographer.overflows)
        report.problems.push_back("overflows: " + label);
    report.Add("views", static_cast<double>(views.size()));
    report.Add("shown", static_cast<double>(photographer.shown.size()));
    report.Add("overflows", static_cast<double>(photographer.overflows.size()));
    if (!rules.checksWording)
        report.Add("wording_passed_over", rules.wordingPassedOver);
}

} // namespace ct
