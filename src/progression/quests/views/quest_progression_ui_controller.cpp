/*
 * Shows the current main quest with its progress and first reward, pays it on Claim, and leads to
 * the right screen on Go. OnStart notes the quest's name and LoadUI draws it; after a claim the
 * name is read again and the next quest is drawn in the same tab. The helpers at the top open
 * screens through the popup's actions, passing details by a session slot set beforehand or by an
 * event sent afterwards.
 */
#include "progression/quests/views/quest_progression_ui_controller.h"

#include "common/resources/resource_hint_ui.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "data/quest_records.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/slider.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "screens/hud/gameplay_main_ui_view.h"
#include "screens/staff/popup_staff_view.h"
#include "screens/store/store_provide_data.h"
#include "simulation/game_play.h"
#include "simulation/rooms/game_view_ui.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(QuestProgressionUIController, Component)

namespace {

using Quest = MainGameProgressionQuest::QuestDataConfig;

constexpr std::string_view kView = "PopupQuest";
constexpr std::string_view kVisitorStandIn = "NPC_Ivy";

MainGameProgressionQuest& Quests()
{
    return MainGame::ProgressionQuest();
}

void Act(std::string_view action)
{
    ViewManager::Action(kView, action);
}

Sprite PictureOf(const Quest& quest)
{
    if (quest.CodeName != ToString(PROGRESS_QUEST_CODE::SERVE_VISITOR) || !quest.IconQuestName.empty())
        return MainGame::Utils().GetSpriteFromGeneralResourceData(quest.IconQuestGroup, quest.IconQuestName);
    const std::string visitor = GamePlay::Instance ? GamePlay::Instance->GetCurrentVisitorName() : "";
    return MainGame::Utils().GetSpriteFromGeneralResourceData(
        ToString(RESOURCE_GROUP::Customer), visitor.empty() ? kVisitorStandIn : visitor);
}

void ShowRoom(IN_VIEW room)
{
    if (GameViewUI::Instance)
        GameViewUI::Instance->SetView(room, true);
    ViewManager::SendEventLayer(VIEW_LAYER::POPUP, "CLOSE_POPUP");
}

void ShowFacilityInfo(const std::string& name, int32_t slotIndex)
{
    Act("GOTO_STORE_INFO");
    // Sent after the action, since the page has to be open to receive which facility and slot to
    // show.
    ViewManager::SendEvent(
        "PopupStoreInfo", "STORE_INFO", StoreProvideData{.FacilityName = name, .SlotIndex = slotIndex});
}

/// A facility of that kind already stands, so its page is shown; otherwise the store lists where to buy one.
void GoUnlockFacility(std::string_view resourceName)
{
    const std::string name = MainGame::Config().GetFacilityResourceNameSlot(resourceName);
    const int32_t slotIndex = MainGame::Config().GetFacilityResourceNameSlotIndex(resourceName);
    // The type is the part before the first underscore: Table_3 gives Table. A name without an
    // underscore is used whole, because substr then runs to the end.
    const std::string type = name.substr(0, name.find('_'));
    if (GameData::Facility().FacilityOwnerFromTypeString(type))
        return ShowFacilityInfo(name, slotIndex);
    // The store tab is stored before the store is opened.
    DataController::SetSession(SESSION_TYPE::POPUP_STORE, GameData::Facility().EntityGroupInStoreTab(type, slotIndex));
    Act("GOTO_STORE");
}

} // namespace

void QuestProgressionUIController::OnStart()
{
    // Keeps the name of the quest on display, which OnClickClaim compares with the current one
    // before paying.
    curQuestName = Quests().GetCurrentQuestName();
    LoadUI();
}

void QuestProgressionUIController::LoadUI()
{
    const bool hasQuest = !curQuestName.empty();
    ObjGroupComplete->SetActive(!hasQuest);
    ObjGroupQuest->SetActive(hasQuest);
    if (!hasQuest)
        return;
    const std::optional<Quest> quest = Quests().GetCurrentQuestDataConfig();
    // The record is null both when the quest has no config and when it has no saved progress.
    // Either way the tab can't tell how far the quest is, so neither button is offered.
    const GeneralOneQuestData* record = quest ? Quests().GetOneQuestData(quest->QuestName) : nullptr;
    if (!record) {
        ObjGo->SetActive(false);
        ObjClaim->SetActive(false);
        return;
    }

    const std::vector<std::string> values = Quests().GetParamProgressionQuest(*quest);
    // The first parameter fills the quest's text, or an empty string if there is none.
    TxtQuestName->SetText(MainGame::Utils().GetStringWithParam(quest->QuestNameLoc, values.empty() ? "" : values[0]));
    ImgQuest->SetSprite(PictureOf(*quest));

    // At least 1, to serve as a divisor. The label and the full-bar check below still use the
    // configured quantity.
    const int32_t quantity = std::max(quest->Quantity, 1);
    // Progress past the goal is not shown: 12 of 10 reads 10/10.
    const int32_t counter = std::clamp<int32_t>(record->Counter, 0, quest->Quantity);
    TxtProgress->SetText(Format("{0}/{1}", counter, quest->Quantity));
    const float done = std::min(static_cast<float>(counter) / static_cast<float>(quantity), 1.0f);
    Slider->SetValue(quest->Quantity <= 0 ? 1 : done);

    if (const std::vector<GeneralResourceData> rewards = Quests().GetCurrentQuestRewards(); !rewards.empty()) {
        ResourceHintUI->SetResourceName(rewards[0].ResourceGroup, rewards[0].ResourceName, "1");
        TxtReward->SetText(Format("+{0}", rewards[0].ResourceValue));
    }
    // Read back from the slider, so the Claim button agrees with the bar: it appears when the bar
    // is full, which includes a quest with a quantity of zero.
    const bool isDone = Slider->Value() >= 1;
    ObjClaim->SetActive(isDone);
    ObjGo->SetActive(!isDone && !allwaysDeactiveGoBtn(EnumHelpers<PROGRESS_QUEST_CODE>::Convert(quest->CodeName)));
    ObjClose->SetActive(!MainGame::Tutorial().TutorialShowing);
}

