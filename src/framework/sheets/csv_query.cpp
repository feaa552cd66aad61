/*
 * Parses a tab-separated sheet and writes its cells into row objects by field name. The header has
 * to be parsed before the rows, since it sets the columns and the StartLine from which LoadString
 * reads. Once Rows is set, further loads return at once, so other text needs a new query.
 */
#include "framework/sheets/csv_query.h"

#include "engine/assets/assets.h"
#include "engine/base/fault.h"
#include "platform/log.h"

#include <algorithm>
#include <unordered_set>

namespace ct {

CSVQuery::CSVQuery(std::string asset)
    : Asset(std::move(asset))
{
    ParseHeader();
}

CSVQuery CSVQuery::FromHeaderDataString(std::string_view text)
{
    CSVQuery query;
    query.ParseHeaderString(text);
    return query;
}

std::string CSVQuery::ReadAsset() const
{
    auto text = Assets::ReadText(Asset);
    if (!text)
        throw FaultError(fmt::format("cannot read the sheet {}", Asset));
    return std::move(*text);
}

std::vector<std::string_view> CSVQuery::Lines(std::string_view text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    // The lines are views, so the text must outlive them. Blank lines are kept, but a final line
    // break adds none: "a", a blank line and "b" give three entries.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, text.find_first_of("\r\n")));
        text.remove_prefix(lines.back().size());
        if (!text.empty())
            text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

void CSVQuery::ParseHeader()
{
    ParseHeaderString(ReadAsset());
}

void CSVQuery::ParseHeaderString(std::string_view text)
{
    Name.clear();
    Headers.clear();
    IsValid = false;
    StartLine = 0;

    const std::vector<std::string_view> lines = Lines(text);
    // An index past the end reads as an empty line, so a sheet that is cut short fails the checks
    // below instead of reading out of range.
    const auto line = [&](int32_t index) { return index < std::ssize(lines) ? lines[index] : std::string_view(); };
    while (line(StartLine).starts_with("//"))
        ++StartLine;
    if (line(StartLine).empty())
        return;
    Name = Split(line(StartLine++), '\t').front();
    if (line(StartLine).empty() || line(StartLine + 1).empty())
        return;

    const Cells names = Split(line(StartLine), '\t');
    const Cells types = Split(line(StartLine + 1), '\t');
    // Names and types are paired by position, so unequal counts leave the query invalid and
    // without headers.
    if (names.size() != types.size())
        return;
    for (size_t column = 0; column < names.size(); ++column) {
        // A type cell such as "int|x" gives the type "int" and the extra "x". An empty type means
        // "string".
        const Cells parts = Split(types[column], '|');
        Headers.push_back({names[column], parts[0].empty() ? "string" : parts[0], parts.size() > 1 ? parts[1] : ""});
    }
    IsValid = true;
    // With one comment line, the sheet's name is at index 1, the field names at 2, the types at 3
    // and the first row at 4.
    StartLine += 2;
}

void CSVQuery::Load()
{
    if (!Rows)
        LoadString(ReadAsset());
}

void CSVQuery::LoadString(std::string_view text)
{
    if (Rows)
        return;
    Rows.emplace();
    const std::vector<std::string_view> lines = Lines(text);
    std::unordered_set<std::string_view> firstCells;
    for (size_t index = StartLine; index < lines.size(); ++index) {
        // The first cell acts as the row's key; without a tab it is the whole line. Of rows keyed
        // 1, 2, 1 the third is dropped.
        if (firstCells.insert(lines[index].substr(0, lines[index].find('\t'))).second)
            Rows->push_back(Split(lines[index], '\t'));
    }
}

std::vector<RowObject> CSVQuery::DeserializeRows(const RowClass& rowClass)
{
    Load();
    std::vector<RowObject> rows;
    for (const Cells& cells : *Rows)
        rows.push_back(DeserializeRow(cells, rowClass));
    return rows;
}

std::vector<RowObject> CSVQuery::DeserializeRowsString(const RowClass& rowClass, std::string_view text)
{
    LoadString(text);
    std::vector<RowObject> rows;
    for (const Cells& cells : *Rows) {
        if (cells.size() == Headers.size())
            rows.push_back(DeserializeRow(cells, rowClass));
        else
            Log::Error("Deserialize invalid format row ... ");
    }
    return rows;
}

RowObject CSVQuery::DeserializeRow(const Cells& cells, const RowClass& rowClass) const
{
    std::shared_ptr<void> row = rowClass.Create();
    Fill(row.get(), cells, rowClass, true);
    // The pointer is untyped, so the row's type travels with it.
    return {rowClass.Type, std::move(row)};
}

void CSVQuery::Fill(void* row, const Cells& cells, const RowClass& rowClass, bool unquote) const
{
    for (size_t column = 0; column < std::min(cells.size(), Headers.size()); ++column) {
        const Header& header = Headers[column];
        const std::string& cell = cells[column];
        // Quoting is undone only where the column's type contains "string"; other cells reach
        // Store as written.
        if (unquote && Contains(cell, "\"") && Contains(header.Type, "string"))
            rowClass.Store(row, header.Name, DataUtil::RemoveDoubleQuote(DataUtil::RemoveQuote(cell)));
        else
            rowClass.Store(row, header.Name, cell);
    }
}

} // namespace ct
