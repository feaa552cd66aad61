/*
 * Registers a table class under its own name, together with a creator that makes the table, fills
 * it with rows and then builds its look-ups. A created table is not yet the live one; that takes a
 * call of Singleton.
 */
#pragma once

#include "config/table/config_table.h"
#include "framework/sheets/table_class.h"

/// Lets sheets name the table class.
#define REGISTER_TABLE(Table) [[maybe_unused]] static const bool kRegistered##Table = ::ct::RegisterTable<Table>(#Table)

namespace ct {

template <class Table>
bool RegisterTable(const char* name)
{
    const auto create = [](std::span<const RowObject> rows) {
        auto* table = new Table;
        // Owned before it is filled, so an exception on the way still frees the table.
        BaseConfigPtr owner(static_cast<BaseConfig*>(table));
        table->SetData(rows);
        // Has to follow SetData, which leaves the look-ups untouched.
        table->BuildIndexers();
        table->BuildGroups();
        return owner;
    };
    return TableClass::Register({name, &typeid(Table), RowClass::Of<typename Table::Row>(), create});
}

} // namespace ct
