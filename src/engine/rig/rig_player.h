#pragma once

#include "engine/rig/rig_data.h"

namespace ct {

class DrawList;

/// Plays a rig's clips. It only notes when a clip began and works the pose out from the game clock when drawn,
/// so a rig that nobody sees costs nothing.
class RigPlayer {
public:
    /// Starts afresh in the first skin with no clip; the time scale and mirroring stay. Null shows nothing.
    void SetData(std::shared_ptr<const RigData> rig);
    const RigData* Data() const { return data.get(); }

    /// These three answer false, and change nothing, for a name that the rig lacks.
    bool SetSkin(std::string_view name);
    bool Loop(std::string_view clipName, float startSeconds = 0);
    /// Then loops `nextName`; without such a clip the last pose is held.
    bool PlayOnce(std::string_view clipName, std::string_view nextName = {});

    /// 0 for a clip that the rig lacks.
    float Duration(std::string_view clipName) const;
    std::string_view SkinName() const;
    std::string_view ClipName() const;
    /// How far the playing clip has come, in its own seconds.
    float ClipTime() const { return Playing().Seconds; }

    void SetTimeScale(float scale);
    float TimeScale() const { return timeScale; }

    /// The art faces right.
    void SetMirrored(bool mirrored) { isMirrored = mirrored; }
    bool IsMirrored() const { return isMirrored; }

    /// `place` maps the rig's pixels, counted from its feet, to the units of the list's view.
    void Draw(DrawList& list, const Affine& place, Color tint) const;

private:
    struct Moment {
        const Skeleton::Clip* Clip = nullptr;
        float Seconds = 0;
    };

    bool Start(std::string_view clipName, std::string_view nextName, float startSeconds);
    double Elapsed() const;
    Moment Playing() const;

    std::shared_ptr<const RigData> data;
    const RigData::Skin* skin = nullptr;
    const Skeleton::Clip* clip = nullptr;
    const Skeleton::Clip* next = nullptr; ///< loops after `clip`, and may be `clip` itself
    double markedAt = 0; ///< game time
    double elapsedAtMark = 0;
    float timeScale = 1;
    bool isMirrored = false;
};

} // namespace ct
