/*
 * Declares the detail panel for a member of staff: its widgets, the cell patterns for its three
 * lists and the member currently shown. InitData has to find someone before the accessors or the
 * section loaders may be used. The surrounding popup reads Member and StaffName to know whom its
 * buttons act on.
 */
#pragma once

#include "common/widgets/stat_line.h"
#include "engine/rig/rig.h"
#include "screens/staff/cell_pool.h"
#include "screens/staff/skins/skin_item_ui.h"
#include "screens/staff/staff_info_cells.h"
#include "screens/staff/staff_member.h"

namespace ct {

/// Everything about one member of staff. Its buttons belong to the popup around it.
class EntityStaffInfo : public Component {
public:
    // The type is written with its namespace because the field has the same name and would hide it
    // inside the class.
    Ref<ct::StarController> StarController;
    Ref<Rig> ImgStaff;
    Ref<Label> TxtStaffName;
    Ref<Label> TextStaffDes;
    Ref<Label> TxtDutyDes;
    Ref<StatLine> ObjRating;
    Ref<Node> ObjRecruit;
    Ref<Image> ImgRecruitPrice;
    Ref<Label> TxtRecruitPrice;
    Ref<Node> ObjTraining;
    Ref<Node> ObjMaxLevel;
    Ref<Image> ImgTrainingResource;
    Ref<Label> TxtTrainingPrice;
    Ref<Label> TxtBookOwner;
    Ref<Node> ObjRequirements;
    Ref<Node> ObjRequireTier;
    Ref<Label> TxtRequireTier;
    Ref<Node> ObjRequireFacility;
    Ref<Label> TxtRequireFacility;
    Ref<ct::StarController> RequireFacilityStar;
    Ref<Node> ObjFire;
    Ref<Node> ObjUpgradeEffect;
    // A pattern for the pool, which clones it beside itself; the pattern is not one of the filled
    // cells.
    Ref<StaffInfoPropertyItem> PropertyItemPrefab;
    Ref<Label> TxtSkinName;
    Ref<SkinItemUI> SkinItemUIPrefab;
    Ref<Node> GroupReceiptUnlocked;
    Ref<StaffUnlockedReceiptItem> StaffUnlockedReceiptItemPrefab;
    FIELDS(StarController, ImgStaff, TxtStaffName, TextStaffDes, TxtDutyDes, ObjRating, ObjRecruit, ImgRecruitPrice,
        TxtRecruitPrice, ObjTraining, ObjMaxLevel, ImgTrainingResource, TxtTrainingPrice, TxtBookOwner, ObjRequirements,
        ObjRequireTier, TxtRequireTier, ObjRequireFacility, TxtRequireFacility, RequireFacilityStar, ObjFire,
        ObjUpgradeEffect, PropertyItemPrefab, TxtSkinName, SkinItemUIPrefab, GroupReceiptUnlocked,
        StaffUnlockedReceiptItemPrefab)

    /// The panel, with all its buttons, stays hidden until it has been given someone whom the tables know.
    void InitData(std::string_view staffName);
    // With no member set, this logs a warning and leaves the panel alone, so a refresh may arrive
    // early.
    void ReloadUI();
    /// The empty name shows the outfit that is worn.
    void LoadUISkin(std::string_view skinName);
    // Call it after ReloadUI: the star it animates is read from the stored member, which keeps the
    // old level until then.
    void CelebrateTraining();

    // Throws std::bad_optional_access when no member is set.
    const StaffMember& Member() const { return member.value(); }
    const std::string& StaffName() const { return Member().Config->StaffName; }

private:
    void LoadHeader();
    void LoadDishes();
    void LoadRecruit();
    void LoadTraining();

    // Replaced as a whole by each InitData, and empty when the name was not found.
    std::optional<StaffMember> member;
    // The pools keep their cells when the member changes, so a shorter list hides the surplus
    // instead of destroying it.
    CellPool<SkinItemUI> skinItemUIs;
    CellPool<StaffUnlockedReceiptItem> cacheReceiptList;
    CellPool<StaffInfoPropertyItem> cachePropertyList;
};

} // namespace ct
