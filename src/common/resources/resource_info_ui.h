#pragma once

#include "data/general_resource_data.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

struct FacilityConfigsLibData;
struct FacilityLevelConfigsLibData;

/// Names and describes any resource, and says which room a facility still needs.
class ResourceInfoUI : public Component {
public:
    Ref<Image> ImgResource;
    Ref<Label> TxtResourceName;
    OptionalRef<Label> TxtResourceDes;
    OptionalRef<Label> TxtQuantity;
    Ref<Node> ObjItemInfo;
    Ref<Label> TxtInfoUnlock;
    FIELDS(ImgResource, TxtResourceName, TxtResourceDes, TxtQuantity, ObjItemInfo, TxtInfoUnlock)

    /// False when no table knows the resource.
    bool InitData(const GeneralResourceData& resource);
    void CheckFacilityItemInfoUnlock(const FacilityConfigsLibData& config, int32_t slotIndex);

    void OnClickTierLink();
    HANDLERS(OnClickTierLink)

private:
    void Show(
        std::string_view name, std::string_view descriptionKey, std::string_view group, std::string_view pictureName);
    void ShowFacility(const FacilityConfigsLibData& config, std::string_view resourceName);

    const FacilityLevelConfigsLibData* configFacility = nullptr;
};

} // namespace ct
