/*
 * Draws the links of a visitor's chain and the rows of things a visitor asks for. A chain card
 * serves as its own template: BuildStrip clones it for each level and calls InitData on the clone,
 * where the derived class fills rewards from its own table and turns them into a visible state.
 * The rewards kept on the card are what a tap later hands to the info popup. Requirement rows
 * stand apart from the chain and compare one requirement with the player's stock.
 */
#include "screens/talk/visitor_cards.h"

#include "common/g_utils_scene.h"
#include "config/visitor_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/main_game_check_resource.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_customer.h"
#include "core/rules/game_data_tier.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "data/guest_records.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"

namespace ct {

using enum RESOURCE_CONSUMABLES;

/// How many finished links stay in view before the current one.
static constexpr int32_t kLinksBehind = 2;

REGISTER_COMPONENT(ChainItemInfo, Component)
REGISTER_COMPONENT(ChainQuestItemInfo, ChainItemInfo)
REGISTER_COMPONENT(ChainWatchAdsItemInfo, ChainItemInfo)
REGISTER_COMPONENT(VisitorQuestItemRequire, Component)

static void ShowIfPresent(const Ref<Node>& look, bool isShown)
{
    // The looks are optional fields, so a card layout may leave them out.
    if (look)
        look->SetActive(isShown);
}

void ChainItemInfo::BuildStrip(int32_t count, int32_t current)
{
    Ref<Node> firstInView;
    // Levels count from 1, and the last card gets no arrow because level < count is false there. A
    // count of 0 clones nothing and scrolls nowhere.
    for (int32_t level = 1; level <= count; ++level) {
        const Ref<ChainItemInfo> card = GUtils::CloneItem(Ref<ChainItemInfo>(this), "Link" + std::to_string(level));
        card->InitData(level, level < count);
        // With current at 6 the strip scrolls to link 4, so 4 and 5 stay in view before it. With
        // current at 3 the match would be link 1, the start of the strip, so no scroll is needed.
        if (level > 1 && level == current - kLinksBehind)
            firstInView = card->GetNode();
    }
    // The template's parent has to carry the ScrollView whenever a scroll is due.
    if (firstInView)
        GetNode()->Parent()->Get<ScrollView>()->ScrollTo(*firstInView);
}

void ChainItemInfo::ShowProgress(int32_t chainLevel, int32_t current, bool hasNext)
{
    // At current 3, link 2 has the tick, link 3 the effect and link 4 neither.
    ObjCheck->SetActive(chainLevel < current);
    ObjEffect->SetActive(chainLevel == current);
    ObjArrow->SetActive(hasNext);
    SetActive(true);
}

bool ChainItemInfo::PaysDiamonds() const
{
    return std::ranges::find(rewards, ToString(Diamond), &GeneralResourceData::ResourceName) != rewards.end();
}

void ChainItemInfo::OnClickInfo()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The list goes into the session before the popup is called up, since the action itself
    // carries only names.
    DataController::SetSession(SESSION_TYPE::POPUP_DAILY_REWARD_INFO, rewards);
    ViewManager::Action("PopupQuest", "POPUP_REWARDS_INFO");
}

std::vector<GeneralResourceData> ChainQuestItemInfo::RewardsOf(const VisitorQuestGroupConfigLibData& step)
{
    std::vector<GeneralResourceData> configured;
    for (const auto* row : GameData::Customer().GetVisitorQuestReward(step.RewardID))
        configured.emplace_back(row->ResourceGroup, row->ResourceName, row->ResourceValue);
    return configured;
}

void ChainQuestItemInfo::InitData(int32_t chainLevel, bool hasNext)
{
    const VisitorQuestData& quest = UserData::VisitorQuestData();
    // Without a configured step the rewards stay as they were, so a card that was never filled
    // takes the look without diamonds.
    if (const auto* step = GameData::Customer().GetVisitorQuestGroup(quest.ChainQuestID, chainLevel))
        rewards = RewardsOf(*step);
    ShowProgress(chainLevel, quest.ChainStep, hasNext);
    ShowIfPresent(ObjWithDiamonds, PaysDiamonds());
    ShowIfPresent(ObjNoDiamonds, !PaysDiamonds());
}

std::vector<GeneralResourceData> ChainWatchAdsItemInfo::RewardsOf(int32_t level)
{
    std::vector<GeneralResourceData> granted = GameData::Customer().VisitorWatchAdsRewardListWithLevel(level);
    // The cash is multiplied before it is divided, and in 64 bits: an income of 40 a minute and a
    // table value of 250 give 40 * 250 / 100 = 100, while dividing first would give 80. Any
    // fraction left is dropped.
    for (GeneralResourceData& reward : granted) {
        // The table counts cash in hundredths of a minute of offline income.
        if (reward.ResourceName == ToString(Cash))
            reward.SetValue(int64_t{GameData::Tier().OfflineIncomeCashPerMin()} * reward.ValueInt() / 100);
    }
    return granted;
}

void ChainWatchAdsItemInfo::InitData(int32_t chainLevel, bool hasNext)
{
    rewards = RewardsOf(chainLevel);
    ShowProgress(chainLevel, MainGame::UserResourceManager().GetUserResourceByCurrentScene().VisitorAdsLevel, hasNext);

    // Picks the first consumable that is not cash. Diamonds could match as well, which is why
    // showsItem also asks PaysDiamonds.
    const auto item = std::ranges::find_if(rewards, [](const GeneralResourceData& reward) {
        return reward.Group() == RESOURCE_GROUP::Consumables && reward.ResourceName != ToString(Cash);
    });
    const bool showsItem = !PaysDiamonds() && item != rewards.end();
    // One of three looks is chosen: diamonds win over an item, and an item wins over the plain
    // look, which a reward of cash alone gets.
    ShowIfPresent(ObjWithDiamonds, PaysDiamonds());
    ShowIfPresent(ObjWithItems, showsItem);
    ShowIfPresent(ObjNoDiamonds, !PaysDiamonds() && !showsItem);
    if (showsItem && ImgItem)
        ImgItem->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(*item));
}

void VisitorQuestItemRequire::InitData(const GeneralResourceData& requirement)
{
    generalResourceData = requirement;
    ResourceHintUI->SetResourceName(requirement.ResourceGroup, requirement.ResourceName, "1");
    const int64_t held = MainGame::CheckResource().GetResources(requirement.ResourceGroup, requirement.ResourceName);
    // Holding exactly the amount is enough: 5 held of 5 asked shows green with the tick, and 4
    // held shows red with the go button.
    const bool isMet = held >= requirement.ValueLong();
    TxtOwnerRed->SetText(std::to_string(held));
    TxtOwnerGreen->SetText(std::to_string(held));
    TxtResourceRequire->SetText(requirement.ResourceValue);
    TxtOwnerRed->SetActive(!isMet);
    ObjBtnGo->SetActive(!isMet);
    TxtOwnerGreen->SetActive(isMet);
    ObjCheck->SetActive(isMet);
    SetActive(true);
}

void VisitorQuestItemRequire::OnClickGo()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // InitData has to have run first, as the event carries the requirement stored there.
    ViewManager::SendEvent("PopupVisitorQuest", "Find_Resource", generalResourceData);
}

} // namespace ct
