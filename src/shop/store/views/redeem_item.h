#pragma once

#include "data/general_resource_data.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/slider.h"

namespace ct {

struct RedeemItemConfigsLibData;

/// One trade of clovers or tickets for goods. Its daily limit turns at 00:00 UTC and is kept in the preferences.
class RedeemItem : public Component {
public:
    /// Fills `rows` with the trades for that payment, adding copies of the pattern as needed.
    static void ShowAll(REDEEM_BY redeemBy, std::vector<Ref<RedeemItem>>& rows, const Ref<RedeemItem>& pattern,
        const std::function<void()>& action);

    /// `action` runs after every press of the button.
    void InitData(const RedeemItemConfigsLibData& config, std::function<void()> action);
    /// How much of the row's goods the player holds.
    int64_t GetResourceOwner() const;

private:
    void OnclickRedeem();
    void OnclickChangeValue(bool isPlus);
    void CallbackSliderChanged(float value);
    void OnclickHint();
    void OnclickHintRedeemBy();
    HANDLERS(OnclickRedeem, OnclickChangeValue, CallbackSliderChanged, OnclickHint, OnclickHintRedeemBy)

    void SetCount(int32_t count);
    void ProcessRedeem();
    bool Pay(REDEEM_BY redeemBy) const;
    void AddRedeemItem(REDEEM_ITEM item) const;

    Ref<Label> TxtTitle;
    Ref<Label> TxtRedeemCost;
    Ref<Label> TxtRedeemValue;
    Ref<Label> TxtPackValue;
    Ref<Label> TxtRemaining;
    Ref<Image> ImgRedeemBy;
    Ref<Image> ImgItem;
    Ref<Button> BtnRedeem;
    Ref<Slider> SliderRedeem;
    Ref<Node> GroupSlider;
    Ref<Image> ImgTag;
    Color ColorDefault;
    Color ColorTrainingBook;
    FIELDS(TxtTitle, TxtRedeemCost, TxtRedeemValue, TxtPackValue, TxtRemaining, ImgRedeemBy, ImgItem, BtnRedeem,
        SliderRedeem, GroupSlider, ImgTag, ColorDefault, ColorTrainingBook)

    const RedeemItemConfigsLibData* configData = nullptr;
    int32_t redeemCount = 1;
    int32_t redeemMax = 0;
    std::function<void()> actionRefresh;
};

} // namespace ct
