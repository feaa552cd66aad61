/*
 * Holds a table's rows as plain pointers and derives its look-ups from them. Singleton makes a
 * table the live one of its class. Merge, OverrideData and AddInData without an argument push this
 * table's rows into the live one; with a source they pull its rows into this table. Where the
 * source fits, they end in Replace, which rebuilds the look-ups, whereas SetData and
 * CloneInstanceData leave that to the caller.
 */
#include "config/table/table_core.h"

#include "engine/base/run_static.h"
#include "framework/sheets/table_class.h"
#include "platform/log.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace ct {
namespace {

struct RowKeyHash {
    size_t operator()(const RowKey& key) const
    {
        return std::hash<std::string_view>{}(key.text) ^ static_cast<size_t>(key.number);
    }
};

/// Readers keep plain pointers to rows across a change of city, so a row that was ever in a table stays.
void KeepForever(const std::shared_ptr<const void>& row)
{
    static std::unordered_set<std::shared_ptr<const void>> rows;
    rows.insert(row);
}

} // namespace

/// Owns the tables that were made live, and forgets them when the run ends.
struct LiveTables {
    std::vector<std::shared_ptr<TableCore>> tables;

    ~LiveTables()
    {
        // Runs before the vector lets go of its tables, so SetLive is called on objects that still
        // exist.
        for (const auto& table : tables)
            table->SetLive(false);
    }
};

static RunStatic<LiveTables> liveTables;

struct RowLookup::Entries {
    std::unordered_map<RowKey, std::vector<const void*>, RowKeyHash> rowsByKey;
    std::vector<const void*> firstRows;
};

RowLookup::RowLookup(TableCore* table, KeyOf keyOf, Kind kind)
    : table(*table)
    , keyOf(keyOf)
    , kind(kind)
    , entries(std::make_unique<Entries>())
{
    // The look-up is a member of the table and enters itself here. A table has room for one index
    // but for any number of groups.
    if (kind == Kind::Group)
        table->groups.push_back(this);
    else
        table->index = this;
}

RowLookup::~RowLookup() = default;

// Starts afresh from the table's rows, which ends the spans handed out before. In an index, a
// repeated key is logged but its row is stored behind the first: keys 7, 8, 7 give two first rows,
// and key 7 holds two rows.
void RowLookup::Build()
{
    *entries = {};
    for (const void* row : table.rows) {
        const RowKey key = keyOf(row);
        std::vector<const void*>& sameKey = entries->rowsByKey[key];
        if (sameKey.empty())
            entries->firstRows.push_back(row);
        else if (kind != Kind::Group)
            Log::Error("Duplicated Value {}", kind == Kind::UniqueText ? key.text : std::to_string(key.number));
        sameKey.push_back(row);
    }
}

RowLookup::Rows RowLookup::RowsOf(RowKey key) const
{
    // Uses find, not the subscript operator, so asking for an unknown key adds no entry.
    const auto found = entries->rowsByKey.find(key);
    return found == entries->rowsByKey.end() ? Rows() : Rows(found->second);
}

RowLookup::Rows RowLookup::FirstRows() const
{
    return entries->firstRows;
}

TableCore::TableCore() = default;
TableCore::~TableCore() = default;

const std::string& TableCore::TableName() const
{
    return TableClass::Of(*this).Name;
}

BaseConfigPtr TableCore::CreateEmpty() const
{
    return TableClass::Of(*this).Create({});
}

bool TableCore::SetData(std::span<const RowObject> newRows)
{
    // Checked before anything is cleared, so a single row of another type leaves the old rows in
    // place. Entries without a value are passed over, here and below.
    if (std::ranges::any_of(newRows, [&](const RowObject& row) { return row.Value && *row.Type != DataType(); }))
        return false;
    rows.clear();
    for (const RowObject& row : newRows) {
        if (row.Value) {
            KeepForever(row.Value);
            rows.push_back(row.Value.get());
        }
    }
    return true;
}

void TableCore::Singleton()
{
    if (Live())
        Log::Info("Override singleton!!!!!!!!");
    // Requires a table that a shared_ptr already owns. A table that is overridden stays in the
    // list and so lives on until the run ends.
    liveTables->tables.push_back(std::static_pointer_cast<TableCore>(shared_from_this()));
    SetLive(true);
}

void TableCore::Merge()
{
    if (TableCore* live = Live())
        live->Merge(this);
}

void TableCore::OverrideData()
{
    if (TableCore* live = Live())
        live->OverrideData(this);
}

void TableCore::AddInData()
{
    if (TableCore* live = Live())
        live->AddInData(this);
}

// Copies the pointers, not the rows. The look-ups answer from the earlier rows until both Build
// methods are called.
void TableCore::CloneInstanceData()
{
    if (const TableCore* live = Live())
        rows = live->rows;
}

void TableCore::Merge(const BaseConfig* source)
{
    Combine(source, Keep::Last);
}

void TableCore::AddInData(const BaseConfig* source)
{
    Combine(source, Keep::First);
}

void TableCore::OverrideData(const BaseConfig* source)
{
    if (const TableCore* other = OfSameClass(source))
        Replace(other->rows);
}

void TableCore::BuildIndexers()
{
    if (index)
        index->Build();
}

void TableCore::BuildGroups()
{
    for (RowLookup* group : groups)
        group->Build();
}

// Compares the exact class, not the row type: ConfigSingleParams and ConfigSingleParamsTier share
// their rows' type but cannot be combined. Null gives null.
const TableCore* TableCore::OfSameClass(const BaseConfig* source) const
{
    return source && typeid(*source) == typeid(*this) ? static_cast<const TableCore*>(source) : nullptr;
}

// Joins this table's rows with those of the source, in that order. With keys A, B here and B, C in
// the source, the result is A, B, C either way; Keep::Last takes the source's B, Keep::First this
// table's.
void TableCore::Combine(const BaseConfig* source, Keep keep)
{
    const TableCore* other = OfSameClass(source);
    if (!other)
        return;

    std::vector<const void*> combined;
    std::unordered_set<const void*> seen;
    std::unordered_map<RowKey, size_t, RowKeyHash> placeOfKey;
    for (const RowLookup::Rows part : {UntypedRows(), other->UntypedRows()}) {
        for (const void* row : part) {
            // A row that both tables point to counts once. In a table without an index, this alone
            // prevents doubles.
            if (!seen.insert(row).second)
                continue;
            // A new key is given the next free place, a known key returns the place of its earlier
            // row. Without an index, each row counts as new.
            const size_t place
                = index ? placeOfKey.try_emplace(index->keyOf(row), combined.size()).first->second : combined.size();
            if (place == combined.size())
                combined.push_back(row);
            else if (keep == Keep::Last)
                combined[place] = row;
        }
    }
    Replace(std::move(combined));
}

// Takes the rows by value, so a table can be given its own rows without losing them.
void TableCore::Replace(std::vector<const void*> newRows)
{
    rows = std::move(newRows);
    BuildIndexers();
    BuildGroups();
}

} // namespace ct
