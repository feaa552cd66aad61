#pragma once

#include "common/widgets/time_counter.h"
#include "data/enums/events.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"

namespace ct {

class EventLDBInstance;

/// A leaderboard event's banner on a display: its title and the countdown of its phase. When a countdown runs out
/// it moves the event on, and a tap leads into the event. The two families' banners differ in little.
class EventLDBBannerController : public Component {
public:
    Ref<Label> TxtTitle;
    Ref<TimeCounter> TimeCounterComingSoon;
    Ref<TimeCounter> TimeCounterActivating;
    Ref<TimeCounter> TimeCounterRewarding;
    Ref<Button> BtnEvent;
    FIELDS(TxtTitle, TimeCounterComingSoon, TimeCounterActivating, TimeCounterRewarding, BtnEvent)

    void RefreshUI();
    void OnClickBanner();
    HANDLERS(OnClickBanner)

protected:
    /// Empty once the event has been detached.
    virtual Ref<EventLDBInstance> LiveEvent() const = 0;
    virtual void ShowTitle(const std::string& title) { TxtTitle->SetText(title); }
    /// The layout of the phase, before its countdown starts.
    virtual void ShowPhase(EventLDBInstance&, EVENT_STATUS) { }
    virtual void SendRankingRewards() const = 0;
    virtual void OnClickComingSoon(EventLDBInstance& event) = 0;
    virtual void OnClickActivating(EventLDBInstance& event) = 0;

private:
    void OnStart() override { RefreshUI(); }
    void OnPhaseOver();
};

/// The beginners' leaderboard: it also shows how far the player is toward the next milestone.
class EventLDBBeginnerBannerController final : public EventLDBBannerController {
public:
    Ref<Label> TxtTitle2;
    Ref<Label> TxtMilestoneID;
    Ref<Label> TxtMilestoneScore;
    Ref<ct::Slider> Slider;
    Ref<Node> ObjShowDetail;
    Ref<Node> ObjShowOnlyTitle;
    FIELDS(TxtTitle2, TxtMilestoneID, TxtMilestoneScore, Slider, ObjShowDetail, ObjShowOnlyTitle)

private:
    Ref<EventLDBInstance> LiveEvent() const override;
    void ShowTitle(const std::string& title) override;
    void ShowPhase(EventLDBInstance& event, EVENT_STATUS status) override;
    void SendRankingRewards() const override;
    void OnClickComingSoon(EventLDBInstance& event) override;
    void OnClickActivating(EventLDBInstance& event) override;
};

/// A seasonal event's banner. Once the player has earned a score, it takes them to the event's map.
class EventLDBFakeBannerController final : public EventLDBBannerController {
private:
    Ref<EventLDBInstance> LiveEvent() const override;
    void SendRankingRewards() const override;
    void OnClickComingSoon(EventLDBInstance& event) override;
    void OnClickActivating(EventLDBInstance& event) override;
};

} // namespace ct
