#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/node.h"

namespace ct {

/// A <clip>: keyed changes to a node and to named nodes below it, and handlers to call on the way.
struct Clip {
    MEMBER_ENUM(Property, Position, X, Y, Scale, Rotation, Alpha, Active);

    struct Key {
        float time = 0;
        Vec2 value;
        Ease ease = Ease::InOutQuad; ///< Of the way to this key.
    };

    struct Track {
        std::string node;
        Property property = Property::Position;
        std::vector<Key> keys;

        void Apply(Node& target, float time) const;
    };

    struct Event {
        float time = 0;
        std::string call;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    bool hide = false; ///< Hides the node at its end.
    bool inRealTime = false;
    std::string next;
    std::vector<Track> tracks;
    std::vector<Event> events;

    /// One that is missing or misspelt is a fault.
    static std::shared_ptr<const Clip> Named(std::string_view name);
};

} // namespace ct
