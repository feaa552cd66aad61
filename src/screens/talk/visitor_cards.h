#pragma once

#include "common/resources/resource_hint_ui.h"
#include "engine/ui/widgets/button.h"

namespace ct {

struct VisitorQuestGroupConfigLibData;

/// One link in the strip that shows how far a visitor's chain has come. A tap lists what it pays.
class ChainItemInfo : public Component {
public:
    Ref<Node> ObjArrow, ObjEffect, ObjCheck;
    OptionalRef<Node> ObjNoDiamonds, ObjWithDiamonds;
    FIELDS(ObjArrow, ObjEffect, ObjCheck, ObjNoDiamonds, ObjWithDiamonds)

    virtual void InitData(int32_t chainLevel, bool hasNext) = 0;
    /// Lays out that many copies of this card, scrolled so that the current one is in view.
    void BuildStrip(int32_t count, int32_t current);

    void OnClickInfo();
    HANDLERS(OnClickInfo)

protected:
    void ShowProgress(int32_t chainLevel, int32_t current, bool hasNext);
    bool PaysDiamonds() const;

    std::vector<GeneralResourceData> rewards;
};

class ChainQuestItemInfo : public ChainItemInfo {
public:
    /// As configured: the cash has not grown with the restaurant yet.
    static std::vector<GeneralResourceData> RewardsOf(const VisitorQuestGroupConfigLibData& step);

    void InitData(int32_t chainLevel, bool hasNext) override;
};

class ChainWatchAdsItemInfo : public ChainItemInfo {
public:
    OptionalRef<Node> ObjWithItems;
    OptionalRef<Image> ImgItem;
    FIELDS(ObjWithItems, ImgItem)

    /// As granted.
    static std::vector<GeneralResourceData> RewardsOf(int32_t level);

    void InitData(int32_t chainLevel, bool hasNext) override;
};

/// Something that a visitor asks for, and how much of it the player has.
class VisitorQuestItemRequire : public Component {
public:
    Ref<ct::ResourceHintUI> ResourceHintUI;
    Ref<Label> TxtOwnerRed, TxtOwnerGreen, TxtResourceRequire;
    Ref<Node> ObjCheck, ObjBtnGo;
    Ref<Button> BtnTutGo;
    FIELDS(ResourceHintUI, TxtOwnerRed, TxtOwnerGreen, TxtResourceRequire, ObjCheck, ObjBtnGo, BtnTutGo)

    void InitData(const GeneralResourceData& requirement);

    void OnClickGo();
    HANDLERS(OnClickGo)

private:
    GeneralResourceData generalResourceData;
};

} // namespace ct
