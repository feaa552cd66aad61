/*
 * Turns sheet text into tables in two steps: Read finds the class that the header names and makes
 * the rows, then Build has that class create a table from them. Load keeps what Read gave for each
 * asset, while Parse reads its text anew. LoadFolder leaves out the sheets that give null.
 */
#include "framework/sheets/table_loader.h"

#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "framework/sheets/csv_query.h"
#include "framework/sheets/table_class.h"

#include <map>

namespace ct::Tables {
namespace {

struct Sheet {
    const TableClass* tableClass;
    std::vector<RowObject> rows;
};

std::optional<Sheet> Read(std::string_view text, std::string_view source)
{
    CSVQuery query = CSVQuery::FromHeaderDataString(text);
    const TableClass* tableClass = TableClass::Find(query.Name);
    if (!query.IsValid || !tableClass) {
        Faults::Report("{} is not the sheet of a table", source);
        return std::nullopt;
    }
    query.LoadString(text);
    // Drops rows of a single empty cell, such as a blank line gives, before they become row
    // objects.
    std::erase(*query.Rows, CSVQuery::Cells{""});
    return Sheet{tableClass, query.DeserializeRows(tableClass->Row)};
}

/// Rows are never freed, so each sheet is read once however often the game restarts or changes city.
const std::optional<Sheet>& ReadOnce(const std::string& asset)
{
    static std::map<std::pair<int, std::string>, std::optional<Sheet>> sheets;
    // A new asset revision makes a new key, so the sheet is read again. Adding to a map leaves
    // references to its other entries valid, which the returned reference needs.
    std::optional<Sheet>& sheet = sheets[{Assets::Revision(), asset}];
    // A failed read stays empty, so the next call tries, and reports, again.
    if (!sheet)
        sheet = Read(Assets::ReadText(asset).value_or(""), asset);
    return sheet;
}

BaseConfigPtr Build(const std::optional<Sheet>& sheet)
{
    return sheet ? sheet->tableClass->Create(sheet->rows) : nullptr;
}

} // namespace

BaseConfigPtr Parse(std::string_view sheetText)
{
    return Build(Read(sheetText, "a text"));
}

BaseConfigPtr Load(const std::string& asset)
{
    BaseConfigPtr table = Build(ReadOnce(asset));
    if (table)
        table->DataSource = asset;
    return table;
}

std::vector<BaseConfigPtr> LoadFolder(std::string_view folder)
{
    std::vector<BaseConfigPtr> tables;
    for (const std::string& asset :
        Assets::List(fmt::format("{}{}", folder, folder.ends_with('/') ? "" : "/"), ".tsv")) {
        if (BaseConfigPtr table = Load(asset))
            tables.push_back(std::move(table));
    }
    return tables;
}

} // namespace ct::Tables
