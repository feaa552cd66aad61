#pragma once

#include "events/leaderboard/views/ldb_screens.h"
#include "framework/views/base_view.h"

namespace ct {

class EventLDBMainUIView;
class EventLDBMilestoneUIController;
class EventLDBRankingUIController;
class Label;
class TabSwitcher;
class TimeCounter;

ENUM(EventLDBBeginnerTabName, Milestones, Rewards, Ranking, Info);
ENUM(EventLDBFakeTabName, Milestones, Rewards, Ranking, Info);

/// The content of an event's screen: its title, its countdown and four tabs. It comes from a template of the event's
/// own, so that each season dresses it its way.
class EventLDBMainUIController : public Component {
public:
    Ref<Label> TxtTitle;
    Ref<TimeCounter> TimeCounter_EventTime;
    Ref<ct::TabSwitcher> TabSwitcher;
    OptionalRef<Node> ObjBtnRanking;
    OptionalRef<Node> ObjBtnJoin;
    Ref<EventLDBMilestoneUIController> MilestoneUI;
    Ref<EventLDBRankingUIController> RankingUI;
    FIELDS(TxtTitle, TimeCounter_EventTime, TabSwitcher, ObjBtnRanking, ObjBtnJoin, MilestoneUI, RankingUI)

    void SetBaseView(Ref<EventLDBMainUIView> view) { baseView = std::move(view); }
    void LoadingUI();
    void OnClickTabSwitcher(const std::string& tabName, bool isSilent);
    void OnClickBtnJoin();
    HANDLERS(OnClickBtnJoin)

    virtual const LDBScreens& Screens() const = 0;

protected:
    /// The last tab chosen, for the whole run, by each screen's own.
    virtual std::string& CacheTabView() const = 0;

private:
    void OnStart() override;
    void OnCountdownEnd();

    Ref<EventLDBMainUIView> baseView;
};

class EventLDBBeginnerMainUIController final : public EventLDBMainUIController {
public:
    const LDBScreens& Screens() const override { return LDBScreens::Beginner; }

private:
    std::string& CacheTabView() const override;
};

class EventLDBFakeMainUIController final : public EventLDBMainUIController {
public:
    const LDBScreens& Screens() const override { return LDBScreens::Seasonal; }

private:
    std::string& CacheTabView() const override;
};

/// An event's screen. It shows what the live event reports, and opens only while the event is live.
class EventLDBMainUIView : public BaseView {
public:
    /// Where the event's content goes.
    Ref<Node> ControllerAnchor;
    FIELDS(ControllerAnchor)

    Ref<EventLDBMainUIController> mainUIController;
    bool isShowingObjectResetInfo = false;

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override;
    void OnClickBtnClose();
    HANDLERS(OnClickBtnClose)

    virtual const LDBScreens& Screens() const = 0;
    /// Closes the popups and goes to the event's map.
    static void JoinEvent();

protected:
    virtual void OnQuestGo(std::string_view /*questCode*/) { }

private:
    void OnCreated() override;
};

class EventLDBBeginnerMainUIView final : public EventLDBMainUIView {
public:
    const LDBScreens& Screens() const override { return LDBScreens::Beginner; }
    void ProcessGoTo(std::string_view questCode);

private:
    void OnQuestGo(std::string_view questCode) override { ProcessGoTo(questCode); }
};

class EventLDBFakeMainUIView final : public EventLDBMainUIView {
public:
    const LDBScreens& Screens() const override { return LDBScreens::Seasonal; }
};

} // namespace ct
