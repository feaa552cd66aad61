/*
 * The command line of the baker, with one subcommand for a full bake and two that draw contact
 * sheets to look at. Each Add function declares a subcommand and gives it a callback that does the
 * work. CLI11 runs the callback inside app.parse, after the arguments are read and checked, so an
 * exception from the work ends up in the handlers of main.
 */
#include <CLI/CLI.hpp>

#include "art/atlas.h"
#include "art/contact_sheet.h"
#include "art/library.h"
#include "art/picture.h"
#include "audio/audio.h"
#include "rigs/cast.h"

namespace ct::bake {
namespace {

constexpr std::string_view kWindowIcon = "splash/icon";

/// The art folder that a sheet lies in; for a sketch kept elsewhere, that of the checkout we are run from.
fs::path ArtFolderOf(const fs::path& sheet)
{
    // canonical() makes the path absolute and resolves links, so the climb passes through the real
    // parent folders; it ends at the root, which has no relative part.
    for (fs::path folder = fs::canonical(sheet); folder.has_relative_path(); folder = folder.parent_path())
        if (fs::exists(folder / "palette.css"))
            return folder;
    return "assets/art";
}

void AddAssetsCommand(CLI::App& app)
{
    // Static because the callback runs after this function has returned, and the options write
    // into these variables until then.
    static fs::path source, out;
    CLI::App* command = app.add_subcommand("assets", "Bake everything that changed");
    command->add_option("source", source, "The assets folder")->required()->check(CLI::ExistingDirectory);
    command->add_option("out", out, "Where the baked assets go")->required();
    command->callback([] {
        ArtLibrary library(source / "art");
        // The cast keeps a reference to the library, so the library must be made first and outlive
        // it.
        Cast cast(source, library);
        cast.WriteRigs(out / "rigs");
        std::vector<Drawing> drawings = library.AllDrawings();
        // The cast's pieces and stills join the other drawings before the atlases are baked, so
        // that one call sees them all.
        std::ranges::move(cast.Drawings(), std::back_inserter(drawings));
        BakeAtlases(drawings, out / "atlases");
        if (const auto icon = std::ranges::find(drawings, kWindowIcon, &Drawing::Name); icon != drawings.end())
            WriteFile(out / "icon.png", Render(*icon).Image.ToPng());
        BakeAudio(source / "audio", out / "audio");
    });
}

void AddSheetCommand(CLI::App& app)
{
    static fs::path out;
    static std::vector<fs::path> files;
    static std::string only;
    static ContactSheetStyle style;
    CLI::App* command = app.add_subcommand("sheet", "Draw a labelled contact sheet");
    command->add_option("out", out, "The PNG to write")->required();
    command->add_option("files", files, "The sheets to show")->required()->check(CLI::ExistingFile);
    command->add_option("--only", only, "Show only the pictures whose name holds this");
    command->add_option("--zoom", style.Zoom, "Enlarge or shrink the pictures")->check(CLI::PositiveNumber);
    command->add_option("--width", style.Width, "Of the contact sheet")->check(CLI::PositiveNumber);
    command->add_flag("--dark", style.Dark, "On a dark ground");
    command->callback([] {
        // The first sheet alone decides the art folder; the other sheets are drawn with the same
        // library.
        ArtLibrary library(ArtFolderOf(files.front()));
        std::vector<Drawing> drawings;
        for (const fs::path& file : files)
            std::ranges::move(library.DrawingsOf(file), std::back_inserter(drawings));
        // An empty only is found in any name, so without --only nothing is dropped.
        std::erase_if(drawings, [](const Drawing& drawing) { return drawing.Name.find(only) == only.npos; });
        WriteContactSheet(std::move(drawings), style, out);
    });
}

void AddCastCommand(CLI::App& app)
{
    // No option changes source, so this command has to be run from the folder that holds assets.
    static fs::path out, source = "assets";
    static std::vector<std::string> rigs;
    static std::string only;
    static int frames = 8;
    static ContactSheetStyle style;
    CLI::App* command = app.add_subcommand("cast", "Draw the cast's pictures, or a strip of each clip of some rigs");
    command->add_option("out", out, "The PNG to write")->required();
    command->add_option("rigs", rigs, "The rigs whose clips to show");
    command->add_option("--only", only, "Show only the pictures whose name holds this");
    command->add_option("--frames", frames, "In a strip")->check(CLI::PositiveNumber);
    command->add_option("--zoom", style.Zoom, "Enlarge or shrink the pictures")->check(CLI::PositiveNumber);
    command->callback([] {
        ArtLibrary library(source / "art");
        Cast cast(source, library);
        // With no rigs named, the pieces and stills are shown; otherwise just the strips of those
        // rigs, in the order given.
        std::vector<Drawing> drawings = rigs.empty() ? cast.Drawings() : std::vector<Drawing>{};
        for (const std::string& rig : rigs)
            std::ranges::move(cast.Strips(rig, frames), std::back_inserter(drawings));
        std::erase_if(drawings, [](const Drawing& drawing) { return drawing.Name.find(only) == only.npos; });
        WriteContactSheet(std::move(drawings), style, out);
    });
}

} // namespace
} // namespace ct::bake

int main(int argc, char** argv)
{
    CLI::App app("Turns the game's drawings and tunes into atlases and Ogg files.");
    app.require_subcommand(1);
    ct::bake::AddAssetsCommand(app);
    ct::bake::AddSheetCommand(app);
    ct::bake::AddCastCommand(app);
    try {
        app.parse(argc, argv);
        // Reached only when the callback has finished without an exception.
        return 0;
    } catch (const CLI::ParseError& error) {
        // This handler must stand before the next, as ParseError is a std::exception too. A call
        // for help also arrives here; exit() prints the text and returns the matching code.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
