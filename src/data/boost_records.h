#pragma once

#include "data/record.h"

namespace ct {

struct BoostDetailData : Record<BoostDetailData> {
    std::string BoostType;
    Masked<int64_t> LastBoostTimestamp; ///< 0 until it is first used.
    FIELDS(BoostType, LastBoostTimestamp)
};

struct BoostGeneralData : Record<BoostGeneralData> {
    std::string BoostType;
    Masked<bool> IsAutoPlay;
    FIELDS(BoostType, IsAutoPlay)
};

/// No longer filled, but part of every save.
struct BoostAdsHistory : Record<BoostAdsHistory> {
    MaskedList<int64_t> WatchAdsTimestampList;
    FIELDS(WatchAdsTimestampList)
};

using BoostActiveSkill = BoostAdsHistory;
using BoostTip = BoostAdsHistory;
using BoostCustomers = BoostAdsHistory;
using BoostNoDistraction = BoostAdsHistory;
using BoostCookingTime = BoostAdsHistory;

struct BoostCampaign : Record<BoostCampaign> {
    RecordMap<BoostDetailData> BoostDetailDict; ///< By boost and kind of map, such as "BoostTip_GamePlay".
    RecordMap<BoostGeneralData> BoostGeneralDict; ///< By BoostType name.
    ct::BoostActiveSkill BoostActiveSkill;
    ct::BoostTip BoostTip;
    ct::BoostCustomers BoostCustomers;
    ct::BoostNoDistraction BoostNoDistraction;
    ct::BoostCookingTime BoostCookingTime;
    FIELDS(BoostDetailDict, BoostGeneralDict, BoostActiveSkill, BoostTip, BoostCustomers, BoostNoDistraction,
        BoostCookingTime)
};

} // namespace ct
