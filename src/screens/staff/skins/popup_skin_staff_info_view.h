/*
 * Declares the popup for a single outfit, whose widgets are switched on and off by whether the
 * outfit is owned, worn and affordable in fragments, and whether its wearer is hired.
 */
#pragma once

#include "engine/rig/rig.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "framework/views/base_view.h"

namespace ct {

struct SkinStaffConfigsLibData;

// One line for a property: the node is hidden when there is no property for it, and the label
// holds the text.
struct SkinPropertySlot {
    Ref<Node> ObjProperties;
    Ref<Label> BaseProperties;
    FIELDS(ObjProperties, BaseProperties)
};

/// Buys, pieces together, looks for or puts on the outfit named in the slot POP_UP_SKIN_STAFF_INFO.
class PopupSkinStaffInfoView : public BaseView {
public:
    // A rig and not an Image, despite its name; ShowOutfit loads the wearer's figure into it.
    Ref<Rig> ImgSkin;
    Ref<Label> TxtSkinName;
    Ref<Label> TxtDes;
    // Shows the outfit's ResourceValueEarn; the property texts go into SkinProperties.
    Ref<Label> TxtProperties;
    Ref<Node> ObjUsing;
    Ref<Node> ObjFind;
    Ref<Node> ObjRequirement;
    Ref<Button> BtnEquip;
    Ref<Button> ButtonBuy;
    Ref<Node> ObjBuyLocked;
    Ref<Button> BtnUnlock;
    Ref<Node> ObjUnlockLocked;
    Ref<Image> SkinPricesResource;
    Ref<Label> TxtSkinPricesValue;
    // The code adds no slots, so the size of this list caps how many properties can be shown.
    std::vector<SkinPropertySlot> SkinProperties;
    FIELDS(ImgSkin, TxtSkinName, TxtDes, TxtProperties, ObjUsing, ObjFind, ObjRequirement, BtnEquip, ButtonBuy,
        ObjBuyLocked, BtnUnlock, ObjUnlockLocked, SkinPricesResource, TxtSkinPricesValue, SkinProperties)

    void OnBackKey() override { OnclickClose(); }

    void OnclickBuySkin();
    void OnclickUnlockSkinFragment();
    void OnclickFindMoreResource();
    void OnclickEquip();
    void OnclickClose();
    HANDLERS(OnclickBuySkin, OnclickUnlockSkinFragment, OnclickFindMoreResource, OnclickEquip, OnclickClose)

private:
    void OnStart() override;
    void LoadUISkin();
    void LoadOffer(const SkinStaffConfigsLibData& skin);
    void LoadSkinProperties();
    void Finish(bool hasChanged);

    std::string skinName;
    // The wearer, known only once the outfit's row has been found.
    std::string staffName;
};

} // namespace ct
