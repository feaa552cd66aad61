/*
 * Reads anchors and alignments from text by looking names up in small tables. An anchor may also
 * be written as numbers, which are tried before the names.
 */
#include "engine/ui/layout/anchor.h"

#include "engine/templates/from_text.h"

namespace ct {
namespace {

// Needs the exact name. An unknown one returns false and leaves the value as it was.
template <class T, size_t count>
bool Choose(std::string_view text, const std::pair<std::string_view, T> (&choices)[count], T& value)
{
    const auto found = std::ranges::find(choices, text, &std::pair<std::string_view, T>::first);
    if (found != std::end(choices))
        value = found->second;
    return found != std::end(choices);
}

} // namespace

bool FromText(std::string_view text, Anchor& anchor)
{
    // Heights count upwards, so the top is 1. An entry with one point has its max equal to its
    // min, which pins without stretching.
    static constexpr std::pair<std::string_view, Anchor> kNames[] = {
        {"top-left", {{0, 1}}},
        {"top", {{0.5f, 1}}},
        {"top-right", {{1, 1}}},
        {"left", {{0, 0.5f}}},
        {"center", {}},
        {"right", {{1, 0.5f}}},
        {"bottom-left", {{0, 0}}},
        {"bottom", {{0.5f, 0}}},
        {"bottom-right", {{1, 0}}},
        {"fill", Anchor::Fill()},
        {"top-stretch", {{0, 1}, {1, 1}}},
        {"bottom-stretch", {{0, 0}, {1, 0}}},
        {"left-stretch", {{0, 0}, {0, 1}}},
        {"right-stretch", {{1, 0}, {1, 1}}},
        {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
        {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    };
    // Two numbers make a point and four a part: "0 1" equals "top-left", and "0 0 1 1" equals
    // "fill".
    if (Vec2 point; FromText(text, point))
        anchor = {point};
    else if (Rect part; FromText(text, part))
        anchor = {part.min, part.max};
    else
        return Choose(text, kNames, anchor);
    return true;
}

bool FromText(std::string_view text, Align& align)
{
    using enum Align;
    // Left and top are the same value, so the axis it is used on decides the side.
    static constexpr std::pair<std::string_view, Align> kNames[] = {{"start", Start}, {"left", Start}, {"top", Start},
        {"center", Center}, {"end", End}, {"right", End}, {"bottom", End}, {"stretch", Stretch}, {"spread", Stretch}};
    return Choose(text, kNames, align);
}

} // namespace ct
