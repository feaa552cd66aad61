/*
 * Small value records built with the same Record and FIELDS tools as the saved ones. The two
 * aliases are the very types that they stand for, so no overload can tell them apart.
 */
#pragma once

#include "data/boost_records.h"
#include "data/leaderboard_records.h"

namespace ct {

// Records of the same families that are no part of the saved document.

using BoosterActiveSkill = BoostAdsHistory;
using EventLDBFakeMilestoneData = EventLDBMilestoneData;

struct AttributeTreeFlavor : Record<AttributeTreeFlavor> {
    Masked<int32_t> RefreshTimestamp = 180;
    Masked<int32_t> QuantityOfFlavorsCollected = 10;
    FIELDS(RefreshTimestamp, QuantityOfFlavorsCollected)
};

struct BoosterCampaign : Record<BoosterCampaign> {
    // The prefix is needed because the member has the name of its type and would otherwise hide it
    // here.
    ct::BoosterActiveSkill BoosterActiveSkill;
    FIELDS(BoosterActiveSkill)
};

struct EventLDBData : Record<EventLDBData> {
    RecordMap<UserResource> EventLDBDataDict;
    FIELDS(EventLDBDataDict)
};

struct UserDataShort : Record<UserDataShort> {
    Masked<int64_t> FacilityRating;
    Masked<int64_t> ServiceRating;
    Masked<int64_t> MenuRating;
    Masked<int64_t> Cash;
    Masked<int64_t> Diamond;
    FIELDS(FacilityRating, ServiceRating, MenuRating, Cash, Diamond)
};

} // namespace ct
