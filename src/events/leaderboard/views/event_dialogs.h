#pragma once

#include "data/general_resource_data.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/views/base_view.h"

namespace ct {

struct EventPassTraits;

/// A premium milestone reward that the player has reached without the event pass. It sells the pass, and buying it
/// also grants that reward at once.
class DialogItemInfoWithPassView : public BaseView {
public:
    Ref<Label> TxtResourceName;
    Ref<Label> TxtResourceDes;
    Ref<Image> ImgResource;
    Ref<Label> TxtPrice;
    OptionalRef<Node> ObjBtnPurchase;
    FIELDS(TxtResourceName, TxtResourceDes, ImgResource, TxtPrice, ObjBtnPurchase)

    void OnClickBtnPurchase();
    void OnClickClose();
    HANDLERS(OnClickBtnPurchase, OnClickClose)

private:
    void OnCreated() override;
    void LoadUIResourceHint();
    void LoadingEventPass();
    /// Null for an event type that sells no pass here.
    const EventPassTraits* Traits() const;

    std::string currentPackageName;
    std::string fromEventType;
    GeneralResourceData fromGeneralResource;
    int32_t milestoneID = 0;
};

/// Asks the player to join the seasonal event, which takes them to its map.
class DialogLDBFakeAskJoinView : public BaseView {
public:
    Ref<Label> TxtDescription;
    FIELDS(TxtDescription)

    void OnClickJoinEvent();
    void OnClickCancel();
    HANDLERS(OnClickJoinEvent, OnClickCancel)

private:
    void OnCreated() override;
};

/// On the seasonal event's map: offers to go back to the restaurant.
class DialogLDBFakeAskNetworkView : public BaseView {
public:
    void OnClickContinue();
    void OnClickCancel();
    HANDLERS(OnClickContinue, OnClickCancel)
};

/// Before the player joins the seasonal event: set up the profile first, or join as a guest.
class DialogLDBFakeAskUserProfileView : public BaseView {
public:
    Ref<Label> TxtDescription;
    FIELDS(TxtDescription)

    void OnClickMyProfile();
    void OnClickContinue();
    HANDLERS(OnClickMyProfile, OnClickContinue)
};

} // namespace ct
