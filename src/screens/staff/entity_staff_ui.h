/*
 * Declares the card that shows a single member of staff in brief, with the button to view them.
 * InitData fills it and can be called again to bring it up to date.
 */
#pragma once

#include "common/stars/star_controller.h"
#include "engine/rig/rig.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/label.h"

namespace ct {

/// A member's card on the staff screen.
class EntityStaffUI : public Component {
public:
    Ref<Rig> ImgStaff;
    Ref<Label> TxtName;
    // Shown for candidates, while the stars are shown for hired staff.
    Ref<Node> ObjNotRecruited;
    Ref<Node> ObjPlus;
    Ref<ct::StarController> StarController;
    Ref<Label> TxtDuty;
    Ref<Node> ObjRating;
    Ref<Label> TxtRating;
    Ref<Label> TxtServeView;
    Ref<Node> ObjHintUpgrade;
    Ref<Button> BtnView;
    FIELDS(ImgStaff, TxtName, ObjNotRecruited, ObjPlus, StarController, TxtDuty, ObjRating, TxtRating, TxtServeView,
        ObjHintUpgrade, BtnView)

    std::string StaffName;

    void InitData(const std::string& staffName);
};

} // namespace ct
