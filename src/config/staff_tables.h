/*
 * Describes staff and their outfits, with the facts that change by star kept apart from those that
 * do not. StaffName joins the tables: StaffConfigs holds one row for a member, while the level,
 * property and dish tables hold several, found through their groups. Outfits follow the same
 * pattern, with SkinName joining SkinStaffConfigs to SkinStaffProperties. No look-up combines a
 * name with a star, so a reader takes the member's span and picks the row by its star.
 */
#pragma once

#include "config/table/config_table.h"

namespace ct {

/// Who can be hired.
struct StaffConfigsLibData {
    std::string StaffName;
    std::string ResourceGroupStaff;
    std::string Description;
    std::string LocalizedDuty;
    std::string StaffType;
    std::vector<std::string> ServesType;
    std::vector<std::string> ServesViews;
    std::string ResourceGroupRecruit;
    std::string ResourceNameRecruit;
    std::string ResourceValueRecruit;
    float MovingSpeed = 0;
    std::string Gender;
    std::string ResourceGroupDrop;
    std::string ResourceNameDrop;
    int32_t DistractedPercent = 0;
    int32_t DistractedTimeDelay = 0;
    int32_t MaxDropItemPerDay = 0;
    std::string SkeletonNameBack;
    std::string RarityType;
    FIELDS(StaffName, ResourceGroupStaff, Description, LocalizedDuty, StaffType, ServesType, ServesViews,
        ResourceGroupRecruit, ResourceNameRecruit, ResourceValueRecruit, MovingSpeed, Gender, ResourceGroupDrop,
        ResourceNameDrop, DistractedPercent, DistractedTimeDelay, MaxDropItemPerDay, SkeletonNameBack, RarityType)
};

struct StaffConfigs final : ConfigTable<StaffConfigs, StaffConfigsLibData> {
    // StaffName must be unique here; a repeated name is logged, and Find keeps to the first row.
    Index<&Row::StaffName> Index_StaffName{this};
    // Gives the members of one type in table order.
    Group<&Row::StaffType> Group_StaffType{this};
};

/// A member at a star, from 0. Tier and price are those of leaving the star; star 0's conditions also hold for hiring.
struct StaffLevelConfigsLibData {
    int32_t Dummy = 0;
    std::string StaffName;
    int32_t Star = 0;
    std::string RequiredTier;
    std::string RequiredFacilityType;
    int32_t RequiredFacilitySlot = 0;
    int32_t RequiredFacilityStar = 0;
    std::string RequiredResourceGroup;
    std::string RequiredResourceName;
    std::string RequiredResourceValue;
    int32_t ServiceRating = 0;
    FIELDS(Dummy, StaffName, Star, RequiredTier, RequiredFacilityType, RequiredFacilitySlot, RequiredFacilityStar,
        RequiredResourceGroup, RequiredResourceName, RequiredResourceValue, ServiceRating)
};

struct StaffLevelConfigs final : ConfigTable<StaffLevelConfigs, StaffLevelConfigsLibData> {
    // The position in the span equals Star only if the sheet lists the stars in order from 0, so
    // compare Star itself. Without an index, merging appends: a member with stars 0, 1 and 2 who
    // gets a newly read row for star 1 ends up with four rows, the old star 1 before the new one.
    Group<&Row::StaffName> Group_StaffName{this};
};

/// All that a member can do at a star; stars do not add up.
struct StaffPropertiesLibData {
    int32_t Dummy = 0;
    std::string StaffName;
    int32_t Star = 0;
    std::string Properties;
    int32_t Param1 = 0; // percent
    int32_t Param2 = 0; // a skill's chance
    int32_t Param3 = 0; // a skill's seconds
    FIELDS(Dummy, StaffName, Star, Properties, Param1, Param2, Param3)
};

struct StaffProperties final : ConfigTable<StaffProperties, StaffPropertiesLibData> {
    // Mixes all stars and all properties of the member, so filter by Star before using a row;
    // adding up the whole span would count lower stars as well.
    Group<&Row::StaffName> Group_StaffName{this};
    // Cuts the same rows the other way: everyone who has the property, at every star where it is
    // listed. One member can therefore appear several times.
    Group<&Row::Properties> Group_Properties{this};
};

/// The dish that a member brings at a star.
struct StaffUnlockReceiptsLibData {
    int32_t DummyIndex = 0;
    std::string StaffName;
    int32_t StaffLevel = 0;
    std::string DishName;
    FIELDS(DummyIndex, StaffName, StaffLevel, DishName)
};

struct StaffUnlockReceipts final : ConfigTable<StaffUnlockReceipts, StaffUnlockReceiptsLibData> {
    // A member may bring several dishes, so this is a span; StaffLevel has to be compared by the
    // reader.
    Group<&Row::StaffName> Group_StaffName{this};
};

/// Outfits.
struct SkinStaffConfigsLibData {
    int32_t Dummy = 0;
    std::string SkinName;
    std::string ResourceGroupSkin;
    std::string Description;
    std::string StaffName;
    std::string ResourceGroupEarn;
    std::string ResourceNameEarn;
    int32_t ResourceValueEarn = 0;
    std::string SkinFragmentItem;
    int32_t SkinUnlockAmount = 0;
    std::string ResourceGroupCost;
    std::string ResourceNameCost;
    std::string ResourceValueCost;
    std::string SkeletonSkinNameFront;
    std::string SkeletonSkinNameBack;
    std::string SpriteSkin;
    std::string EventNameGroup;
    FIELDS(Dummy, SkinName, ResourceGroupSkin, Description, StaffName, ResourceGroupEarn, ResourceNameEarn,
        ResourceValueEarn, SkinFragmentItem, SkinUnlockAmount, ResourceGroupCost, ResourceNameCost, ResourceValueCost,
        SkeletonSkinNameFront, SkeletonSkinNameBack, SpriteSkin, EventNameGroup)
};

struct SkinStaffConfigs final : ConfigTable<SkinStaffConfigs, SkinStaffConfigsLibData> {
    // The one unique name of an outfit. Merging replaces by SkinName, even if the incoming row
    // carries another Dummy.
    Index<&Row::SkinName> Index_SkinName{this};
    // Lists the outfits made for one member, in table order; a member without outfits gets an
    // empty span.
    Group<&Row::StaffName> Group_StaffName{this};
    Group<&Row::EventNameGroup> Group_EventNameGroup{this};
};

/// What an outfit gives while it is worn.
struct SkinStaffPropertiesLibData {
    int32_t Dummy = 0;
    std::string SkinName;
    std::string Properties;
    int32_t Param1 = 0;
    FIELDS(Dummy, SkinName, Properties, Param1)
};

struct SkinStaffProperties final : ConfigTable<SkinStaffProperties, SkinStaffPropertiesLibData> {
    // One outfit can have several rows, one for each property it gives. There is no star here, so
    // the whole span applies.
    Group<&Row::SkinName> Group_SkinName{this};
    // Finds the outfits that give a property; whether one is being worn is not known to the table.
    Group<&Row::Properties> Group_Properties{this};
};

} // namespace ct
