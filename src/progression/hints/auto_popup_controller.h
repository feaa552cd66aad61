#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

#include <set>

namespace ct {

ENUM(PopupType, Unknown, OfflineIncome, Login7Days, Offer, ViewName);

/// Opens the popups that the player did not ask for, one at a time, in the restaurant and after the main tutorial.
/// One that is due while the screen is busy is parked and tried again every second.
/// It lives with the restaurant's display; only the queued view names outlast that.
class AutoPopupController : public Component, public SingleInstance<AutoPopupController> {
public:
    using Kinds = std::vector<PopupType>;

    /// The most important first.
    Kinds PriorityStartGamePopupList;
    Kinds PriorityAfterTutorialPopupList;
    FIELDS(PriorityStartGamePopupList, PriorityAfterTutorialPopupList)

    void CheckAndShowPopupWhenStartGame();
    void CheckAndShowPopupAfterTutorial() { CheckAndShowPopup(PriorityAfterTutorialPopupList); }
    void CheckAndShowPopup(const Kinds& kinds);
    /// Also works between two restaurants: the next one shows it.
    static void CheckAndShowPopupViewName(std::string_view viewName, bool removeDuplicate);
    void ShowPopupLogin7Days(bool removeDuplicate);

private:
    struct Popup {
        PopupType Kind;
        std::string OfferName;
    };

    void OnCreated() override { BecomeInstance(); }
    void OnStart() override;
    void OnUpdate() override;

    Routine TryOnceSecondTableIsBought(Kinds kinds, int32_t framesFirst);
    void ProcessCheckToShowFromCache();
    bool IsPassAllConditions(const Popup& popup) const;
    void ShowPopup(const Popup& popup);
    const Popup* FindParked(PopupType kind) const;
    void Unpark(PopupType kind);

    std::set<PopupType> shown;
    std::vector<Popup> parked; // oldest first
    float lastTimeCheck = 0;
};

} // namespace ct
