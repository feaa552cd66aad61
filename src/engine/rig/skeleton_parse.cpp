/*
 * Turns the XML text of a rig into a Skeleton, or throws std::runtime_error quoting the text it
 * could not accept. Names become indices while reading: pieces look up bones, and clips look up
 * bones, pieces and earlier clips, so the stages must run in that order. The chosen build reshapes
 * the bones before anything else is read. The small attribute readers at the top supply defaults
 * and reject malformed numbers for all the stages.
 */
#include "engine/base/strings.h"
#include "engine/rig/skeleton.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <stdexcept>

namespace ct {
namespace {

constexpr std::pair<const char*, Skeleton::Channel> kChannels[]
    = {{"x", Skeleton::Channel::X}, {"y", Skeleton::Channel::Y}, {"turn", Skeleton::Channel::Turn},
        {"size", Skeleton::Channel::Size}, {"squash", Skeleton::Channel::Squash}};

[[noreturn]] void Reject(std::string_view what, std::string_view text)
{
    throw std::runtime_error(fmt::format("skeleton: {} \"{}\"", what, text));
}

std::vector<float> Numbers(pugi::xml_attribute attribute)
{
    std::vector<float> numbers;
    for (const std::string_view word : Words(attribute.value())) {
        const auto number = ParseNumber<float>(word);
        if (!number)
            Reject("not a number:", word);
        numbers.push_back(*number);
    }
    return numbers;
}

// A missing attribute gives the default, but one that is present must hold exactly two numbers, so
// an empty one is rejected and not defaulted.
Vec2 Pair(pugi::xml_attribute attribute, Vec2 absent)
{
    if (!attribute)
        return absent;
    const std::vector<float> numbers = Numbers(attribute);
    if (numbers.size() != 2)
        Reject("not two numbers:", attribute.value());
    return {numbers[0], numbers[1]};
}

// pugixml reads a missing attribute as empty text, which yields no numbers and so the default.
// Numbers after the first must still parse, but are then ignored.
float Number(pugi::xml_attribute attribute, float absent)
{
    const std::vector<float> numbers = Numbers(attribute);
    return numbers.empty() ? absent : numbers.front();
}

// The first match wins when a name occurs twice. The search sees what has been read so far, so an
// entry must be in the list before anything refers to it.
template <class Named>
size_t IndexOf(const std::vector<Named>& all, std::string_view name)
{
    const auto found = std::ranges::find(all, name, &Named::Name);
    if (found == all.end())
        Reject("nothing is named", name);
    return static_cast<size_t>(found - all.begin());
}

// The bone's current values serve as defaults, so a build that gives a bone a scale alone leaves
// its position as it was.
void Shape(Skeleton::Bone& bone, pugi::xml_node element)
{
    bone.At = Pair(element.attribute("at"), bone.At);
    bone.Scale = Pair(element.attribute("scale"), bone.Scale);
}

// Goes depth first and adds a bone before its children, so Parent is a smaller index than the
// bone's own, or -1 at the top. If A holds B and C follows A, the order is A, B, C with parents
// -1, 0, -1.
void ReadBones(Skeleton& skeleton, pugi::xml_node parent, int parentIndex)
{
    for (const pugi::xml_node element : parent.children("bone")) {
        Skeleton::Bone& bone = skeleton.Bones.emplace_back();
        bone.Name = element.attribute("name").value();
        if (skeleton.Bones.size() > Skeleton::kMostBones)
            Reject("too many bones at", bone.Name);
        bone.Parent = parentIndex;
        bone.Upright = element.attribute("upright").as_bool();
        Shape(bone, element);
        // The new bone is still the last one when its index is taken here. The reference to it
        // must not be used after this call, because the children grow the vector and may move it.
        ReadBones(skeleton, element, static_cast<int>(skeleton.Bones.size()) - 1);
    }
}

void ApplyBuild(Skeleton& skeleton, pugi::xml_node root, const std::string& name)
{
    const pugi::xml_node build = root.find_child_by_attribute("build", "name", name.c_str());
    if (!build)
        Reject("no build is named", name);
    for (const pugi::xml_node element : build.children("bone"))
        Shape(skeleton.Bones[IndexOf(skeleton.Bones, element.attribute("name").value())], element);
}

void ReadPieces(Skeleton& skeleton, pugi::xml_node root)
{
    for (const pugi::xml_node element : root.children("piece")) {
        // Checked before the piece is stored, so that the index used for ShownAtRest below stays
        // under kMostPieces.
        if (skeleton.Pieces.size() == Skeleton::kMostPieces)
            Reject("too many pieces at", element.attribute("name").value());
        skeleton.ShownAtRest[skeleton.Pieces.size()] = !element.attribute("hidden").as_bool();
        skeleton.Pieces.push_back({element.attribute("name").value(),
            IndexOf(skeleton.Bones, element.attribute("bone").value()), element.attribute("group").value()});
    }
}

Skeleton::Cue ReadCue(const Skeleton& skeleton, pugi::xml_node element)
{
    const Vec2 during = Pair(element.attribute("during"), {0, 1});
    Skeleton::Cue cue{{}, {}, during.x, during.y, Number(element.attribute("repeat"), 1)};
    for (const std::string_view name : Words(element.attribute("hide").value()))
        cue.Hides.set(IndexOf(skeleton.Pieces, name));
    for (const std::string_view name : Words(element.attribute("show").value())) {
        const size_t shown = IndexOf(skeleton.Pieces, name);
        cue.Shows.set(shown);
        const std::string& group = skeleton.Pieces[shown].Group;
        // Showing a piece hides its whole group, itself included. If pieces 0, 1 and 2 share a
        // group and 1 is shown, Hides gets 0, 1 and 2 while Shows gets 1, so a piece can be in
        // both sets.
        for (size_t i = 0; i < skeleton.Pieces.size(); ++i)
            if (!group.empty() && skeleton.Pieces[i].Group == group)
                cue.Hides.set(i);
    }
    return cue;
}

Skeleton::Clip ReadClip(const Skeleton& skeleton, pugi::xml_node element)
{
    Skeleton::Clip clip;
    // The copy brings its tracks and cues along, and those read below are appended to them. Parse
    // adds a clip to the list after reading it, so a clip can be like an earlier one but not like
    // itself or a later one.
    if (const auto like = element.attribute("like"))
        clip = skeleton.Clips[IndexOf(skeleton.Clips, like.value())];
    clip.Name = element.attribute("name").value();
    clip.Duration = Number(element.attribute("seconds"), clip.Duration);
    // Written as a negation so that NaN is refused along with zero and negative durations.
    if (!(clip.Duration > 0))
        Reject("no time passes in", clip.Name);
    // A move gives one track for each channel it sets, all with its repeat and lag: x and turn
    // together make two tracks. A move that sets no channel adds nothing, and its bone is not even
    // looked up.
    for (const pugi::xml_node move : element.children("move"))
        for (const auto& [attribute, channel] : kChannels)
            if (std::vector<float> values = Numbers(move.attribute(attribute)); !values.empty())
                clip.Tracks.push_back({IndexOf(skeleton.Bones, move.attribute("bone").value()), channel,
                    std::move(values), Number(move.attribute("repeat"), 1), Number(move.attribute("lag"), 0)});
    for (const pugi::xml_node cue : element.children("cue"))
        clip.Cues.push_back(ReadCue(skeleton, cue));
    return clip;
}

} // namespace

Skeleton Skeleton::Parse(std::string_view xml, std::string_view build)
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        Reject("not XML:", result.description());
    const pugi::xml_node root = document.document_element();

    Skeleton skeleton;
    skeleton.Bounds = {Pair(root.attribute("min"), {}), Pair(root.attribute("max"), {})};
    skeleton.Height = Number(root.attribute("height"), 1);
    ReadBones(skeleton, root, -1);
    if (!build.empty())
        ApplyBuild(skeleton, root, std::string(build));
    ReadPieces(skeleton, root);
    for (const pugi::xml_node clip : root.children("clip"))
        skeleton.Clips.push_back(ReadClip(skeleton, clip));
    return skeleton;
}

} // namespace ct
