/*
 * Looks tuning figures up by key in the config tables, where the accessors generated in the header
 * end up. The key lists come from the same macros as those accessors, so the two cannot drift
 * apart.
 */
#include "core/hub/main_single_params.h"

#include "config/param_tables.h"
#include "platform/log.h"

namespace ct {
namespace {

template <class Table>
const SingleParamRow& RowOf(std::string_view key)
{
    // Static because a reference to it is returned; each table type has its own.
    static const SingleParamRow neutral;
    const SingleParamRow* row = Table::Instance->Index_Type.Find(key);
    if (!row)
        Log::Error("{} has no key {}", Table::Instance->TableName(), key);
    return row ? *row : neutral;
}

} // namespace

int32_t MainSingleParams::Int(std::string_view key)
{
    return RowOf<ConfigSingleParams>(key).ValueInt;
}

std::string MainSingleParams::Text(std::string_view key)
{
    return RowOf<ConfigSingleParams>(key).ValueString;
}

// Each key becomes a quoted name with a comma after it, as in "MaxEnergy", so two lists can follow
// each other in one initializer.
#define CT_TUNING_KEY(key) #key,

std::vector<std::string_view> MainSingleParams::Keys()
{
    return {CT_TUNING_INTS(CT_TUNING_KEY) CT_TUNING_TEXTS(CT_TUNING_KEY)};
}

std::vector<std::string_view> MainSingleParamsTier::Keys()
{
    return {CT_TUNING_TIER_INTS(CT_TUNING_KEY)};
}

#undef CT_TUNING_KEY

int32_t MainSingleParamsTier::Int(std::string_view key)
{
    return RowOf<ConfigSingleParamsTier>(key).ValueInt;
}

} // namespace ct
