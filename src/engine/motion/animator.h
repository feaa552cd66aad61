#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace ct {

struct Clip;

/// Plays one clip at a time on its node. `animate` on any tag names the clip to start whenever the node is shown.
/// Hiding the node, or disabling this, stops it.
class Animator : public Component {
public:
    /// From its beginning, which shows at once.
    void Play(std::string_view clipName);
    void Stop() { clip = nullptr; }
    bool IsPlaying() const { return clip != nullptr; }
    bool IsPlaying(std::string_view clipName) const;
    HANDLERS(Stop)

    /// With the name of a clip that has run to its end.
    Signal<const std::string&> Finished;

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnUpdate() override;
    void Pose() const;
    void Finish();

    std::string animate;
    float speed = 1;
    FIELDS(animate, speed)

    std::shared_ptr<const Clip> clip;
    std::vector<Ref<Node>> targets; // one a track
    float time = 0;
    float firedUntil = -1;
};

} // namespace ct
