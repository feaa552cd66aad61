#pragma once

#include "engine/scene/component.h"
#include "simulation/characters/enum_anim.h"

#include <memory>

namespace ct {

class Rig;
struct RigData;

struct MapAnimEnum {
    std::string AnimationName;
    ct::EnumAnim EnumAnim = ct::EnumAnim::Unknown;
    float Duration = 0;
};

/// The rigs that have been loaded in this run, by name.
namespace RigSkeletonControlStatic {

/// Always ends; a rig that cannot be loaded is logged and is then not held.
Routine LoadSkeletonDataAsset(std::string name);
bool HasSkeletonDataAsset(std::string_view name);
std::shared_ptr<const RigData> GetSkeletonDataAsset(std::string_view name);

} // namespace RigSkeletonControlStatic

/// Plays a character's clips by EnumAnim, turns it to face things, and lets it fidget while it idles.
class RigSkeletonControl : public Component {
public:
    static constexpr float TimeRelax = 5;

    /// If the template names none, the first rig at or below this node.
    OptionalRef<Rig> SkeletonAnimation;
    FIELDS(SkeletonAnimation)

    std::vector<MapAnimEnum> RigAnimationsList;

    /// False when that rig is not held. Wears the rig's first skin.
    bool LoadSkeletonDataAssetWithName(std::string_view name);
    bool IsReady() const { return isReady; }
    void ChangeSkin(std::string_view skinName);

    void PlayAnimate(EnumAnim enumAnim, Ref<Node> lookAt = nullptr);
    EnumAnim CurAnimate() const { return curAnimate; }
    float DurationAnimtion(EnumAnim enumAnim) const;
    void SetSpeed(float speed);
    static bool IsAnimRelaxToIdle(EnumAnim anim) { return anim == EnumAnim::WalkAround || anim == EnumAnim::Welcome; }

    void LookAtToTarget(Vec2 worldPoint);
    void FlipSkeleton(bool left);

private:
    void OnCreated() override;
    void OnUpdate() override;

    void InitData(std::shared_ptr<const RigData> data);
    const MapAnimEnum* FindAnimation(EnumAnim enumAnim) const;
    void FaceMiddleOfScreen();
    void Relax();

    EnumAnim curAnimate = EnumAnim::Unknown;
    EnumAnim animWaiting = EnumAnim::Unknown;
    float timeRelax = 0;
    bool isReady = false;
};

} // namespace ct
