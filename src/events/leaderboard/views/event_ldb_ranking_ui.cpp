/*
 * Draws the ranking tab and the rank rewards tab of the leaderboard events. CheckAndShowUI decides
 * whether the ranking may open. It then goes through AskServerThenShow or ShowOffline, and both
 * end in LoadingUI, which parses the standings and has LeaderboardRows fill the podium and clone
 * the other rows. The beginner and seasonal controllers share this path and differ in their
 * Screens() and in what they check first. The rewards tab walks the live rank reward table, and
 * each rank row clones its own items. Clones are kept in cacheList vectors, which are emptied
 * before a refill.
 */
#include "events/leaderboard/views/event_ldb_ranking_ui.h"

#include "common/g_utils.h"
#include "common/g_utils_scene.h"
#include "common/resources/resource_hint_ui.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/resources/main_game_replace_resource.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "data/user_data.h"
#include "engine/base/run_static.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/label.h"
#include "events/leaderboard/event_ldb_manager.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "online/profile/user_profile_controller.h"
#include "online/profile/views/frame_avatar_item.h"
#include "online/server/services/service_ldb.h"

namespace ct {

REGISTER_COMPONENT(MemberItemLDB, Component)
REGISTER_COMPONENT(EventLDBRankingUIController, Component)
REGISTER_COMPONENT(EventLDBBeginnerRankingUIController, EventLDBRankingUIController)
REGISTER_COMPONENT(EventLDBFakeRankingUIController, EventLDBRankingUIController)
REGISTER_COMPONENT(EventLDBRewardsItem, Component)
REGISTER_COMPONENT(EventLDBRewardsRank, Component)
REGISTER_COMPONENT(EventLDBBeginnerRewardsRank, EventLDBRewardsRank)
REGISTER_COMPONENT(EventLDBRewardsUIController, Component)
REGISTER_COMPONENT(EventLDBBeginnerRewardsUIController, EventLDBRewardsUIController)
REGISTER_COMPONENT(EventLDBFakeRewardsUIController, EventLDBRewardsUIController)

namespace {

// One flag for each kind of event, so a notice shown for one does not silence the other.
RunStatic<bool> beginnerUpdateNoticeShown;
RunStatic<bool> seasonalUpdateNoticeShown;

} // namespace

void MemberItemLDB::InitData(const MemberItemLDBData& memberData)
{
    AvatarItem->SetAvatar(memberData.AvatarID, memberData.FrameID);
    TxtName->SetText(memberData.MemberName);
    // A member without a point has no rank worth showing: score 0 gives "--" whatever Rank holds,
    // while score 1 with rank 57 gives "57".
    if (TxtRank)
        TxtRank->SetText(memberData.Score < 1 ? "--" : std::to_string(memberData.Rank));
    if (TxtScore)
        TxtScore->SetText(std::to_string(memberData.Score));
    if (ResourceHintUI)
        ResourceHintUI->SetResourceName(
            {RESOURCE_GROUP::Consumables, ToString(RESOURCE_CONSUMABLES::EventLDBCurrency), memberData.Score}, true);
    // The two backgrounds exclude each other, so they are switched only when the layout has both.
    if (ImgBGMe && ImgBGOther) {
        const bool isMe = memberData.MemberID == UserData::UserID();
        ImgBGMe->SetActive(isMe);
        ImgBGOther->SetActive(!isMe);
    }
    // OnCreated hides the rows of the ranking, so filling one is also what makes it visible.
    SetActive(true);
}

void LeaderboardRows::Fill(const std::vector<MemberItemLDBData>& members) const
{
    Clear();
    for (const MemberItemLDBData& member : members) {
        const std::array podium{Top1, Top2, Top3};
        // Ranks 1 to 3 map to indexes 0 to 2, so rank 3 lands in Top3. Any other rank, 0 included,
        // falls through to a copy of the template. Nothing is sorted here: copies are made in the
        // order of the list.
        if (member.Rank >= 1 && member.Rank <= 3) {
            podium[static_cast<size_t>(member.Rank - 1)]->InitData(member);
            continue;
        }
        const Ref<MemberItemLDB> row = GUtils::CloneItem(Template, member.MemberName);
        row->InitData(member);
        Copies->push_back(row);
    }
}

// Removes only the copies; the podium rows and the template belong to the layout and are used
// again by the next Fill.
void LeaderboardRows::Clear() const
{
    for (const Ref<MemberItemLDB>& row : *Copies) {
        // A copy may already be gone, so its reference is tested before its node is touched.
        if (row)
            row->GetNode()->DestroyImmediately();
    }
    Copies->clear();
}

// The ranking.

void EventLDBRankingUIController::OnCreated()
{
    for (const Ref<MemberItemLDB>& row :
        {MemberItemLDBTemplate, MemberItemLDBTop1, MemberItemLDBTop2, MemberItemLDBTop3, MemberItemLDBMe})
        row->SetActive(false);
    ObjGroupLDB->SetActive(false);
}

LeaderboardRows EventLDBRankingUIController::Rows()
{
    // Copies points at this controller's cacheList, so every temporary LeaderboardRows works on
    // the same list of clones. The struct must not outlive the controller.
    return {MemberItemLDBTop1, MemberItemLDBTop2, MemberItemLDBTop3, MemberItemLDBTemplate, &cacheList};
}

void EventLDBRankingUIController::ClearCache()
{
    Rows().Clear();
}

void EventLDBRankingUIController::LoadingUI()
{
    const Ref<EventLDBInstance> event = Screens().LiveEvent();
    if (!event)
        return;
    lDBDataFulls = MainGame::EventLDB().ParseMemberItemLDB(event->GetLDBData(GUtils::IsOffline()));
    // With neither the player nor any opponent to show, it leaves before anything is cleared or
    // shown, so a group hidden by CheckAndShowUI stays hidden.
    if (!lDBDataFulls.Me && lDBDataFulls.LDBList.empty())
        return;
    ClearCache();
    if (lDBDataFulls.Me)
        MemberItemLDBMe->InitData(*lDBDataFulls.Me);
    Rows().Fill(lDBDataFulls.LDBList);
    ObjGroupLDB->SetActive(true);
}

void EventLDBRankingUIController::SayNeedInternet(std::string_view key)
{
    MainGame::View().ShowDialogMessage("", key, true);
}

void EventLDBRankingUIController::AskServerThenShow()
{
    const Ref<EventLDBInstance> event = Screens().LiveEvent();
    if (!event)
        return;
    MainGame::View().SetActiveWaitingScreen(true, false, false);
    // The tab or the event may be gone by the time the answer comes. The panel is therefore held
    // as a reference that is tested, and the live event is looked up again instead of being
    // captured.
    ServiceLDB::RequestGetLDBByEventIDF(event->GetEventID(), [panel = Ref<EventLDBRankingUIController>(this)](bool) {
        // Lowered before the panel is tested; otherwise closing the tab during the request would
        // leave the waiting screen up.
        MainGame::View().SetActiveWaitingScreen(false);
        if (!panel)
            return;
        // What the server says is not shown: the standings are reckoned here.
        if (const Ref<EventLDBInstance> live = panel->Screens().LiveEvent())
            live->AddScoreCacheToMain();
        panel->LoadingUI();
    });
}

void EventLDBRankingUIController::ShowOffline(bool& alreadyShowNeedInternetUpdateRanking)
{
    // The cached score goes in before LoadingUI reads the standings, the same order as after a
    // server answer.
    if (const Ref<EventLDBInstance> event = Screens().LiveEvent())
        event->AddScoreCacheToMain();
    LoadingUI();
    // exchange sets the flag and returns its old value: the first call gets false and shows the
    // notice, later ones get true and stay quiet.
    if (!std::exchange(alreadyShowNeedInternetUpdateRanking, true))
        SayNeedInternet("Event_NeedInternetUpdateRanking");
}

bool EventLDBBeginnerRankingUIController::CheckAndShowUI()
{
    // Hidden first because online the method returns true while the request is still pending;
    // LoadingUI shows the group again once there is something to draw.
    ObjGroupLDB->SetActive(false);
    const Ref<EventLDBInstance> event = Screens().LiveEvent();
    if (!event)
        return false;
    if (!GUtils::IsOffline()) {
        AskServerThenShow();
        return true;
    }
    // Offline, the standings need bots that already exist. This refusal also sets the flag, so a
    // later ShowOffline in the same run does not give a second notice.
    if (!event->IsAlreadyCreatedBot()) {
        SayNeedInternet("Event_NeedInternetShowRanking");
        *beginnerUpdateNoticeShown = true;
        return false;
    }
    ShowOffline(*beginnerUpdateNoticeShown);
    return true;
}

bool EventLDBFakeRankingUIController::CheckAndShowUI()
{
    ObjGroupLDB->SetActive(false);
    const Ref<EventLDBInstance> event = Screens().LiveEvent();
    if (!event)
        return false;
    const bool offline = GUtils::IsOffline();
    const bool joined = event->IsUserAlreadyJoinEvent();
    // Offline needs existing bots, and a player who has either a profile or already joined. With
    // bots, a player with a profile who has not joined passes here and meets the join question
    // below.
    if (offline && ((!UserProfileController::IsHasUserProfile() && !joined) || !event->IsAlreadyCreatedBot())) {
        SayNeedInternet("Event_NeedInternetShowRanking");
        return false;
    }
    if (!joined) {
        // The main view is told to ask, and the tab is refused for now.
        ViewManager::SendEvent(Screens().MainView, "SHOW_DIALOG_ASK_JOIN_EVENT_FROM_RANKING");
        return false;
    }
    if (offline)
        ShowOffline(*seasonalUpdateNoticeShown);
    else
        AskServerThenShow();
    return true;
}

// The rank rewards.

void EventLDBRewardsItem::InitData(const GeneralResourceData& resource)
{
    generalResourceData = resource;
    ResourceHintUI->SetResourceName(resource);
}

void EventLDBRewardsRank::OnCreated()
{
    ItemTemplate->SetActive(false);
}

void EventLDBRewardsRank::ClearCache()
{
    for (const Ref<EventLDBRewardsItem>& item : cacheList) {
        if (item)
            item->GetNode()->Destroy();
    }
    cacheList.clear();
}

Ref<EventLDBRewardsItem> EventLDBRewardsRank::CloneItem(const std::string& rewardName)
{
    return cacheList.emplace_back(GUtils::CloneItem(ItemTemplate, rewardName));
}

void EventLDBRewardsRank::InitData(const EventRankRewardRow& row)
{
    // Keeps a pointer to the table's row, not a copy, so the table must outlive this component or
    // its next InitData.
    configData = &row;
    ClearCache();
    std::vector<GeneralResourceData> rewards;
    {
        // The scope lasts only for the conversion and replacement; the braces end it before any
        // item is cloned.
        const UserResourceManager::ForceMainScope main(MainGame::UserResourceManager());
        rewards = MainGame::ReplaceResource().ReplaceResourceListCheckClaimed(
            MainGame::Utils().ConvertResourceStringToResourceList(row.Rewards));
    }
    for (const GeneralResourceData& reward : rewards)
        CloneItem(reward.ResourceName)->InitData(reward);
    // A range of 4 to 10 is shown as "4-10", a single rank as just its number.
    TxtRank->SetText(row.RankMin == row.RankMax ? Localize("RankValue", row.RankMin)
                                                : Localize("RankValue", Format("{0}-{1}", row.RankMin, row.RankMax)));
    SetActive(true);
}

void EventLDBRewardsUIController::OnCreated()
{
    RankTemplate->SetActive(false);
}

void EventLDBRewardsUIController::ClearCache()
{
    for (const Ref<EventLDBRewardsRank>& rank : cacheList) {
        if (rank)
            rank->GetNode()->Destroy();
    }
    cacheList.clear();
}

Ref<EventLDBRewardsRank> EventLDBRewardsUIController::CloneItem(int32_t index)
{
    return cacheList.emplace_back(GUtils::CloneItem(RankTemplate, "Rank" + std::to_string(index)));
}

void EventLDBRewardsUIController::LoadingUI()
{
    // Cleared before the event is looked up, so cloned ranks do not linger once there is no live
    // event.
    ClearCache();
    const Ref<EventLDBInstance> event = Screens().LiveEvent();
    if (!event)
        return;
    int32_t index = 0;
    for (const EventRankRewardRow* row : event->Manager().LiveTables().RankRewards) {
        // Rows placed in the layout are used first and clones take the rest: with 3 placed rows
        // and 5 in the table, indexes 3 and 4 become clones named "Rank3" and "Rank4".
        const bool inLayout = index < std::ssize(EventLDBRewardsRankList);
        const Ref<EventLDBRewardsRank> rank
            = inLayout ? EventLDBRewardsRankList[static_cast<size_t>(index)] : CloneItem(index);
        rank->InitData(*row);
        ++index;
    }
}

} // namespace ct
