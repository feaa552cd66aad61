#pragma once

#include "engine/scene/component.h"

namespace ct {

class Image;
class Label;

/// The bubble with what the restaurant earned while the player was away.
/// The slot REFRESH_OFFLINE_INCOME holds a std::function<void()> that refreshes it.
class OfflineIncomeUI : public Component {
public:
    Ref<Node> ObjUI;
    Ref<Image> ImgCash;
    Ref<Label> TxtMeshOfflineCash;
    bool MapEventLDBFake = false;
    FIELDS(ObjUI, ImgCash, TxtMeshOfflineCash, MapEventLDBFake)

    void RefreshUI();
    void OnclickClaim();
    HANDLERS(OnclickClaim)

private:
    static constexpr float TimeRefresh = 1;

    void OnStart() override;
    void OnUpdate() override;
    void ShowIncome();

    float timeCounter = 0;
};

} // namespace ct
