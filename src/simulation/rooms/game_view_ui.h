#pragma once

#include "data/enums/restaurant.h"
#include "engine/scene/component.h"

#include <functional>

namespace ct {

class Camera;
class InsideController;
class Label;
class OutsideController;
class PointVCam;
struct FacilitySlot;

/// The restaurant as the player sees it: which room is looked at, where the camera goes, and what stands there.
/// It listens to SceneLink's FacilityShown and RefreshUI itself.
class GameViewUI : public Component, public SingleInstance<GameViewUI> {
public:
    Ref<Camera> VirtualCamera;
    Ref<ct::PointVCam> PointVCam;
    Ref<ct::OutsideController> OutsideController;
    Ref<ct::InsideController> InsideController;
    /// Names of templates.
    std::string DropStorageItemPrefab = "DropStorageItem";
    std::string EffectFacilityPutDownPrefab = "EffectFacilityPutDown";
    std::vector<Ref<Node>> ObjListDeactiveInTutorial;
    OptionalRef<Label> TxtOrthoSize;
    FIELDS(VirtualCamera, PointVCam, OutsideController, InsideController, DropStorageItemPrefab,
        EffectFacilityPutDownPrefab, ObjListDeactiveInTutorial, TxtOrthoSize)

    void SetView(IN_VIEW view, bool camFocus = true);
    IN_VIEW GetView() const { return inView; }
    /// `callback` is dropped when its owner is destroyed.
    void CallbackWhenChangeView(Ref<Object> owner, std::function<void()> callback);

    void SetVirtualCameraFocus(IN_VIEW view);
    void CameraFocus(Vec2 position);
    void CamCameraFocusDelay(Vec2 position, float delay);
    void SetVirtualCameraFocusPointVCam(Ref<Node> anchor);
    void ResetVirtualCameraFocusPointVCam();

    void LoadFacilityUI(const FacilitySlot& slot);
    bool CheckLoadFacilityUI(const FacilitySlot& slot);
    void PlayEffectFacilityPutDown(Ref<Node> parent);
    void RefreshUI();

    /// A developer's zoom slider.
    void OnSliderValueChanged(float value);
    HANDLERS(OnSliderValueChanged)

private:
    /// Records may be replaced while a slot waits, so it is kept by its key.
    struct WaitingSlot {
        std::string Type;
        int32_t SlotIndex = 0;
    };

    void OnCreated() override;
    void OnUpdate() override;

    void FollowCamera();
    bool PutOffWhileForced(const FacilitySlot& slot);
    void Pri_LoadFacilityUI(const FacilitySlot& slot);
    void ProcessCachedRequestLoadFacilityUI();
    Routine ReplayWaitingSlots();
    Routine FocusAfter(Vec2 position, float delay);

    IN_VIEW inView = IN_VIEW::Outside;
    std::vector<WaitingSlot> cachedRequestLoadFacilityUI;
    std::function<void()> changeViewAct;
    float timeDelay = 0;
    RoutineHandle coroutineLoadFacility;
};

} // namespace ct
