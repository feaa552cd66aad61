#pragma once

#include "data/general_resource_data.h"
#include "framework/key_name.h"
#include "framework/views/base_view.h"

namespace ct {

class ResourceInfoUI;

/// The card that tells what a resource is.
class ToolTipResourceView : public BaseView {
public:
    Ref<ResourceInfoUI> ResourceInfo;
    FIELDS(ResourceInfo)

    /// While a card is open, this does not change it.
    static void ShowResourceHint(KeyName resourceGroup, KeyName resourceName);
    static void CloseResourceHint();

    void OnclickClose();
    HANDLERS(OnclickClose)

    void OnBackKey() override { OnclickClose(); }
    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;

private:
    void OnStart() override { Load(); }
    void Load();

    std::optional<GeneralResourceData> resourceHint;
};

} // namespace ct
