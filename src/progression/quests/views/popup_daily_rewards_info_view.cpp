/*
 * Lists the rewards it finds in a session slot, one row to each, and closes on a click. The row
 * placed in the scene is a template: OnCreated hides it, and OnStart then copies it for each
 * resource that has an icon. With nothing in the slot the popup opens with an empty list.
 */
#include "progression/quests/views/popup_daily_rewards_info_view.h"

#include "common/g_utils_scene.h"
#include "config/resource_tables.h"
#include "core/hub/main_game_config.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"

namespace ct {

REGISTER_COMPONENT(QuestDailyRewardItem, Component)
REGISTER_COMPONENT(PopupDailyRewardsInfoView, BaseView)

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

} // namespace

void PopupDailyRewardsInfoView::OnCreated()
{
    QuestDailyRewardItem->SetActive(false);
}

void PopupDailyRewardsInfoView::OnStart()
{
    LoadingUI();
}

void PopupDailyRewardsInfoView::LoadingUI()
{
    auto handed = DataController::TakeSession<std::vector<GeneralResourceData>>(SESSION_TYPE::POPUP_DAILY_REWARD_INFO);
    if (!handed)
        return;
    int32_t number = 0;
    for (const GeneralResourceData& resource : *handed) {
        const Sprite icon = MainGame::Utils().GetSpriteFromGeneralResourceData(resource);
        if (!icon)
            continue;
        // The number goes up after the icon check, so skipped resources leave no gap: if the
        // second of three has no icon, the rows are Item1 and Item2.
        const Ref<ct::QuestDailyRewardItem> item = CloneItem(++number);
        item->ImgResource->SetSprite(icon);
        const auto* row = MainGame::Config().GetResourceConfigLibDataFromResouceName(resource);
        if (!row)
            continue;
        const std::string name = LocalizedText::FirstWordToUpper(Localize(row->LocalizedNameCode));
        // The no-break space keeps the amount on the same line as the last word of the name when
        // the label wraps.
        item->TxtValue->SetText(Format("{0} x{1}{2}", name, kNoBreakSpace, resource.ResourceValue));
        generalResourceList.push_back(resource);
    }
}

Ref<QuestDailyRewardItem> PopupDailyRewardsInfoView::CloneItem(int32_t index)
{
    return GUtils::CloneItem(QuestDailyRewardItem, "Item" + std::to_string(index));
}

void PopupDailyRewardsInfoView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

} // namespace ct
