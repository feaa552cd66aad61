/*
 * Declares the view for received resources and the component that gives access to the picture and
 * text of one line.
 */
#pragma once

#include "data/general_resource_data.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/views/base_view.h"

namespace ct {

class ResourceReceiverItem : public Component {
public:
    Ref<Image> ImgResource;
    Ref<Label> TxtValue;
    FIELDS(ImgResource, TxtValue)
};

/// Lists what a purchase has brought, and toasts each line when it closes.
class ResourceReceiverView : public BaseView {
public:
    // The pattern that AddLines clones. Within this class the member hides the type of the same
    // name, hence the ct:: before it.
    Ref<ct::ResourceReceiverItem> ResourceReceiverItem;
    FIELDS(ResourceReceiverItem)

    void OnClickClose();
    HANDLERS(OnClickClose)

    void OnBackKey() override { OnClickClose(); }

private:
    // Hides the pattern, which is no line itself.
    void OnCreated() override { ResourceReceiverItem->SetActive(false); }
    void OnStart() override;
    Routine AddLines(std::vector<GeneralResourceData> resources);

    // Only the resources that got a line, in order.
    std::vector<GeneralResourceData> generalResourceList;
};

} // namespace ct
