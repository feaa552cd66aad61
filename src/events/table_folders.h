#pragma once

#include "framework/base_config.h"

#include <optional>
#include <vector>

namespace ct {

/// The sheets of some folders of the assets, as a template names them. They are read when first asked for.
class TableFolders {
public:
    std::vector<std::string> Folders;

    const std::vector<BaseConfigPtr>& Tables() const;
    /// Each replaces the rows of the live table of its class, for the rest of the run.
    void OverrideData() const;

    /// The one that would win an override; null if there is none.
    template <class Table>
    const Table* Find() const
    {
        const Table* found = nullptr;
        for (const BaseConfigPtr& table : Tables()) {
            if (const auto* match = dynamic_cast<const Table*>(table.get()))
                found = match;
        }
        return found;
    }

private:
    mutable std::optional<std::vector<BaseConfigPtr>> tables;
};

bool FromText(std::string_view text, TableFolders& folders);

} // namespace ct
