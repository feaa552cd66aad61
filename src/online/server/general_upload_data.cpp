/*
 * Collects named values in a JSON object and prints it over several lines, indented by two spaces
 * a level.
 */
#include "online/server/general_upload_data.h"

namespace ct {

// Recurses into items and members, joining their lines with commas. Whatever has no children, a
// plain value or an empty container, is dumped on the spot. For an object whose member "a" is the
// array of 1, "a" stands two spaces in, 1 four, and the array's closing bracket two.
static std::string Indented(const Json& json, const std::string& indent)
{
    const std::string inner = indent + "  ";
    std::string lines;
    const auto add = [&](const std::string& line) { lines += (lines.empty() ? "\n" : ",\n") + inner + line; };
    for (const Json& item : json.Items())
        add(Indented(item, inner));
    for (const auto& [name, value] : json.Members())
        add(Json(name).Dump() + ": " + Indented(value, inner));
    if (lines.empty())
        return json.Dump();
    return (json.IsArray() ? "[" : "{") + lines + "\n" + indent + (json.IsArray() ? "]" : "}");
}

GeneralUploadData::GeneralUploadData(std::initializer_list<Json::Member> fields)
{
    for (const auto& [name, value] : fields)
        AddFieldValue(name, value);
}

void GeneralUploadData::AddFieldValue(std::string_view fieldName, Json value)
{
    if (!fieldName.empty() && !value.IsNull())
        PropertiesDic.Set(fieldName, std::move(value));
}

std::string GeneralUploadData::GetJson() const
{
    return Indented(PropertiesDic, "");
}

} // namespace ct
