/*
 * Turns JSON nodes or plain names into field descriptions, and works out from the text of a
 * field's type what kind it is and which value it starts with. Nodes are picked by name or
 * property, then gathered in an ordered dictionary keyed by field name, where duplicates drop out;
 * the list forms go through that dictionary too. Both the kinds and the starting values rest on
 * one constant table of basic types.
 */
#include "framework/authoring/template_fields.h"

#include "platform/log.h"
#include "platform/unicode.h"

#include <algorithm>

namespace ct::TemplateParser {

namespace {

struct BasicType {
    std::string_view name;
    std::string_view masked;
    std::string_view value;
};

// GetDataType compares only the plain names, so "MaskedInt" counts as an object there, while
// FreshValue accepts both spellings.
constexpr BasicType kBasicTypes[] = {
    {"string", "MaskedString", "string.Empty"},
    {"bool", "MaskedBool", "true"},
    {"int", "MaskedInt", "0"},
    {"long", "MaskedLong", "0"},
    {"float", "MaskedFloat", "0f"},
    {"double", "MaskedDouble", "0d"},
};

constexpr std::string_view kListStart = "List<";

std::string FreshValue(const std::string& type, std::string_view arguments)
{
    for (const BasicType& basic : kBasicTypes) {
        if (type == basic.name || type == basic.masked)
            return std::string(basic.value);
    }
    return fmt::format("new {}{}", type, arguments);
}

std::string ExplicitValue(const TemplateFieldData& field, bool quoted)
{
    return quoted ? '"' + field.FieldDefaultValue + '"' : field.FieldDefaultValue;
}

// Empty text passes too, so GetDataType tests for that first.
bool IsWords(std::string_view text)
{
    return std::ranges::all_of(platform::SplitCharacters(text),
        [](std::string_view c) { return c == "_" || platform::IsLetterOrDigit(c) || platform::Trim(c).empty(); });
}

FieldList WithType(FieldList fields, const auto& matches)
{
    std::erase_if(fields, [&](const TemplateFieldData& field) { return !matches(field.FieldType); });
    return fields;
}

} // namespace

DATA_TYPE GetDataType(std::string_view type)
{
    const bool isList = type.starts_with(kListStart);
    // The last character is cut off as the closing bracket: "List<int>" has 9, less 5 and 1 leaves
    // the 3 of "int". For a bare "List<" the length wraps round to a huge number, and substr still
    // gives the empty text.
    const std::string_view element
        = isList ? type.substr(kListStart.size(), type.size() - kListStart.size() - 1) : type;
    const bool isBasic = std::ranges::count(kBasicTypes, element, &BasicType::name) > 0;
    if (isBasic && (!isList || type.ends_with('>')))
        return isList ? DATA_TYPE::BASIC_LIST : DATA_TYPE::BASIC;
    // Brackets and commas are not words, so "int[]" and "Dictionary<string, int>" end here.
    if (element.empty() || !IsWords(element))
        return DATA_TYPE::UNSUPPORTED;
    return isList ? DATA_TYPE::OBJECT_LIST : DATA_TYPE::OBJECT;
}

std::string GetMaskedType(std::string type)
{
    // The masked names hold no basic name in lower case, so no pass touches what an earlier one
    // wrote, and "MaskedInt" comes back unchanged.
    for (const BasicType& basic : kBasicTypes)
        type = ReplaceAll(std::move(type), basic.name, basic.masked);
    return type;
}

std::string GenerateDefaultType(const TemplateFieldData& field)
{
    if (field.FieldDefaultValue.empty())
        return FreshValue(field.FieldType, "()");
    // Masking both sides lets "string" and "MaskedString" alike get their quotes.
    return ExplicitValue(field, GetMaskedType(field.FieldType) == GetMaskedType("string"));
}

std::string GenerateAssignValueType(const TemplateFieldData& field)
{
    // No parentheses here: "List<int>" gives "new List<int>", where GenerateDefaultType gives "new
    // List<int>()".
    if (field.FieldDefaultValue.empty())
        return FreshValue(field.FieldType, "");
    return ExplicitValue(field, field.FieldType == "string");
}

Names ConvertNodeArrayToList(const Json& array)
{
    Names texts;
    for (const Json& item : array.Items())
        texts.push_back(item.AsText());
    return texts;
}

Nodes GetNodeDataList(const Names& names, const Json& node)
{
    // An array brings its items, an object its members' values. A member's key is ignored, since
    // only the child's own "name" decides.
    Nodes children = node.Items();
    for (const Json::Member& member : node.Members())
        children.push_back(member.Value);
    std::erase_if(children, [&](const Json& child) { return std::ranges::count(names, child["name"].AsText()) == 0; });
    return children;
}

Nodes FilterProperty(const Nodes& nodes, std::string_view key)
{
    Nodes matches;
    // The count is the number of copies inserted, so 0 leaves the node out.
    for (const Json& node : nodes)
        matches.insert(matches.end(), std::ranges::count(ConvertNodeArrayToList(node["properties"]), key), node);
    return matches;
}

FieldDict ConvertNodeDataListToTemplateDataDict(const Nodes& nodes)
{
    FieldDict fields;
    for (const Json& node : nodes) {
        // The field is named by "codeName", not "name", and its default stays empty, which stands
        // for the type's own.
        const TemplateFieldData field{node["codeName"].AsText(), node["type"].AsText()};
        if (!fields.TryAdd(field.FieldName, field))
            Log::Error("{}   {}", field.FieldName, field.FieldType);
    }
    return fields;
}

FieldDict ConvertStringDataListToTemplateDataDict(const Names& names)
{
    FieldDict fields;
    for (const std::string& name : names) {
        if (!fields.TryAdd(name, {name, "string"}))
            Log::Error("{}  exist", name);
    }
    return fields;
}

FieldList ConvertNodeDataListToTemplateDataList(const Nodes& nodes)
{
    return ConvertNodeDataListToTemplateDataDict(nodes).Values();
}

FieldList ConvertStringDataListToTemplateDataList(const Names& names)
{
    return ConvertStringDataListToTemplateDataDict(names).Values();
}

FieldDict FilterPropertyToTemplateDataDict(const Nodes& nodes, std::string_view key)
{
    return ConvertNodeDataListToTemplateDataDict(FilterProperty(nodes, key));
}

FieldList FilterPropertyToTemplateDataList(const Nodes& nodes, std::string_view key)
{
    return FilterPropertyToTemplateDataDict(nodes, key).Values();
}

FieldList FilterTypeSingle(FieldList fields)
{
    return WithType(std::move(fields), [](std::string_view type) { return GetDataType(type) == DATA_TYPE::BASIC; });
}

FieldList FilterTypeList(FieldList fields)
{
    // The text is searched anywhere, so "Dictionary<int, List<int>>" passes both this filter and
    // the dictionary one.
    return WithType(std::move(fields), [](std::string_view type) { return Contains(type, kListStart); });
}

FieldList FilterTypeDictionary(FieldList fields)
{
    return WithType(std::move(fields), [](std::string_view type) { return Contains(type, "Dictionary<"); });
}

} // namespace ct::TemplateParser
