/*
 * Checks the game's content and collects what is wrong as lines of text in the report, so that one
 * run can list many problems. The first stage starts a simulated platform and an engine, loads the
 * design and the screens once each, and hands them to the separate checks, which append to the
 * same list. It ends by adding figures on the size of the content. The second stage plays the
 * restaurants and starts only when the first has returned.
 */
#include "playtest/check/check.h"

#include "core/hub/main_game_sound.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/motion/clip.h"
#include "engine/render/atlases.h"
#include "engine/rig/rig_data.h"
#include "engine/templates/component_type.h"
#include "engine/templates/template_library.h"
#include "engine/templates/templates.h"
#include "framework/enum_helpers.h"
#include "playtest/check/scenes/kitchens.h"
#include "playtest/check/scenes/rooms.h"
#include "playtest/check/screens/screen_checks.h"
#include "playtest/check/tables/table_checks.h"
#include "playtest/playthrough.h"
#include "playtest/report.h"
#include "simulation/conductor/background_music.h"

namespace ct {
namespace {

using check::Problems;

/// A view must hold its own handlers. A lesser template may find them in whatever it is put into.
void CheckHandlers(const Node& top, bool isView, Problems& problems)
{
    // Hidden nodes must be included, because CheckTemplates builds the template hidden.
    for (const Ref<Component>& component : top.GetAllInChildren<Component>(Hidden::Include)) {
        for (const FieldInfo& field : ComponentType::Of(*component)->Fields(*component)) {
            if (!field.type->isHandlers)
                continue;
            // In a view, an unresolved name is a problem at once. Elsewhere it is one only if no
            // component type has such a handler.
            for (const std::string& name : static_cast<Handlers*>(field.In(component.Get()))->Unresolved()) {
                if (isView || !ComponentType::AnyHasHandler(name))
                    problems.push_back(fmt::format("{}: no component has the handler {}", component->Path(), name));
            }
        }
    }
}

/// Building one reports, as faults, each unknown attribute and each missing part, picture and colour.
void CheckTemplates(Problems& problems)
{
    TemplateLibrary& library = TemplateLibrary::Current();
    for (const std::string& name : library.TemplateNames()) {
        Guarded(nullptr, [&] {
            const Ref<Node> node = Templates::InstantiateHidden(name, nullptr);
            CheckHandlers(*node, library.FindTemplate(name)->tag == "view", problems);
            // The handlers are read before this, while the components that hold them still exist.
            node->DestroyImmediately();
        });
    }
    // The clip itself is not used: asking for it by name is the whole test.
    for (const std::string& name : library.ClipNames())
        Guarded(nullptr, [&] { Clip::Named(name); });
}

/// Every sound and track that the game plays by name was baked.
template <NamedEnum Names>
void CheckSounds(Problems& problems)
{
    for (const Names name : EnumHelpers<Names>::GetValues()) {
        // The text of the enum value is the name that is looked up, so renaming a value without
        // renaming its sound is reported here.
        if (!Audio::Length(ToString(name)))
            problems.push_back(fmt::format("there is no sound {}", ToString(name)));
    }
}

void CheckAssets(const PlaythroughOptions& options, Report& report)
{
    // The platform comes before the engine, and both before the first load. As locals they last
    // until the function returns and then go in the reverse order.
    const auto machine = platform::Platform::Simulate({.size = options.size});
    const Engine engine;
    Problems& problems = report.problems;

    const check::GameDesign design = check::GameDesign::Load();
    check::CheckSheets(problems);
    check::CheckTables(design, problems);

    const check::Screens screens = check::Screens::Load();
    check::CheckFlow(screens, problems);
    check::CheckTexts(screens, problems);
    check::CheckControllers(screens, problems);
    CheckTemplates(problems);
    CheckSounds<AudioLibrarySounds>(problems);
    CheckSounds<AudioLibraryMusic>(problems);
    check::CheckKitchens(design, problems);

    // From here on nothing is checked: these are figures about what was loaded.
    report.Add("tables", static_cast<double>(design.Base.Tables.size()));
    report.Add("rows", static_cast<double>(design.RowCount()));
    report.Add("table_load_ms", design.BaseLoadMilliseconds);
    report.Add("views", static_cast<double>(TemplateLibrary::Current().TemplateNames("view").size()));
    report.Add("sprites", static_cast<double>(Atlases::SpriteNames().size()));
    report.Add("rigs", static_cast<double>(Rigs::Names().size()));
    // This counts the names in the two enums, not the sounds that were found.
    report.Add("sounds",
        static_cast<double>(
            EnumHelpers<AudioLibrarySounds>::GetValues().size() + EnumHelpers<AudioLibraryMusic>::GetValues().size()));
    // Only the English texts are counted, and `at` needs that language to have been read.
    report.Add("texts", static_cast<double>(screens.Texts.at(LANGUAGE::EN).size()));
}

} // namespace

// The order matters: CheckAssets has destroyed its platform and engine by the time it returns, so
// the playthrough in CheckRooms does not start on top of them.
void RunCheck(const PlaythroughOptions& options, Report& report)
{
    CheckAssets(options, report);
    check::CheckRooms(options, report.problems);
}

} // namespace ct
