#pragma once

#include "framework/base_config.h"

#include <string_view>
#include <vector>

namespace ct {

class TableCore;

/// The value of a key field. A text points into its row, which is never freed.
struct RowKey {
    RowKey(std::string_view value)
        : text(value)
    {
    }
    RowKey(int32_t value)
        : number(value)
    {
    }
    bool operator==(const RowKey&) const = default;

    std::string_view text;
    int32_t number = 0;
};

/// The rows of a table by one field: what an index and a group have in common.
class RowLookup {
public:
    using Rows = std::span<const void* const>;
    using KeyOf = RowKey (*)(const void* row);
    enum class Kind { UniqueText, UniqueNumber, Group };

    RowLookup(TableCore* table, KeyOf keyOf, Kind kind);
    RowLookup(const RowLookup&) = delete;
    ~RowLookup();

    void Build();

protected:
    Rows RowsOf(RowKey key) const;
    Rows FirstRows() const;

private:
    friend class TableCore;
    struct Entries;

    const TableCore& table;
    KeyOf keyOf;
    Kind kind;
    std::unique_ptr<Entries> entries;
};

/// All that design tables do, free of the row type so that it is compiled once.
class TableCore : public BaseConfig {
public:
    ~TableCore() override;

    const std::string& TableName() const final;
    size_t RowCount() const final { return rows.size(); }
    BaseConfigPtr CreateEmpty() const final;
    bool SetData(std::span<const RowObject> newRows) final;
    void Singleton() final;
    void Merge() final;
    void OverrideData() final;
    void AddInData() final;
    void CloneInstanceData() final;

    /// The source's row wins for a key that both have. Without an index, rows not yet held are appended.
    void Merge(const BaseConfig* source);
    /// The same, but this table's row wins.
    void AddInData(const BaseConfig* source);
    void OverrideData(const BaseConfig* source);

    void BuildIndexers();
    void BuildGroups();

    /// Rows stay in the order of their sheet.
    void Sort() { }

protected:
    TableCore();
    RowLookup::Rows UntypedRows() const { return rows; }

private:
    friend class RowLookup;
    friend struct LiveTables;
    enum class Keep { First, Last };

    virtual TableCore* Live() const = 0;
    virtual void SetLive(bool live) = 0;

    const TableCore* OfSameClass(const BaseConfig* source) const;
    void Combine(const BaseConfig* source, Keep keep);
    void Replace(std::vector<const void*> newRows);

    std::vector<const void*> rows;
    RowLookup* index = nullptr;
    std::vector<RowLookup*> groups;
};

} // namespace ct
