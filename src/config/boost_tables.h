/*
 * Declares the booster tables. Five of them share one name-and-number row and a lookup by name
 * through a common base, while the sixth maps a level to a percentage.
 */
#pragma once

#include "config/table/config_table.h"

namespace ct {

/// A named figure of a booster.
struct BoostParamRow {
    std::string ParamName;
    int32_t ParamValue = 0;
    FIELDS(ParamName, ParamValue)
};

// Self is the concrete table, passed on to ConfigTable so that tables with the same row remain
// distinct types.
template <class Self>
struct BoostParamTable : ConfigTable<Self, BoostParamRow> {
    // The base depends on Self, so its Row is not found unqualified inside this template; the row
    // type is therefore spelled out.
    RowIndex<BoostParamRow, &BoostParamRow::ParamName> Index_ParamName{this};
};

using ConfigBoostCampaignActiveSkillLibData = BoostParamRow;
struct ConfigBoostCampaignActiveSkill final : BoostParamTable<ConfigBoostCampaignActiveSkill> { };

using ConfigBoostCampaignTipLibData = BoostParamRow;
struct ConfigBoostCampaignTip final : BoostParamTable<ConfigBoostCampaignTip> { };

using ConfigBoostCampaignCustomersLibData = BoostParamRow;
struct ConfigBoostCampaignCustomers final : BoostParamTable<ConfigBoostCampaignCustomers> { };

using ConfigBoostCampaignNoDistractionLibData = BoostParamRow;
struct ConfigBoostCampaignNoDistraction final : BoostParamTable<ConfigBoostCampaignNoDistraction> { };

using ConfigBoostCampaignCookingTimeLibData = BoostParamRow;
struct ConfigBoostCampaignCookingTime final : BoostParamTable<ConfigBoostCampaignCookingTime> { };

/// How much more time a diamond buys for each collected level of the shop's ladder.
struct CumulativeTimeBoostBonusConfigLibData {
    int32_t Level = 0;
    // A whole number of percent; fractions cannot be held.
    int32_t TimeBoostBonusPercent = 0;
    FIELDS(Level, TimeBoostBonusPercent)
};

struct CumulativeTimeBoostBonusConfig final
    : ConfigTable<CumulativeTimeBoostBonusConfig, CumulativeTimeBoostBonusConfigLibData> {
    Index<&Row::Level> Index_Level{this};
};

} // namespace ct
