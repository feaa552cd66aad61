/*
 * Declares the popup that lists rewards and the row it copies for each of them, an icon beside a
 * text.
 */
#pragma once

#include "data/general_resource_data.h"
#include "framework/views/base_view.h"

namespace ct {

class Image;
class Label;

class QuestDailyRewardItem : public Component {
public:
    Ref<Image> ImgResource;
    Ref<Label> TxtValue;
    FIELDS(ImgResource, TxtValue)
};

/// What a chest holds, handed over in the slot POPUP_DAILY_REWARD_INFO.
class PopupDailyRewardsInfoView : public BaseView {
public:
    // The field has the same name as its type, so inside this class the type has to be written
    // with ct::.
    Ref<ct::QuestDailyRewardItem> QuestDailyRewardItem;
    FIELDS(QuestDailyRewardItem)

    void OnBackKey() override { OnClickClose(); }
    void OnClickClose();
    HANDLERS(OnClickClose)

private:
    void OnCreated() override;
    void OnStart() override;
    void LoadingUI();
    Ref<ct::QuestDailyRewardItem> CloneItem(int32_t index);

    std::vector<GeneralResourceData> generalResourceList;
};

} // namespace ct
