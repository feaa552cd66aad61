#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace ct {

/// What the camera follows: the player pans it with one finger and zooms with two, within the map's corners.
class PointVCam : public Component {
public:
    static constexpr float OrthographicSize_Portrait = 16;
    static constexpr float OrthographicSize_Landscape = 10;
    static constexpr float ZoomSpeed = 10;
    static constexpr float MinZoom = 9.5f;
    static constexpr float MaxZoom = 20;

    Ref<Node> AnchorBL;
    Ref<Node> AnchorTR;
    FIELDS(AnchorBL, AnchorTR)

    /// Stops at the map's edge.
    void SetPossition(Vec2 position);
    void ResetOrthographicSize();
    void GetCameraSetting();

    float Sensitivity() const { return sensitivity; }
    /// Takes the settings slider's value.
    void SetSensitivity(float value) { sensitivity = value * 3 / 100; }

private:
    static constexpr float DEFAULT_SIZE_1080 = 1080;
    static constexpr float DEFAULT_SIZE_1920 = 1920;

    void OnStart() override { FollowScreen(); }
    void OnLateUpdate() override;

    void FollowScreen();
    void FollowFinger();
    void DragProcess(Vec2 delta);
    void Zoom(float increment);

    Vec2 dragOrigin;
    float cameraWidthHalf = 0;
    float cameraHeightHalf = 0;
    float ratioWidth = 1;
    float ratioHeight = 1;
    bool isPortrait = false;
    Vec2 curScreenSize;
    /// The finger that drags.
    std::optional<int> fingerID;
    float sensitivity = 0;
};

} // namespace ct
