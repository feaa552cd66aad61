#pragma once

#include "framework/sheets/row_class.h"

namespace ct {

/// Reads a tab-separated sheet: "//" comments, its name, a line of field names, a line of types, then the rows.
class CSVQuery {
public:
    struct Header {
        std::string Name;
        std::string Type;
        std::string Extra;
    };
    using Cells = std::vector<std::string>;

    std::string Asset;
    std::string Name;
    bool IsValid = false;
    std::vector<Header> Headers;
    int32_t StartLine = 0;
    std::optional<std::vector<Cells>> Rows;

    /// `asset` is a key of the asset catalogue. One that is not there is a fault.
    explicit CSVQuery(std::string asset);
    static CSVQuery FromHeaderDataString(std::string_view text);

    void ParseHeader();
    void ParseHeaderString(std::string_view text);

    /// Of several lines with the same first cell only the first is kept.
    void Load();
    void LoadString(std::string_view text);

    /// Missing cells stay at their defaults, and cells beyond the last column are left out.
    std::vector<RowObject> DeserializeRows(const RowClass& rowClass);
    RowObject DeserializeRow(const Cells& cells, const RowClass& rowClass) const;

    /// Takes only the rows that have exactly one cell a column.
    std::vector<RowObject> DeserializeRowsString(const RowClass& rowClass, std::string_view text);

    /// The typed forms leave quotes as they stand.
    template <HasFields Row>
    Row DeserializeRow(const Cells& cells) const
    {
        Row row{};
        Fill(&row, cells, RowClass::Of<Row>(), false);
        return row;
    }

    template <HasFields Row>
    std::vector<Row> DeserializeRows()
    {
        Load();
        std::vector<Row> rows;
        for (const Cells& cells : *Rows)
            rows.push_back(DeserializeRow<Row>(cells));
        return rows;
    }

    static bool CheckAndLogError(bool condition, std::string_view) { return condition; }

    /// A line ends at a line feed, a carriage return, or both.
    static std::vector<std::string_view> Lines(std::string_view text);

private:
    CSVQuery() = default;
    std::string ReadAsset() const;
    void Fill(void* row, const Cells& cells, const RowClass& rowClass, bool unquote) const;
};

} // namespace ct
