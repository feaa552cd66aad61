/*
 * Declares the store card, which holds its own copy of the model. The name, type and slot getters
 * read that copy, letting the card identify itself and be refreshed without its creator.
 */
#pragma once

#include "engine/ui/widgets/image.h"
#include "screens/store/facility_model.h"

namespace ct {

/// The card of one model in the store.
class EntityStoreUI : public Component {
public:
    Ref<Label> TxtTitle;
    Ref<Image> ImgEntity;
    Ref<Image> ImgBackdrop;
    // Alternates with ObjStatus: after each load one of the two is visible.
    Ref<Node> ObjCash;
    Ref<Image> ImgResourceUnlock;
    Ref<Label> TxtValue;
    Ref<ct::StarController> StarController;
    Ref<Label> TxtLevel;
    Ref<Node> ObjStatus;
    Ref<Image> ImgStatus;
    Ref<Label> TxtStatus;
    // At most one hint shows, and only when the price can be paid.
    Ref<Node> ObjHintUpgrade;
    Ref<Node> ObjHintUnlock;
    Ref<Node> ObjInUse;
    Ref<Image> ImageBG;
    Color ColorDefault;
    Color ColorEquip;
    Color ColorLock;
    // Colours an affordable unlock price; an affordable upgrade takes the shared green instead.
    Color ColorGreenInLock;
    Sprite IconOwned;
    Sprite IconLocked;
    Sprite IconEvent;
    FIELDS(TxtTitle, ImgEntity, ImgBackdrop, ObjCash, ImgResourceUnlock, TxtValue, StarController, TxtLevel, ObjStatus,
        ImgStatus, TxtStatus, ObjHintUpgrade, ObjHintUnlock, ObjInUse, ImageBG, ColorDefault, ColorEquip, ColorLock,
        ColorGreenInLock, IconOwned, IconLocked, IconEvent)

    void InitData(const FacilityModel& shown);
    // Needs an earlier InitData, since it looks up the facility by the present model.
    void RefreshUI();

    const std::string& FacilityName() const { return model.ConfigData->FacilityName; }
    const std::string& FacilityType() const { return model.ConfigData->FacilityType; }
    int32_t SlotIndex() const { return model.SlotIndex; }

private:
    void LoadUI();
    void ShowPrice(const GeneralResourceData& cost, Color whenAffordable, Node& hint);
    void ShowStatus(std::string key, Sprite icon);

    FacilityModel model;
};

} // namespace ct
