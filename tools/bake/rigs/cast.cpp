/*
 * Dresses skeletons in SVG pieces. The constructor gathers the symbols that exist, then makes one
 * or two Rigs of each rig element, and for each Skin picks a Cutout per skeleton piece. From those
 * rigs come the drawings for the atlases, the strips for a contact sheet and the .rig files.
 * Cutout::Sprite ties them together: Drawings names a piece by it and WriteRigs refers to the
 * piece by it, so the two must keep using the same function.
 */
#include "rigs/cast.h"

#include <fmt/ranges.h>

namespace ct::bake {
namespace {

constexpr float kPieceScale = 1.45f; // dialogs show rigs enlarged; this much still fits on one page
constexpr float kLeastScale = 0.05f; // librsvg refuses what has shrunk to nothing
constexpr std::string_view kPieceAtlas = "cast";
constexpr std::string_view kStillAtlas = "portraits";
constexpr std::string_view kNothing = "-";

} // namespace

// The colours are part of the name, so one symbol in two tints makes two sprites: hat in red and
// plain gives cast/hat.red.plain.
std::string Cast::Cutout::Sprite() const
{
    return fmt::format("{}/{}.{}.{}", kPieceAtlas, Symbol, Tint, Fill);
}

// Turning y over changes the sign of xAxis.y, yAxis.x and origin.y, but not of yAxis.y, which is
// turned twice. A bone at (3, 5) with a quarter turn, xAxis (0, 1) and yAxis (-1, 0), becomes
// matrix(0 -1 1 0 3 -5).
std::string Cast::Cutout::Use(const Affine& place) const
{
    // Bones have y up, drawings y down.
    return fmt::format(R"svg(<use href="#{}" class="{} {}" transform="matrix({} {} {} {} {} {})"/>)svg", Symbol,
        Tint.empty() ? "" : "c-" + Tint, Fill, place.xAxis.x, -place.xAxis.y, -place.yAxis.x, place.yAxis.y,
        place.origin.x, -place.origin.y);
}

Cast::Cast(const fs::path& assets, ArtLibrary& library)
    : assets(assets)
    , library(library)
{
    // The symbols have to be complete before the first AddRig, since Choose looks them up.
    for (const fs::path& file : FilesBelow(assets / "art" / kPieceAtlas, ".svg"))
        for (const pugi::xml_node symbol : Open(file).children("symbol"))
            symbols.insert(symbol.attribute("id").value());
    for (const fs::path& file : FilesBelow(assets / "rigs/cast", ".xml")) {
        pugi::xpath_node_set found = Open(file).select_nodes("//rig");
        // XPath results come in no promised order; sorted, they follow the document, and so do the
        // rigs and all that is made from them.
        found.sort();
        for (const pugi::xpath_node& rig : found) {
            AddRig(rig.node(), false);
            // The view from behind is a second Rig of its own, made when the element or one around
            // it has back-clips.
            if (!Look(rig.node())["back-clips"].empty())
                AddRig(rig.node(), true);
        }
    }
}

// Parses each file once. The nodes handed out point into documents, and the Look of each Skin
// holds on to them, so entries must stay for as long as the Cast does; a std::map does not move
// them when it grows.
pugi::xml_node Cast::Open(const fs::path& file)
{
    const auto [entry, isNew] = documents.try_emplace(file);
    if (isNew)
        if (const auto result = entry->second.load_file(file.c_str()); !result)
            Fail("{}: {} at byte {}", file.string(), result.description(), result.offset);
    return entry->second.document_element();
}

void Cast::AddRig(pugi::xml_node element, bool fromBehind)
try {
    const Look look(element);
    const fs::path skeletonFile = assets / "rigs/skeletons" / (look["skeleton"] + ".xml");
    // The first skin is the rig element itself, so Skins is never empty and front() may be used
    // freely. The <skin> children follow and fall back on the rig for attributes they lack.
    Rig rig{.Name = look["name"] + (fromBehind ? "_Back" : ""),
        .Clips = look[fromBehind ? "back-clips" : "clips"],
        .FromBehind = fromBehind,
        .Bones = Skeleton::Parse(ReadFile(skeletonFile), look["build"]),
        .Skins = {{look, {}}}};
    for (const std::string& clip : Words(rig.Clips))
        if (!rig.Bones.FindClip(clip))
            Fail("its skeleton has no clip {}", clip);
    for (const pugi::xml_node skin : element.children("skin"))
        rig.Skins.push_back({Look(skin), {}});
    // Posed and WriteRigs pair Cutouts[i] with Bones.Pieces[i], so a piece that is not worn still
    // gets an empty Cutout, and the order of the <piece> elements must be kept.
    for (Skin& skin : rig.Skins)
        for (const pugi::xml_node piece : Open(skeletonFile).children("piece"))
            skin.Cutouts.push_back(Choose(piece, skin.Wears, fromBehind));
    rigs.push_back(std::move(rig));
} catch (const std::exception& error) {
    Fail("rig {}: {}", element.attribute("name").value(), error.what());
}

// The first choice that exists as a symbol wins. With "hat_{top} hat -" and top set to straw, it
// tries hat_straw, then hat, then goes without; with no top, Choices has already dropped the
// first. No choices at all also means no piece, but choices that all lack a symbol are an error,
// so that a misspelt name does not pass unseen.
Cast::Cutout Cast::Choose(pugi::xml_node piece, const Look& look, bool fromBehind) const
{
    const pugi::xml_attribute side = piece.attribute(fromBehind ? "back" : "front");
    const std::vector<std::string> choices = look.Choices((side ? side : piece.attribute("both")).value());
    const auto colour = [&](const char* attribute) {
        const std::vector<std::string> colours = look.Choices(piece.attribute(attribute).value());
        return colours.empty() ? std::string() : colours.front();
    };
    for (const std::string& choice : choices) {
        if (choice == kNothing)
            return {};
        if (symbols.contains(choice))
            return {choice, colour("tint"), colour("fill")};
    }
    if (!choices.empty())
        Fail("there is no symbol {}", fmt::join(choices, " or "));
    return {};
}

std::vector<Drawing> Cast::Drawings()
{
    std::vector<Drawing> drawings;
    // Shared by all rigs and skins, because many of them may wear the same piece in the same
    // colours.
    std::set<std::string> drawn;
    for (const Rig& rig : rigs)
        for (const Skin& skin : rig.Skins) {
            for (const Cutout& cutout : skin.Cutouts)
                if (!cutout.Symbol.empty() && drawn.insert(cutout.Sprite()).second)
                    drawings.push_back(Draw(
                        kPieceAtlas, cutout.Sprite(), fmt::format(R"(data-scale="{}")", kPieceScale), cutout.Use({})));
            if (!rig.FromBehind)
                for (const pugi::xml_node still : skin.Wears.Inherited("still"))
                    drawings.push_back(DrawStill(rig, skin, still));
        }
    return drawings;
}

// phase is a share of the clip: 0.25 of a clip with a Duration of 2 poses it at 0.5.
std::string Cast::Posed(const Rig& rig, const Skin& skin, const std::string& clipName, float phase)
{
    const Skeleton::Clip* clip = rig.Bones.FindClip(clipName);
    if (!clip)
        Fail("rig {}: its skeleton has no clip {}", rig.Name, clipName);
    const Skeleton::Pose pose = rig.Bones.PoseAt(clip, phase * clip->Duration);
    std::string svg;
    // SVG paints in the order written, so later pieces cover earlier ones.
    for (size_t i = 0; i < skin.Cutouts.size(); ++i) {
        const Affine& place = pose.Bones[rig.Bones.Pieces[i].Bone];
        if (pose.Shown[i] && !skin.Cutouts[i].Symbol.empty() && place.xAxis.Length() > kLeastScale)
            svg += skin.Cutouts[i].Use(place);
    }
    return svg;
}

Drawing Cast::DrawStill(const Rig& rig, const Skin& skin, pugi::xml_node still)
{
    const auto text = [&](const char* name) { return skin.Wears.Fill(still.attribute(name).value()).value_or(""); };
    const auto number = [&](const char* name) { return still.attribute(name).as_float(); };
    // The box is centred on the origin: 40 by 60 gives "-20 -30 40 60". The translation applies
    // before the scale and brings the height called middle, in the skeleton's units, to the centre
    // of the box.
    const float width = number("width"), height = number("height");
    return Draw(kStillAtlas, text("sprite"),
        fmt::format(R"(data-box="{} {} {} {}")", -width / 2, -height / 2, width, height),
        fmt::format(R"svg(<g transform="scale({}) translate(0 {})">{}</g>)svg", number("zoom"), number("middle"),
            Posed(rig, skin, text("clip"), number("at"))));
}

Drawing Cast::Draw(std::string_view atlas, std::string_view name, std::string_view attributes, std::string_view svg)
{
    Drawing drawing = library.DrawFragment(assets / "art" / kPieceAtlas / "rigs.svg",
        fmt::format(R"(<symbol data-sprite="{}" {} overflow="visible">{}</symbol>)", name, attributes, svg));
    drawing.Atlas = atlas;
    return drawing;
}

std::vector<Drawing> Cast::Strips(std::string_view rigName, int frames)
{
    const auto rig = std::ranges::find(rigs, rigName, &Rig::Name);
    if (rig == rigs.end())
        Fail("there is no rig {}", rigName);
    std::vector<Drawing> strips;
    for (const std::string& clip : Words(rig->Clips)) {
        std::string svg;
        // Eight frames stand at phases 0, 0.125 and so on up to 0.875; phase 1 is left out, as in
        // a looping clip it would repeat the first. Each is set 0.7 of the skeleton's width after
        // the one before.
        for (int frame = 0; frame < frames; ++frame)
            svg += fmt::format(R"svg(<g transform="translate({})">{}</g>)svg", frame * rig->Bones.Bounds.Width() * 0.7f,
                Posed(*rig, rig->Skins.front(), clip, float(frame) / frames));
        strips.push_back(Draw(kStillAtlas, rig->Name + " " + clip, "", svg));
    }
    return strips;
}

void Cast::WriteRigs(const fs::path& folder) const
{
    fs::create_directories(folder);
    // FilesBelow has finished its list before the first file is removed, so the removal cannot
    // upset the walk through the folder.
    for (const fs::path& file : FilesBelow(folder, ".rig"))
        if (std::ranges::find(rigs, file.stem().string(), &Rig::Name) == rigs.end())
            fs::remove(file);
    for (const Rig& rig : rigs) {
        // The skeleton was parsed with the rig's own look, which is that of the first skin, so the
        // same one is written here.
        const Look& look = rig.Skins.front().Wears;
        std::string xml = fmt::format(
            "<rig skeleton=\"{}\" build=\"{}\" clips=\"{}\">\n", look["skeleton"], look["build"], rig.Clips);
        for (const Skin& skin : rig.Skins) {
            xml += fmt::format("  <skin name=\"{}\"", skin.Wears["name"]);
            for (size_t i = 0; i < skin.Cutouts.size(); ++i)
                if (!skin.Cutouts[i].Symbol.empty())
                    xml += fmt::format("\n    {}=\"{}\"", rig.Bones.Pieces[i].Name, skin.Cutouts[i].Sprite());
            xml += "/>\n";
        }
        WriteFile(folder / (rig.Name + ".rig"), xml + "</rig>\n");
    }
}

} // namespace ct::bake
