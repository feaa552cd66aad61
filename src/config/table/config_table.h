#pragma once

#include "config/table/table_core.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

namespace ct {

/// Rows in table order. The rows stay valid for ever; the span only until its table is next changed.
template <class Row>
using RowSpan = std::span<const Row* const>;

template <class Row>
RowSpan<Row> AsRows(RowLookup::Rows rows)
{
    return {reinterpret_cast<const Row* const*>(rows.data()), rows.size()};
}

/// A look-up by the field `Field`. A text key may also be given as the enumeration member of that name.
template <class Row, auto Field>
class FieldLookup : public RowLookup {
protected:
    static constexpr bool kByNumber = std::is_same_v<decltype(Row().*Field), int32_t&&>;

public:
    using Key = std::conditional_t<kByNumber, int32_t, std::string_view>;

    bool Contains(Key key) const { return !RowsOf(key).empty(); }
    bool Contains(NamedEnum auto member) const { return Contains(ToString(member)); }

    /// The number of distinct keys.
    int32_t Count() const { return static_cast<int32_t>(FirstRows().size()); }

    /// In the order of their first rows.
    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        for (const Row* row : AsRows<Row>(FirstRows()))
            keys.push_back(row->*Field);
        return keys;
    }

protected:
    FieldLookup(TableCore* table, Kind kind)
        : RowLookup(table, [](const void* row) { return RowKey(static_cast<const Row*>(row)->*Field); }, kind)
    {
    }
};

/// One row a key; of rows that repeat a key, the first.
template <class Row, auto Field>
class RowIndex : public FieldLookup<Row, Field> {
    using Base = FieldLookup<Row, Field>;

public:
    explicit RowIndex(TableCore* table)
        : Base(table, Base::kByNumber ? Base::Kind::UniqueNumber : Base::Kind::UniqueText)
    {
    }

    /// Null when no row has the key.
    const Row* Find(Base::Key key) const
    {
        const RowLookup::Rows rows = this->RowsOf(key);
        return rows.empty() ? nullptr : static_cast<const Row*>(rows.front());
    }
    const Row* Find(NamedEnum auto member) const { return Find(ToString(member)); }

    RowSpan<Row> Values() const { return AsRows<Row>(this->FirstRows()); }
};

/// All the rows of a key.
template <class Row, auto Field>
class RowGroups : public FieldLookup<Row, Field> {
    using Base = FieldLookup<Row, Field>;

public:
    explicit RowGroups(TableCore* table)
        : Base(table, Base::Kind::Group)
    {
    }

    /// Empty when no row has the key.
    RowSpan<Row> Find(Base::Key key) const { return AsRows<Row>(this->RowsOf(key)); }
    RowSpan<Row> Find(NamedEnum auto member) const { return Find(ToString(member)); }
};

/// A design table. A class derives from this, declares its index and groups, and is registered in its family's .cpp.
template <class Self, class RowType>
class ConfigTable : public TableCore {
public:
    using Row = RowType;

    /// The live table: empty until the base tables are loaded, and again when the run ends.
    static inline Ref<Self> Instance;

    RowSpan<Row> dataArray() const { return AsRows<Row>(UntypedRows()); }
    const std::type_info& DataType() const final { return typeid(Row); }

    template <class Predicate>
    std::vector<const Row*> Query(Predicate holds) const
    {
        std::vector<const Row*> found;
        for (const Row* row : dataArray()) {
            if (holds(*row))
                found.push_back(row);
        }
        return found;
    }

protected:
    template <auto Field>
    using Index = RowIndex<Row, Field>;
    template <auto Field>
    using Group = RowGroups<Row, Field>;

private:
    TableCore* Live() const final { return Instance.Get(); }
    void SetLive(bool live) final { Instance = live ? static_cast<Self*>(this) : nullptr; }
};

} // namespace ct
