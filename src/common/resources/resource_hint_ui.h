#pragma once

#include "data/general_resource_data.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/key_name.h"

namespace ct {

/// The picture and amount of a reward or a cost. A tap opens the resource's card.
class ResourceHintUI : public Component {
public:
    /// A template may name the resource itself.
    std::string ResrouceGroup;
    std::string ResourceName;
    OptionalRef<Image> ImgResource; ///< Else the picture on its own node.
    OptionalRef<Label> TxtResourceValue;
    bool IsRemoveX = false;
    FIELDS(ResrouceGroup, ResourceName, ImgResource, TxtResourceValue, IsRemoveX)

    /// Both show the icon, if it was hidden.
    void SetResourceName(const GeneralResourceData& resourceData, bool isRemoveX = false);
    void SetResourceName(
        KeyName resourceGroup, KeyName resourceName, std::string resourceValue, bool isRemoveX = false);

    void OnClickHint();
    HANDLERS(OnClickHint)

private:
    void OnCreated() override;
    void Show(std::string amount);
    std::string PlainAmount() const { return (IsRemoveX ? "" : "x") + generalResourceData->ResourceValue; }

    std::optional<GeneralResourceData> generalResourceData;
};

} // namespace ct
