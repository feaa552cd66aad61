#pragma once

#include "common/resources/resource_hint_ui.h"
#include "framework/views/base_view.h"

#include <map>

namespace ct {

class Visitor;

/// What the popups of the two kinds of visitor share: the portrait, the rewards and the ways out.
class VisitorPopup : public BaseView {
public:
    Ref<Image> ImgVisitor;
    Ref<Label> TxtVisitorName;
    Ref<ResourceHintUI> ResourceRewardPrefab;
    Ref<Node> ObjGoToSkipAds;
    FIELDS(ImgVisitor, TxtVisitorName, ResourceRewardPrefab, ObjGoToSkipAds)

    void OnClickGoToSkipAds();
    /// The visitor goes on waiting.
    void OnclickClose();
    HANDLERS(OnClickGoToSkipAds, OnclickClose)

    void OnBackKey() override { OnclickClose(); }

protected:
    void ShowVisitor();
    void ShowRewards(std::vector<GeneralResourceData> rewards);
    static void Grant(const GeneralResourceData& reward);
    void FlyToDisplay(const GeneralResourceData& reward) const;
    /// The visitor leaves with the text of that key on their lips, and the popup closes.
    void SeeOff(std::string_view farewell);

    Ref<Visitor> visitor;
    std::vector<GeneralResourceData> resourceRewardList;

private:
    std::map<std::string, Ref<Node>> transRewardDict;
};

} // namespace ct
