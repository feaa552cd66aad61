#pragma once

#include "engine/ui/widgets/image.h"

namespace ct {

/// A handful of pictures that fly, each on a curve of its own, between two screen points. It goes when they arrive.
class EffectCollectResourceController : public Component {
public:
    std::vector<Ref<Image>> ResourceImageList;
    float TotalTime = 1;
    FIELDS(ResourceImageList, TotalTime)

    void Pub_Initiation(
        Sprite sprite, Vec2 from, Vec2 to, int32_t quantity, bool nativeSize, std::function<void()> action);
    void Pub_Initiation_Horizontal(Sprite sprite, Vec2 from, Vec2 to, int32_t quantity, bool nativeSize);

private:
    /// Draws how far a picture's control point lies from the middle of the way.
    using Bend = Vec2 (*)(Vec2 way);

    void Launch(Sprite sprite, Vec2 from, Vec2 to, int32_t quantity, bool nativeSize, Bend bend);
    void OnUpdate() override;

    Vec2 fromPosition;
    Vec2 toPosition;
    std::vector<Vec2> centerPositionList;
    std::optional<double> fromTime;
    std::function<void()> actionComplete;
};

} // namespace ct
