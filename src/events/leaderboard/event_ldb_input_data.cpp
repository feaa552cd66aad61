/*
 * Looks up event parameters by name, the first matching row winning.
 */
#include "events/leaderboard/event_ldb_input_data.h"

#include <algorithm>

namespace ct {

const EventParamRow* EventLDBTables::FindParam(std::string_view param) const
{
    const auto row = std::ranges::find(Params, param, &EventParamRow::Param);
    return row == Params.end() ? nullptr : *row;
}

int32_t EventLDBTables::Int(std::string_view param, int32_t fallback) const
{
    const EventParamRow* row = FindParam(param);
    // The fallback stands in for a missing row only: a row that holds 0 gives 0, not the fallback.
    return row ? row->ValueInt : fallback;
}

std::string EventLDBTables::Text(std::string_view param, std::string_view fallback) const
{
    const EventParamRow* row = FindParam(param);
    return row ? row->ValueString : std::string(fallback);
}

} // namespace ct
