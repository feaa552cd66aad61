/*
 * Turns a command line into one run and prints what it found. Parsing fills a CommandLine, Apply
 * carries its plain strings over into the PlaythroughOptions, and Run passes those to the command
 * that was named. Check, gallery, bench and kills get the options alone, while script, bot and
 * monkey play on one Playthrough made here. Figures and problems gather in a Report, which is
 * printed even when an exception cut the run short, and which decides the exit code together with
 * the fault count.
 */
#include "app/window_size.h"
#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "platform/log.h"
#include "playtest/bench.h"
#include "playtest/bot/bot.h"
#include "playtest/check/check.h"
#include "playtest/gallery.h"
#include "playtest/kills.h"
#include "playtest/monkey.h"
#include "playtest/playthrough.h"
#include "playtest/report.h"
#include "playtest/script.h"
#include "playtest/stages.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

using namespace ct;

namespace {

struct CommandLine {
    PlaythroughOptions options;
    std::string dataDir, size = "540x960", assets, shots;
    std::vector<std::string> stages;
    std::string goal, script, galleryFolder, galleryScripts = "tests/journeys";
    int taps = 1000, hours = 0, kills = 200;
    bool verbose = false;

    // CLI11 keeps references to these fields and fills them during the parse, so the object must
    // stay where it is until parsing is done.
    void Declare(CLI::App& app)
    {
        // Fallthrough lets a general option stand after the command as well, as in `monkey --seed
        // 5`. It is set before the subcommands are added because they inherit it when they are
        // made.
        app.require_subcommand(1)->fallthrough();
        app.add_option("--data-dir", dataDir, "Default: a fresh temporary one");
        app.add_option("--seed", options.seed);
        app.add_option("--size", size)->type_name("WxH");
        app.add_option("--lang", options.language);
        // A vector option would otherwise swallow the words after it, the command among them. Each
        // --stage takes one value, so a stage of two words must be quoted in the shell.
        app.add_option("--stage", stages, "Start from this stage: city Venice. Given again, from the next after it")
            ->allow_extra_args(false);
        app.add_option("--shots", shots, "The folder for shots that name none");
        app.add_option("--assets", assets, "More assets, over the game's")->check(CLI::ExistingDirectory);
        app.add_option("--scene", options.firstScene, "Load this scene in place of the game");
        app.add_flag("--verbose", verbose, "Print the game's log");

        app.add_subcommand("script", "Play a script")->add_option("FILE", script, "- reads standard input")->required();
        app.add_subcommand("check", "Load all assets and follow every reference between them");
        CLI::App* gallery = app.add_subcommand("gallery", "Take a picture of every view and room");
        gallery->add_option("DIR", galleryFolder)->required();
        gallery->add_option("--scripts", galleryScripts)->check(CLI::ExistingDirectory);
        app.add_subcommand("bot", "Play as a player would")
            ->add_option("--until", goal, "tutorial, or a place: Venice.Stage1")
            ->required();
        app.add_subcommand("monkey", "Play at random")->add_option("--taps", taps);
        app.add_subcommand("bench", "Time the restaurant in the data folder")
            ->add_option("--hours", hours, "Also play this many hours, and tell how memory and frame time grew");
        app.add_subcommand("kills", "Kill the monkey's game at random moments and check the save after each")
            ->add_option("--count", kills);
    }

    // Must run after the parse and before a Playthrough is made, which keeps its own copy of the
    // options and looks up assets at launch.
    void Apply()
    {
        const auto pixels = ParseWindowSize(size);
        if (!pixels)
            throw PlaytestFailure("--size takes a width and a height, such as 540x960");
        options.size = *pixels;
        options.dataDir = dataDir;
        options.shotFolder = shots;
        if (!assets.empty())
            Assets::Mount(assets);
        Log::SetEnabled(false);
        Log::SetVerbose(verbose);
    }

    std::string ReadScript() const
    {
        // For "-" the outcome of this open does not matter: the check passes it over and the text
        // comes from standard input.
        std::ifstream file(script);
        if (script != "-" && !file)
            throw PlaytestFailure("cannot read " + script);
        return {std::istreambuf_iterator<char>(script == "-" ? std::cin : file), {}};
    }
};

void Run(const std::string& command, CommandLine& line, Report& report)
{
    if (command == "check")
        return RunCheck(line.options, report);
    if (command == "gallery")
        return RunGallery(line.options, line.galleryScripts, line.galleryFolder, report);
    if (command == "bench")
        return RunBench(line.options, line.stages, line.hours, report);
    if (command == "kills")
        return RunKills(line.options, line.kills, report);

    // The script is read whole before the launch, because canDraw must be settled when the
    // Playthrough builds its machine. An unreadable file also fails before a game has started.
    // Other commands get an empty stream, and draw only if --shots was given.
    std::istringstream script(command == "script" ? line.ReadScript() : "");
    line.options.canDraw = Contains(script.str(), "shot ") || !line.shots.empty();
    Playthrough game(line.options);
    // Stages play in the order given on the same game, so the command takes over from wherever the
    // last one left it.
    for (const std::string& stage : line.stages)
        Stages::Play(game, stage);
    if (command == "script")
        report.Add("steps", RunScript(game, script));
    else if (command == "bot")
        RunBot(game, line.goal, !line.shots.empty(), report);
    else if (command == "monkey")
        RunMonkey(game, line.taps, line.options.seed, report);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Runs Corner Table with no window, on a simulated clock", "playtest");
    CommandLine line;
    line.Declare(app);
    // On a wrong command line or a call for help this returns from main, so no report is printed
    // then.
    CLI11_PARSE(app, argc, argv);

    Report report;
    try {
        line.Apply();
        Run(app.get_subcommands().front()->get_name(), line, report);
    } catch (const std::exception& failure) {
        // A failure becomes one more problem, so figures added before it are still printed.
        report.problems.push_back(failure.what());
    }
    for (const std::string& problem : report.problems)
        fmt::print("problem: {}\n", problem);
    report.Add("problems", static_cast<double>(report.problems.size()));
    report.Add("faults", Faults::Count());
    fmt::print("{}\n", report.ToJson());
    // Faults alone fail the run: no problems and two faults still give 1.
    return report.problems.empty() && Faults::Count() == 0 ? 0 : 1;
}
