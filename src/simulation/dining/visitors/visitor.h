#pragma once

#include "data/enums/simulation.h"
#include "simulation/dining/guests/guest.h"

namespace ct {

class Button;

struct VisitorData {
    VISITOR_TYPE Type = VISITOR_TYPE::Unknown;
    /// The customer that it looks like.
    std::string VisitorCodeName;
};

/// Comes into the hall with a request or an offer, waits a while for the player, and leaves. Its popup finds it, as a
/// Ref<Visitor>, in the slot POPUP_VISITOR_QUEST or POPUP_VISITOR_WATCH_ADS.
class Visitor : public Guest {
public:
    Ref<Node> ObjEffect;
    /// The parts of the effect that tell the two kinds apart.
    Ref<Node> ObjSignQuest;
    Ref<Node> ObjSignWatchAds;
    Ref<Node> GOHandPos;
    Ref<Button> BtnTutorialHide;
    FIELDS(ObjEffect, ObjSignQuest, ObjSignWatchAds, GOHandPos, BtnTutorialHide)

    VisitorStatus Status = VisitorStatus::Spawn;
    ct::VisitorData VisitorData;
    /// The player has finished with it.
    bool endWaitingQuest = false;
    bool IsShowedVisitorHelpingHand = false;

    void InitDataQuest(const std::string& codeName) { InitData(VISITOR_TYPE::Quest, codeName); }
    void InitDataWatchAds(const std::string& codeName) { InitData(VISITOR_TYPE::WatchAds, codeName); }
    void ChangeStatus(VisitorStatus status);

    /// Answers whether it is waiting.
    bool CheckAndShowPopupTransaction();
    void ShowPopupTransaction();
    void ClosePopupTransaction(bool endWaiting) { endWaitingQuest = endWaiting; }

    // Only a visitor with videos gets a helping hand and a button on the display.
    void CheckHint(bool forceUpdate);
    bool IsHintActive() const;
    void CheckAndShowUIButton(bool isActive) const;
    bool IsVisibleInCamera() const;

    void OnclickMe();
    HANDLERS(OnclickMe)

private:
    void OnCreated() override;
    void OnUpdate() override;
    void ArriveAtTarget() override;
    std::string_view KindName() const override { return "Visitor"; }

    void InitData(VISITOR_TYPE type, const std::string& codeName);
    bool OffersAds() const { return VisitorData.Type == VISITOR_TYPE::WatchAds; }
    void WalkIn();
    void Leave();
    void RemoveVisitorCached() const;

    float waitingReturnQuest = 0;
};

} // namespace ct
