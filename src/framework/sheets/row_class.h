/*
 * Lets a sheet reader create and fill rows without knowing their C++ type. Of packs the type's
 * identity, a maker and a setter into plain pointers; the setter finds the field whose name
 * matches and converts the cell's text to that field's type.
 */
#pragma once

#include "framework/base_config.h"
#include "framework/sheets/data_util.h"

namespace ct {

/// What the sheet reader needs to know of a kind of row.
struct RowClass {
    enum class Outcome { Stored, NoSuchField, NotConverted };

    const std::type_info* Type;
    std::shared_ptr<void> (*Create)();
    Outcome (*Store)(void* row, std::string_view field, std::string_view cell);

    template <HasFields Row>
    static RowClass Of()
    {
        return {&typeid(Row), [] { return std::shared_ptr<void>(std::make_shared<Row>()); }, &StoreIn<Row>};
    }

private:
    // The cast is unchecked, so the row must be one that the same RowClass created.
    template <class Row>
    static Outcome StoreIn(void* row, std::string_view wanted, std::string_view cell)
    {
        Outcome outcome = Outcome::NoSuchField;
        ForEachField(*static_cast<Row*>(row), [&](std::string_view name, auto& field) {
            if (name == wanted)
                outcome = Convert(cell, field);
        });
        return outcome;
    }

    template <class Field>
    static Outcome Convert(std::string_view cell, Field& field)
    {
        auto value = DataUtil::ObjectGet<Field>(cell);
        // A cell that does not convert leaves the field's earlier value in place.
        if (!value)
            return Outcome::NotConverted;
        field = std::move(*value);
        return Outcome::Stored;
    }
};

} // namespace ct
