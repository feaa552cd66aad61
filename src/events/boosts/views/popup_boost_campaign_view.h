/*
 * Declares the popup that hosts the booster items, shows the description they supply and receives
 * their shop messages.
 */
#pragma once

#include "engine/ui/widgets/label.h"
#include "framework/views/base_view.h"

namespace ct {

/// Lists the five boosters.
class PopupBoostCampaignView : public BaseView {
public:
    // Replaces the text of a description that is already open.
    void ShowDescription(std::string text);

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override;

private:
    void OnClickClose();
    // Hides only the description; the popup stays open.
    void OnClickClosePopUpDescription() { PopUpDescription->SetActive(false); }
    HANDLERS(OnClickClose, OnClickClosePopUpDescription)

    Ref<Node> PopUpDescription;
    Ref<Label> TxtDescription;
    FIELDS(PopUpDescription, TxtDescription)
};

} // namespace ct
