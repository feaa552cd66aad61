/*
 * Reads a script with one step on each line and plays it on a Playthrough. RunScript takes the
 * first word as the step's name, finds its function in kSteps and passes on the rest as Arguments,
 * which the step uses up from left to right. Steps fail by throwing; RunScript adds the line's
 * number and text and throws again, so the first failure ends the script. The expect steps give
 * the game time to get there before they fail.
 */
#include "playtest/script.h"

#include "app/window_size.h"
#include "playtest/bot/tutorial_follower.h"
#include "playtest/playthrough.h"
#include "playtest/sight.h"
#include "playtest/stages.h"

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

namespace ct {
namespace {

/// What follows the step's name.
class Arguments {
public:
    explicit Arguments(std::string_view text)
        : rest(Trim(text))
    {
    }

    std::string Word()
    {
        if (rest.empty())
            throw PlaytestFailure("the step needs more words");
        // `rest` is kept trimmed, so its first word starts at 0 and cutting off the word's length
        // leaves what follows it.
        const std::string word(Words(rest).front());
        rest = Trim(rest.substr(word.size()));
        return word;
    }

    double Number(std::optional<double> fallback = {})
    {
        // The fallback serves only when nothing is left. `kill` is away for 0 seconds, but `kill
        // soon` fails, as a word that is there must be a number.
        if (const std::optional<double> number = rest.empty() ? fallback : ParseNumber<double>(Word()))
            return *number;
        throw PlaytestFailure("the step needs a number");
    }

    // Braces evaluate from left to right, so x is read before y. The arguments of a plain function
    // call have no such order.
    Vec2 Place() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }
    std::string Rest() const { return std::string(rest); }

private:
    // A view into the caller's line, which must stay unchanged while the step runs. Copies are
    // cheap and move on independently.
    std::string_view rest;
};

void Expect(Playthrough& game, double seconds, const std::function<bool()>& condition)
{
    if (!game.WaitUntil(condition, seconds))
        throw PlaytestFailure("it did not come true; on the screen: " + Sight::Summary());
}

void ExpectText(Playthrough& game, Arguments& arguments)
{
    const std::string path = arguments.Word();
    // Reads the screen anew on each call, both for every test and for the message. Labels are
    // joined, so the expected text may be in any of them: "Buy" and "80" give "Buy | 80", which
    // contains "80".
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const Ref<Node>& node : Sight::FindAll(path))
            texts.push_back(Sight::TextOf(*node));
        return Join(texts, " | ");
    };
    if (!game.WaitUntil([&] { return Contains(shown(), arguments.Rest()); }))
        throw PlaytestFailure(fmt::format("it says \"{}\"; on the screen: {}", shown(), Sight::Summary()));
}

/// Whether an `expect-text` expects words: any letter does, but for the "x" of "x80". "04:50" and "1/3" are figures.
bool ExpectsWords(Arguments arguments)
{
    // The arguments came by value, so taking the path off here leaves the caller's copy whole for
    // the step that follows.
    arguments.Word();
    const std::string text = arguments.Rest();
    for (size_t i = 0; i < text.size(); ++i) {
        // Only an "x" right before a digit is passed over: "x80" has no other letter and gives
        // false, while "x80 left" gives true at the "l".
        const bool isTimes
            = text[i] == 'x' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (std::isalpha(static_cast<unsigned char>(text[i])) && !isTimes)
            return true;
    }
    return false;
}

/// The labels at the path, shown, stand in for their words.
void ExpectLabels(Playthrough& game, Arguments& arguments)
{
    const std::string path = arguments.Word();
    Expect(game, Playthrough::kPatience, [&] { return !Sight::FindAll(path).empty(); });
}

void Drag(Playthrough& game, Arguments& arguments)
{
    const std::string from = arguments.Word();
    // Two more words are an offset and one is a control: `drag Card 0 200` moves by that much,
    // `drag Card Slot` goes to the slot.
    if (Words(arguments.Rest()).size() == 2)
        game.DragBy(from, arguments.Place());
    else
        game.Drag(from, arguments.Word());
}

void DoubleTap(Playthrough& game, Arguments& arguments)
{
    // The place is found once and used for both taps. Going through Tap twice would wait for the
    // control to rest again and put at least one more frame between them.
    const Vec2 place = game.Reach(arguments.Word());
    game.TapAt(place);
    game.TapAt(place);
}

void Resize(Playthrough& game, Arguments& arguments)
{
    const std::optional<platform::PixelSize> size = ParseWindowSize(arguments.Word());
    if (!size)
        throw PlaytestFailure("that is no size");
    game.Resize(*size);
}

void LoadSave(Playthrough& game, Arguments& arguments)
{
    // The whole remainder is the path, so it may contain spaces.
    std::ifstream file(arguments.Rest());
    if (!file)
        throw PlaytestFailure("cannot read it");
    game.LoadSave(std::string(std::istreambuf_iterator<char>(file), {}));
}

