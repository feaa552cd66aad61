#pragma once

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "screens/store/store_areas.h"

namespace ct {

/// Stands in for the store's list while an area is closed: what cleaning it out needs, costs and brings.
class StoreCleanPanel : public Component {
public:
    Ref<Node> ObjLevelLink;
    Ref<Label> TxtLink;
    Ref<Node> ObjRequirementFacility;
    Ref<Label> TxtUnlockRequireFacility;
    Ref<Node> ObjTxtRequirement;
    Ref<Node> ObjGroupCleanWithCash;
    Ref<Node> ObjGroupCleanNoCash;
    Ref<Label> TxtCashClean;
    Ref<Label> TxtFacilityEarn;
    std::vector<Ref<Image>> ImgIncluded;
    Ref<Button> BtnClean;
    FIELDS(ObjLevelLink, TxtLink, ObjRequirementFacility, TxtUnlockRequireFacility, ObjTxtRequirement,
        ObjGroupCleanWithCash, ObjGroupCleanNoCash, TxtCashClean, TxtFacilityEarn, ImgIncluded, BtnClean)

    void Show(StoreArea closed);
    /// The tutorial asks for nothing, and pays the bill.
    void ShowForTutorial(std::vector<const FacilityLevelConfigsLibData*> gifts);
    const StoreArea& Area() const { return area; }
    /// Empty when there is none.
    std::string RequiredFacilityName() const;

    /// Whether the area can be cleaned now. If not, it tells the player why.
    bool CheckCanClean() const;

private:
    void ShowBill(int64_t cash);

    StoreArea area;
};

} // namespace ct
