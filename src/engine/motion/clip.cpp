/*
 * Reads clip elements from the template library into Clip objects and sets one track's property on
 * a node for a given time. Clip::Named is the way in: it reads an element through Read, ReadTracks
 * and ReadKey, then shares the finished, constant clip with later callers. A key, property or
 * child element that cannot be read throws a FaultError, and nothing of that clip is kept.
 * Track::Apply depends only on its keys and the time passed in, so a clip can serve several nodes
 * at once.
 */
#include "engine/motion/clip.h"

#include "engine/base/fault.h"
#include "engine/base/run_static.h"
#include "engine/templates/from_text.h"
#include "engine/templates/template_library.h"
#include "engine/ui/group.h"

#include <algorithm>

namespace ct {
namespace {

/// "0.2: 1 1.1 out-back"
Clip::Key ReadKey(std::string_view text, const Element& track)
{
    Clip::Key key;
    // Must stay a named variable, since `value` below is only a view into it.
    const std::vector<std::string> sides = Split(text, ':');
    std::string_view value = Trim(sides.back());
    // The last word is taken off only if it names an ease. "1 1.1 out-back" becomes "1 1.1" with
    // that ease, while in "1 1.1" the last word is no ease and stays in the value.
    if (const size_t space = value.rfind(' '); space != value.npos && FromText(value.substr(space + 1), key.ease))
        value = value.substr(0, space);
    if (sides.size() != 2 || !FromText(sides.front(), key.time) || !FromText(value, key.value))
        throw FaultError(fmt::format("{}: cannot read the key \"{}\"", track.source, text));
    return key;
}

void ReadTracks(const Element& element, Clip& clip)
{
    // Each attribute but `node` is a track of its own, so one element with an x and an alpha
    // attribute gives two tracks for the same node.
    for (const auto& [name, keys] : element.attributes) {
        Clip::Track track{.node = element.Value("node")};
        if (name == "node")
            continue;
        if (!FromText(name, track.property))
            throw FaultError(fmt::format("{}: a track cannot change {}", element.source, name));
        for (const std::string& key : Split(keys, ','))
            track.keys.push_back(ReadKey(key, element));
        // Keys must be written in order of rising time: the last is taken for the track's end, and
        // Apply searches them by halving.
        clip.length = std::max(clip.length, track.keys.back().time);
        clip.tracks.push_back(std::move(track));
    }
}

Clip Read(const Element& element)
{
    Clip clip{.name = element.Value("name"), .next = element.Value("next")};
    // Read before the children, which can only lengthen it: a length of 2 stays 2 with a last key
    // at 1.5, but becomes 2.5 with one at 2.5.
    FromText(element.Value("length"), clip.length);
    FromText(element.Value("loop"), clip.loop);
    FromText(element.Value("hide"), clip.hide);
    FromText(element.Value("real-time"), clip.inRealTime);
    for (const Element& child : element.children) {
        if (child.tag == "track") {
            ReadTracks(child, clip);
            continue;
        }
        Clip::Event& event = clip.events.emplace_back(0.0f, child.Value("call"));
        if (child.tag != "event" || !FromText(child.Value("at"), event.time))
            throw FaultError(child.source + ": a clip holds <track>s and <event at call>s");
        clip.length = std::max(clip.length, event.time);
    }
    return clip;
}

} // namespace

std::shared_ptr<const Clip> Clip::Named(std::string_view name)
{
    static RunStatic<std::map<std::string, std::shared_ptr<const Clip>, std::less<>>> read;
    if (const auto found = read->find(name); found != read->end())
        return found->second;
    const Element* element = TemplateLibrary::Current().FindClip(name);
    if (!element)
        throw FaultError(fmt::format("missing clip {}", name));
    // The clip is read before anything is inserted, so a throw leaves no entry behind.
    return read->emplace(name, std::make_shared<Clip>(Read(*element))).first->second;
}

void Clip::Track::Apply(Node& target, float time) const
{
    // `to` is the first key later than `time`, and `from` the one before it. With keys at 0 and
    // 0.5, time 0.2 is 0.4 of the way. Before the first key and after the last, the nearest value
    // holds. As `to` is strictly later than `from`, the division below is never by zero.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = to == keys.begin() ? *to : to[-1];
    Vec2 value = from.value;
    // Active is not blended: between 0 and 1 any fraction counts as on, so the node would appear
    // too early.
    if (to != keys.begin() && to != keys.end() && property != Property::Active)
        value = Lerp(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));

    switch (property) {
    case Property::Position: target.Position = value; break;
    case Property::X: target.Position.x = value.x; break;
    case Property::Y: target.Position.y = value.x; break;
    case Property::Scale: target.Scale = value; break;
    case Property::Rotation: target.Rotation = value.x; break;
    case Property::Alpha: target.GetOrAdd<Group>()->Alpha = value.x; break;
    case Property::Active: target.SetActive(value.x != 0); break;
    }
}

} // namespace ct
