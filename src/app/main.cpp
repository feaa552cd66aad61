/*
 * Turns the command line into MachineOptions, opens the platform with them and runs the engine
 * until it returns. A bad argument, a bad size, missing assets or a StartError ends in Refuse,
 * which prints the reason and gives exit code 1. The machine is declared before the Engine, so it
 * is opened first and destroyed last.
 */
#include "app/launch.h"
#include "app/window_size.h"
#include "common/build_info.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "platform/log.h"
#include "platform/platform.h"

#include <CLI/CLI.hpp>

using namespace ct;

static int Refuse(std::string_view reason)
{
    fmt::print(stderr, "corner-table: {}\n", reason);
    return 1;
}

int main(int argc, char** argv)
{
    platform::MachineOptions options{.title = "Corner Table", .appName = "corner-table"};
    std::string dataDir, size;
    bool verbose = false;

    CLI::App app("Corner Table, an idle restaurant game", "corner-table");
    app.add_option("--data-dir", dataDir, "Where the save and the settings live")->type_name("DIR");
    app.add_option("--size", size, "The window's size, such as 540x960")->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_flag("--verbose", verbose, "Print the log");
    app.set_version_flag("--version", fmt::format("Corner Table {}", BuildInfo::BuildVersion));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help and --version as parse errors with exit code 0; app.exit prints
        // their text, while real errors go to Refuse.
        return error.get_exit_code() == 0 ? app.exit(error) : Refuse(error.what());
    }
    // The assignment inside the condition stores the parsed size and tests it at once; without
    // --size the option keeps its default.
    if (!size.empty() && !(options.size = ParseWindowSize(size)))
        return Refuse("--size takes a width and a height from 160 to 8192, such as 540x960");
    if (!Assets::Has("settings.ini"))
        return Refuse("the game's assets are not beside the program");
    options.dataDir = dataDir;
    options.settingsFile = *Assets::PathOf("settings.ini");
    Log::SetEnabled(false);
    Log::SetVerbose(verbose);

    try {
        const auto machine = platform::Platform::OpenMachine(options);
        if (const auto icon = Assets::PathOf("icon.png"))
            machine->window->SetIcon(*icon);
        Engine engine;
        LaunchGame();
        engine.Run();
    } catch (const platform::StartError& error) {
        return Refuse(error.what());
    }
    return 0;
}
