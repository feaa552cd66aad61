#pragma once

#include "engine/base/port.h"
#include "engine/render/sprite.h"

#include <cstdint>
#include <string_view>

namespace ct {

// What the rules ask of the display over the map, one concern an interface. A display attaches its answers to
// Port<Concern> while it exists: `Port<CatHint>::Ask().IsCatHintShown()`. The bodies here are the answers while
// there is none.

/// Flies what has already been granted from a point of the screen to its counter.
class CollectEffect {
public:
    virtual ~CollectEffect() = default;
    virtual void PlayCollectEffect(std::string_view /*resourceName*/, int64_t /*value*/, Sprite, Vec2 /*position*/) { }
};

/// Whether the helping hand points at the display's short cut to the visitor who offers videos.
class VisitorHint {
public:
    virtual ~VisitorHint() = default;
    virtual bool IsVisitorHintShown() const { return false; }
};

/// Whether the helping hand points at the display's short cut to the cat.
class CatHint {
public:
    virtual ~CatHint() = default;
    virtual bool IsCatHintShown() const { return false; }
};

} // namespace ct