// Hides Go for every quest while the tutorial is showing, and otherwise for the codes in the list.
bool QuestProgressionUIController::allwaysDeactiveGoBtn(PROGRESS_QUEST_CODE code) const
{
    return MainGame::Tutorial().TutorialShowing
        || std::ranges::find(questCodeHideGoBtnList, code) != questCodeHideGoBtnList.end();
}

void QuestProgressionUIController::OnClickClaim()
{
    // The quest may have changed under the open tab; only a complete current one pays.
    if (curQuestName != Quests().GetCurrentQuestName() || !Quests().CheckCurrentQuestCompleted())
        return;
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_quest_completed);
    Quests().CheckStoreRating(curQuestName);
    // Read before the claim, because the call answers for the current quest and the claim can move
    // on to the next one.
    const std::vector<GeneralResourceData> rewards = Quests().GetCurrentQuestRewards();
    // A refused claim ends here, before any effect is played.
    if (!Quests().ProcessClaimReward(curQuestName, rewards))
        return;
    if (!rewards.empty()) {
        // One icon flies, for the first reward, the same one that LoadUI displays.
        GameplayMainUIView::PlayEffectAndCollectResource(rewards[0].ResourceName, rewards[0].ValueLong(),
            ImgResource->GetSprite(), ImgResource->GetNode()->WorldPosition());
    }
    // In the tutorial the popup closes after the claim instead of showing the next quest.
    if (MainGame::Tutorial().TutorialShowing) {
        ViewManager::PopView(VIEW_LAYER::POPUP);
        return;
    }
    Quests().CheckCurrentQuestCompleted();
    // Without the new name the tab would redraw under the old one, and the check at the top would
    // turn down the next claim.
    curQuestName = Quests().GetCurrentQuestName();
    LoadUI();
}

void QuestProgressionUIController::OnClickGo()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Looked up at the click rather than taken from the name on display, so Go follows the quest
    // that is current now.
    const std::optional<Quest> quest = Quests().GetCurrentQuestDataConfig();
    if (!quest)
        return;
    using enum PROGRESS_QUEST_CODE;
    switch (EnumHelpers<PROGRESS_QUEST_CODE>::Convert(quest->CodeName)) {
    case UNLOCK_FACILITY: return GoUnlockFacility(quest->QuestNameParam);
    case UPGRADE_FACILITY:
        return ShowFacilityInfo(MainGame::Config().GetFacilityResourceNameSlot(quest->QuestNameParam),
            MainGame::Config().GetFacilityResourceNameSlotIndex(quest->QuestNameParam));
    case TAKE_ORDER:
    case BILL:
    // Work done in a room needs no further screen: the view moves there and the popup closes.
    case CLEAN_TABLE: return ShowRoom(IN_VIEW::Hall);
    case SERVE_PIZZA:
    case SERVE_DISHES:
    case TIME_SPEED_UP: return ShowRoom(IN_VIEW::Kitchen);
    case CLAIM_CAT_REWARD: return Act("GOTO_POPUP_GIFT_CAT");
    case CREATE_NEW_DISH: return Act("GOTO_DEVELOP");
    case UPGRADE_FACILITY_RATING: return Act("GOTO_STORE");
    // The staff tab is chosen before the popup opens, in the same order as the session slots.
    case UPGRADE_SERVICE_RATING: *PopupStaffView::CacheTabView = STAFF_TAB::WAITER_TAB; return Act("GOTO_STAFF");
    case UPGRADE_MENU_RATING:
    case UPGRADE_DISHES: return Act("GOTO_MENU");
    case UNLOCK_STAFF:
        // The page is opened first and then told which staff member to show.
        Act("GOTO_STAFF_INFO");
        return ViewManager::SendEvent("PopupStaffInfo", "STAFF_INFO", quest->QuestNameParam);
    case USE_BOOSTER: return Act("GOTO_BOOSTERS");
    case UPGRADE_YOUR_RESTAURANT: return Act("GOTO_TIER");
    // A code without a destination is logged and the popup is closed.
    default: Log::Error("[OnClickGo] Not support questID {}", curQuestName); ViewManager::PopView(VIEW_LAYER::POPUP);
    }
}

} // namespace ct
