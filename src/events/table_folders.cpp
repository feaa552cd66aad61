/*
 * Loads the tables of the named folders once, on first use, and applies them to the live tables in
 * folder order, so that the later of two tables of one class wins.
 */
#include "events/table_folders.h"

#include "engine/assets/assets.h"
#include "engine/templates/from_text.h"
#include "framework/sheets/table_loader.h"

namespace ct {

const std::vector<BaseConfigPtr>& TableFolders::Tables() const
{
    // Changing Folders after the first load has no effect on the tables already held.
    if (!tables) {
        tables.emplace();
        for (const std::string& folder : Folders)
            std::ranges::move(Tables::LoadFolder(folder), std::back_inserter(*tables));
    }
    return *tables;
}

void TableFolders::OverrideData() const
{
    for (const BaseConfigPtr& table : Tables())
        table->OverrideData();
}

bool FromText(std::string_view text, TableFolders& folders)
{
    folders.Folders = ListItems(text);
    return std::ranges::none_of(
        folders.Folders, [](const std::string& folder) { return Assets::List(folder).empty(); });
}

} // namespace ct
