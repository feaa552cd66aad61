#pragma once

#include "config/event_tables.h"
#include "core/hub/main_game_event_ldb.h"
#include "data/general_resource_data.h"
#include "engine/scene/component.h"
#include "events/leaderboard/views/ldb_screens.h"

namespace ct {

class FrameAvatarItem;
class Image;
class Label;
class ResourceHintUI;

/// One entry of a leaderboard: the player's own row is drawn apart.
class MemberItemLDB : public Component {
public:
    Ref<Label> TxtName;
    OptionalRef<Label> TxtRank;
    OptionalRef<Label> TxtScore;
    OptionalRef<Node> ImgBGMe;
    OptionalRef<Node> ImgBGOther;
    Ref<FrameAvatarItem> AvatarItem;
    OptionalRef<ct::ResourceHintUI> ResourceHintUI;
    FIELDS(TxtName, TxtRank, TxtScore, ImgBGMe, ImgBGOther, AvatarItem, ResourceHintUI)

    void InitData(const MemberItemLDBData& memberData);
};

/// Fills the three podium rows and copies of a row for the ranks below them.
struct LeaderboardRows {
    Ref<MemberItemLDB> Top1, Top2, Top3, Template;
    std::vector<Ref<MemberItemLDB>>* Copies = nullptr;

    void Fill(const std::vector<MemberItemLDBData>& members) const;
    void Clear() const;
};

/// The ranking tab: the player among the opponents, as the device reckons it.
class EventLDBRankingUIController : public Component {
public:
    Ref<MemberItemLDB> MemberItemLDBTop1;
    Ref<MemberItemLDB> MemberItemLDBTop2;
    Ref<MemberItemLDB> MemberItemLDBTop3;
    Ref<MemberItemLDB> MemberItemLDBMe;
    Ref<MemberItemLDB> MemberItemLDBTemplate;
    Ref<Node> ObjGroupLDB;
    FIELDS(MemberItemLDBTop1, MemberItemLDBTop2, MemberItemLDBTop3, MemberItemLDBMe, MemberItemLDBTemplate, ObjGroupLDB)

    std::vector<Ref<MemberItemLDB>> cacheList;
    LDBDataFull lDBDataFulls;

    virtual const LDBScreens& Screens() const = 0;
    /// False refuses the tab, having said why.
    virtual bool CheckAndShowUI() = 0;
    void LoadingUI();
    void ClearCache();

protected:
    /// Shows the standings once the server has answered, whatever it said.
    void AskServerThenShow();
    /// Shows what the device knows, with a notice once a run that it may be out of date.
    void ShowOffline(bool& alreadyShowNeedInternetUpdateRanking);
    static void SayNeedInternet(std::string_view key);

private:
    void OnCreated() override;
    LeaderboardRows Rows();
};

class EventLDBBeginnerRankingUIController final : public EventLDBRankingUIController {
public:
    const LDBScreens& Screens() const override { return LDBScreens::Beginner; }
    bool CheckAndShowUI() override;
};

class EventLDBFakeRankingUIController final : public EventLDBRankingUIController {
public:
    const LDBScreens& Screens() const override { return LDBScreens::Seasonal; }
    bool CheckAndShowUI() override;
};

/// One prize of a rank range.
class EventLDBRewardsItem : public Component {
public:
    Ref<ct::ResourceHintUI> ResourceHintUI;
    FIELDS(ResourceHintUI)

    GeneralResourceData generalResourceData;
    void InitData(const GeneralResourceData& resource);
};

/// A range of ranks and what it wins.
class EventLDBRewardsRank : public Component {
public:
    Ref<Label> TxtRank;
    Ref<EventLDBRewardsItem> ItemTemplate;
    FIELDS(TxtRank, ItemTemplate)

    const EventRankRewardRow* configData = nullptr;
    std::vector<Ref<EventLDBRewardsItem>> cacheList;

    void InitData(const EventRankRewardRow& row);
    void ClearCache();
    Ref<EventLDBRewardsItem> CloneItem(const std::string& rewardName);

private:
    void OnCreated() override;
};

class EventLDBBeginnerRewardsRank final : public EventLDBRewardsRank { };

/// The rank rewards tab: what each range of ranks wins at the end.
class EventLDBRewardsUIController : public Component {
public:
    std::vector<Ref<EventLDBRewardsRank>> EventLDBRewardsRankList;
    Ref<EventLDBRewardsRank> RankTemplate;
    FIELDS(EventLDBRewardsRankList, RankTemplate)

    std::vector<Ref<EventLDBRewardsRank>> cacheList;

    virtual const LDBScreens& Screens() const = 0;
    void LoadingUI();
    void ClearCache();
    Ref<EventLDBRewardsRank> CloneItem(int32_t index);

private:
    void OnCreated() override;
    void OnEnabled() override { LoadingUI(); }
};

class EventLDBBeginnerRewardsUIController final : public EventLDBRewardsUIController {
public:
    const LDBScreens& Screens() const override { return LDBScreens::Beginner; }
};

class EventLDBFakeRewardsUIController final : public EventLDBRewardsUIController {
public:
    const LDBScreens& Screens() const override { return LDBScreens::Seasonal; }
};

} // namespace ct
