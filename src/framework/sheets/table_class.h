#pragma once

#include "framework/sheets/row_class.h"

namespace ct {

/// A table class as the loader knows it.
struct TableClass {
    std::string Name;
    const std::type_info* Type;
    RowClass Row;

    /// A table with these rows and its look-ups built.
    BaseConfigPtr (*Create)(std::span<const RowObject> rows);

    static const std::vector<TableClass>& All();
    static const TableClass* Find(std::string_view name);
    static const TableClass& Of(const BaseConfig& table);
    static bool Register(TableClass tableClass);
};

} // namespace ct
