#pragma once

#include "framework/base_config.h"

#include <string_view>
#include <vector>

/// Makes design tables from sheets. A sheet's first line names the table's class. None of these makes a table live.
namespace ct::Tables {

/// The folder that holds a sheet for every table class.
inline constexpr std::string_view kBaseFolder = "tables/base/";

/// A new table for each sheet in that folder of the assets and below it, in the order of their paths.
std::vector<BaseConfigPtr> LoadFolder(std::string_view folder);

/// A sheet that is missing, has no valid header or names no table class is a fault, and gives null.
BaseConfigPtr Load(const std::string& asset);
BaseConfigPtr Parse(std::string_view sheetText);

/// The first table of a class in a list, or null.
template <class Table>
const Table* FindIn(const std::vector<BaseConfigPtr>& tables)
{
    for (const BaseConfigPtr& table : tables) {
        if (const auto* found = dynamic_cast<const Table*>(table.get()))
            return found;
    }
    return nullptr;
}

} // namespace ct::Tables
