/*
 * Defines two tables of named values that share a row type and a base, and a third for remote
 * values. Each final struct passes itself on as Self, so it gets an Instance of its own and the
 * two parameter tables stay apart although their rows look alike.
 */
#pragma once

#include "config/table/config_table.h"

namespace ct {

/// A named figure or text.
struct SingleParamRow {
    std::string Type;
    int32_t ValueInt = 0;
    std::string ValueString;
    FIELDS(Type, ValueInt, ValueString)
};

template <class Self>
struct SingleParamTable : ConfigTable<Self, SingleParamRow> {
    // Written out in full because Index and Row belong to a base that depends on Self, and a
    // template does not search such a base for plain names.
    RowIndex<SingleParamRow, &SingleParamRow::Type> Index_Type{this};
};

using ConfigSingleParamsLibData = SingleParamRow;
struct ConfigSingleParams final : SingleParamTable<ConfigSingleParams> { };

using ConfigSingleParamsTierLibData = SingleParamRow;
struct ConfigSingleParamsTier final : SingleParamTable<ConfigSingleParamsTier> { };

/// The default and the update rule of each remote value.
struct RemoteConfigDefaultValueLibData {
    std::string RemoteKey;
    int32_t ValueInt = 0;
    std::string ValueString;
    std::string Control;
    FIELDS(RemoteKey, ValueInt, ValueString, Control)
};

struct RemoteConfigDefaultValue final : ConfigTable<RemoteConfigDefaultValue, RemoteConfigDefaultValueLibData> {
    Index<&Row::RemoteKey> Index_RemoteKey{this};
};

} // namespace ct