void FollowTutorial(Playthrough& game, Arguments& arguments)
{
    TutorialFollower follower(game);
    follower.beforeMove = [&](EnumTutorialStep) { follower.TakeShot(); };
    const auto step = FindEnum<EnumTutorialStep>(arguments.Word());
    // Checked before the wait below, so a misspelt step fails at once.
    if (!step)
        throw PlaytestFailure("the tutorial has no such step");
    game.WaitForRestaurant();
    follower.FollowThrough(*step);
}

using Game = Playthrough;

// clang-format off
const std::map<std::string, void (*)(Game&, Arguments&), std::less<>> kSteps = {
    {"wait", [](Game& game, Arguments& a) { game.Wait(a.Number()); }},
    {"tap", [](Game& game, Arguments& a) { game.Tap(a.Word()); }},
    {"double-tap", DoubleTap},
    {"tap-at", [](Game& game, Arguments& a) { game.TapAt(a.Place()); }},
    {"drag", Drag},
    {"press", [](Game& game, Arguments& a) { game.Press(game.Reach(a.Word())); }},
    {"press-at", [](Game& game, Arguments& a) { game.Press(a.Place()); }},
    {"move-to", [](Game& game, Arguments& a) { game.MoveTo(a.Place()); }},
    {"release", [](Game& game, Arguments&) { game.Release(); }},
    {"scroll-to", [](Game& game, Arguments& a) { game.ScrollTo(a.Word()); }},
    {"type", [](Game& game, Arguments& a) { game.Type(a.Rest()); }},
    {"erase", [](Game& game, Arguments& a) {
        // Counts down by one while anything is left, so 2 presses twice and 2.5 three times.
        for (double left = a.Number(); left > 0; --left)
            game.PressKey(platform::Key::Backspace);
    }},
    {"back", [](Game& game, Arguments&) { game.Back(); }},
    {"expect-view", [](Game& game, Arguments& a) {
        // The name is taken off first, so that a number after it is the time to wait: `expect-view
        // PopupStore 3` allows three seconds, and without a number it is kPatience.
        const std::string view = a.Word();
        Expect(game, a.Number(Game::kPatience), [&] { return Sight::IsOpen(view); });
    }},
    {"expect-shown", [](Game& game, Arguments& a) {
        const std::string path = a.Word();
        Expect(game, a.Number(Game::kPatience), [&] { return !Sight::FindAll(path).empty(); });
    }},
    {"expect-gone", [](Game& game, Arguments& a) {
        const std::string path = a.Word();
        // Holds at once if nothing is shown at the path yet, so a script that means to see
        // something leave must first expect it to be shown.
        Expect(game, a.Number(Game::kPatience), [&] { return Sight::FindAll(path).empty(); });
    }},
    {"expect-text", ExpectText},
    {"away", [](Game& game, Arguments& a) { game.Away(a.Number()); }},
    {"relaunch", [](Game& game, Arguments& a) { game.Relaunch(a.Number(0)); }},
    {"kill", [](Game& game, Arguments& a) { game.KillAndRelaunch(a.Number(0)); }},
    {"follow", FollowTutorial},
    {"resize", Resize},
    {"stage", [](Game& game, Arguments& a) { Stages::Play(game, a.Rest()); }},
    {"shot", [](Game& game, Arguments& a) { game.Shot(a.Rest()); }},
    {"dump-ui", [](Game&, Arguments&) { fmt::print("{}", Sight::Dump()); }},
    {"dump-save", [](Game& game, Arguments& a) { std::ofstream(a.Rest()) << game.Save(); }},
    {"load-save", LoadSave},
};
// clang-format on

} // namespace

int RunScript(Playthrough& game, std::istream& script)
{
    // These rules last for this call only, so the count of wording passed over does not reach the
    // caller.
    ScriptRules rules;
    return RunScript(game, script, rules);
}

int RunScript(Playthrough& game, std::istream& script, ScriptRules& rules)
{
    int steps = 0, lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        // Counts blank lines and comments as well, so that messages match the file, while `steps`
        // counts only what was played: ten lines with three comments return 7.
        ++lineNumber;
        if (Trim(line).empty() || Trim(line).starts_with('#'))
            continue;
        try {
            Arguments arguments(line);
            const std::string name = arguments.Word();
            const auto step = kSteps.find(name);
            if (step == kSteps.end())
                throw PlaytestFailure("there is no such step");
            // With wording unchecked, a text with words needs only its labels to be shown, while
            // figures such as "1/3" are still compared. The path is still in `arguments` for
            // either branch.
            if (name == "expect-text" && !rules.checksWording && ExpectsWords(arguments)) {
                ExpectLabels(game, arguments);
                ++rules.wordingPassedOver;
            } else {
                step->second(game, arguments);
            }
        } catch (const std::exception& failure) {
            // Catches whatever standard exception a step raised, not just PlaytestFailure, and
            // throws it on as one with the line in front.
            throw PlaytestFailure(fmt::format("line {}, \"{}\": {}", lineNumber, Trim(line), failure.what()));
        }
        ++steps;
    }
    return steps;
}

} // namespace ct
