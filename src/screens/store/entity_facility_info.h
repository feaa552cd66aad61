#pragma once

#include "engine/ui/widgets/image.h"
#include "screens/store/facility_model.h"

namespace ct {

class StatLine;

/// The body of the facility popup: a model's picture and figures, and the buttons that fit its state.
class EntityFacilityInfo : public Component {
public:
    Ref<Image> ImgEntity;
    Ref<Label> TxtEntityName;
    Ref<Label> TxtEntityDes;
    Ref<ct::StarController> StarController;
    Ref<Label> TxtLevel;
    std::vector<Ref<StatLine>> PropertyLines;
    Ref<StatLine> ObjRating;
    Ref<Node> ObjUnlock;
    Ref<Image> ImgUnlockPrice;
    Ref<Label> TxtUnlockPrice;
    Ref<Label> TxtUnlockRatingValue;
    Ref<Node> ObjUpgrade;
    Ref<Image> ImgUpgradePrice;
    Ref<Label> TxtUpgradePrice;
    Ref<Node> ObjEquip;
    Ref<Node> ObjEquipSet;
    Ref<Node> ObjUsing;
    Ref<FacilityRequirements> ObjRequirements;
    Ref<Node> ObjFindMoreResource;
    Ref<Node> ObjUpgradeEffect;
    FIELDS(ImgEntity, TxtEntityName, TxtEntityDes, StarController, TxtLevel, PropertyLines, ObjRating, ObjUnlock,
        ImgUnlockPrice, TxtUnlockPrice, TxtUnlockRatingValue, ObjUpgrade, ImgUpgradePrice, TxtUpgradePrice, ObjEquip,
        ObjEquipSet, ObjUsing, ObjRequirements, ObjFindMoreResource, ObjUpgradeEffect)

    void InitData(std::string_view facilityName, int32_t slotIndex);
    /// Does nothing before InitData.
    void ReloadUI();
    void CelebrateUpgrade();
    /// For the buttons, which show only once there is one.
    const FacilityModel& Model() const { return model.value(); }

private:
    void LoadUI();
    void LoadUIUnLocked();
    void LoadUILocked();
    void LoadProperties();

    std::optional<FacilityModel> model;
};

} // namespace ct
