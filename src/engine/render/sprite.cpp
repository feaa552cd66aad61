/*
 * Looks pictures up in the atlases and reads their details through the one entry pointer, giving
 * empty values when it is null.
 */
#include "engine/render/sprite.h"

#include "engine/base/fault.h"
#include "engine/render/atlases.h"

namespace ct {

Sprite::Sprite(std::string_view name)
{
    if (!FromText(name, *this))
        Faults::Report("there is no picture '{}'", name);
}

Sprite Sprite::Find(std::string_view name)
{
    Sprite sprite;
    sprite.entry = Atlases::Find(name);
    return sprite;
}

const std::string& Sprite::Name() const
{
    static const std::string none;
    return entry ? entry->name : none;
}

Rect Sprite::Frame() const
{
    return entry ? entry->frame : Rect{};
}

Edges Sprite::Slices() const
{
    return entry ? entry->slices : Edges{};
}

bool FromText(std::string_view text, Sprite& sprite)
{
    sprite = Sprite::Find(text);
    // False only for a non-empty name that was not found; `sprite` is overwritten with the empty
    // one even then.
    return sprite || text.empty();
}

} // namespace ct
