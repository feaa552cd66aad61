/*
 * Writes source text from a template in two stages: the class name first, then the sections, whose
 * bodies are repeated for the fields that suit the section's name. A group function finds a
 * section and hands its body to a multi-field function, which has a single-field function fill one
 * copy per field. The Template family computes values for fixed placeholders, while the General
 * family takes the placeholders' names from the caller.
 */
#include "framework/authoring/template_parser.h"

#include "platform/log.h"
#include "platform/unicode.h"

namespace ct::TemplateParser {

namespace {

size_t CountOf(std::string_view text, std::string_view part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string FillSections(std::string text, std::string_view groupName, const auto& expand)
{
    if (text.empty() || groupName.empty()) {
        Log::Warning("[GenerateFields] {} = IsNullOrEmpty", text.empty() ? "templateText" : "groupName");
        return text;
    }
    const std::string opening = "{{#" + std::string(groupName) + "}}";
    const std::string closing = "{{/" + std::string(groupName) + "}}";

    // Counted beforehand, or a field that holds markers itself would keep this going for ever.
    for (size_t left = CountOf(text, closing); left > 0; --left) {
        const size_t start = text.find(opening);
        // When the opening marker is missing, `start` is npos and a search from there finds
        // nothing, so the one test below covers both markers.
        const size_t end = text.find(closing, start);
        if (end == text.npos)
            break;
        const std::string body = text.substr(start + opening.size(), end - start - opening.size());
        std::string expansion = expand(body);
        // Line breaks at the front go, so that the first copy starts where the opening marker
        // stood. An expansion of nothing but line breaks becomes empty.
        expansion.erase(0, expansion.find_first_not_of("\r\n"));
        // Sections with the same body are all replaced at once; the rounds counted for them then
        // find no marker and stop.
        text = ReplaceAll(std::move(text), opening + body + closing, expansion);
    }
    return text;
}

std::string Repeat(const std::string& body, const FieldList& fields, const auto& fill)
{
    if (body.empty())
        Log::Warning("[GenerateFields] templateText IsNullOrEmpty");
    std::string expansion;
    for (const TemplateFieldData& field : fields) {
        const std::string copy = fill(field);
        // Trailing blanks go, but the line break that opens the body stays and parts the copies:
        // fields A and B come out on two lines. For an all-blank copy npos + 1 is 0, so it adds
        // nothing.
        expansion += copy.substr(0, copy.find_last_not_of(" \t\n\v\f\r") + 1);
    }
    return expansion;
}

} // namespace

std::string GenerateClass(std::string text, const std::string& className, const FieldDict& fields)
{
    // The closing braces keep "{{ClassName}}" from matching inside "{{ClassNameData}}". The class
    // "Shop" gives "Shop" and "ShopData".
    text = Replace(std::move(text), {{"{{ClassName}}", className}, {"{{ClassNameData}}", className + "Data"}});
    return GenerateGroups(std::move(text), fields);
}

std::string GenerateGroups(std::string text, const FieldDict& fields)
{
    FieldList generalReset, objects, singles, collections;
    for (const auto& [name, field] : fields) {
        const bool isCollection = Contains(field.FieldType, "Dictionary<") || Contains(field.FieldType, "List<");
        // What is neither a collection nor basic counts as an object, even a type that GetDataType
        // calls unsupported. "List<int>" joins the collections and the general reset, "int" the
        // singles and the general reset, "Hero" the objects alone.
        const bool isSingle = GetDataType(field.FieldType) == DATA_TYPE::BASIC;
        (isCollection ? collections : isSingle ? singles : objects).push_back(field);
        if (isCollection || isSingle)
            generalReset.push_back(field);
    }

    const std::pair<std::string, FieldList> sections[] = {
        {"Fields", fields.Values()},
        {"FieldsOnlyTypeGeneralReset", generalReset},
        {"FieldsOnlyTypeObjectReset", objects},
        {"FieldsOnlyTypeGeneralAssign", singles},
        {"FieldsOnlyTypeObjectAssign", objects},
        {"FieldsArrayTypeGeneralAssign", collections},
    };
    for (const auto& [name, list] : sections) {
        // The braces are part of the markers, so filling "Fields" leaves "MaskedFields" and
        // "FieldsOnlyTypeObjectReset" alone.
        text = ReplaceGroupForTemplate(std::move(text), "Masked" + name, list, true);
        text = ReplaceGroupForTemplate(std::move(text), name, list, false);
    }
    return text;
}

std::string Replace(std::string text, const OrderedMap<std::string, std::string>& replacements)
{
    // Replacements run one after another, so a later one also works on text that an earlier one
    // put in.
    for (const auto& [what, with] : replacements) {
        if (!what.empty())
            text = ReplaceAll(std::move(text), what, with);
    }
    return text;
}

std::string ReplaceGroupForTemplate(std::string text, std::string_view groupName, const FieldList& fields, bool masked)
{
    return FillSections(std::move(text), groupName,
        [&](const std::string& body) { return ReplaceMultiFieldsForTemplate(body, fields, masked); });
}

std::string ReplaceMultiFieldsForTemplate(const std::string& body, const FieldList& fields, bool masked)
{
    return Repeat(body, fields, [&](const auto& field) { return ReplaceFieldForTemplate(body, field, masked); });
}

std::string ReplaceFieldForTemplate(std::string body, TemplateFieldData field, bool masked)
{
    // `field` is a copy, masked before its values are worked out: "List<int>" then starts as "new
    // List<MaskedInt>()", while "int" still starts as 0.
    if (masked)
        field.FieldType = GetMaskedType(field.FieldType);
    return Replace(std::move(body),
        {
            {"{{FieldType}}", field.FieldType},
            {"{{FieldName}}", field.FieldName},
            {"{{FieldNameLowCase}}", platform::ToLower(field.FieldName)},
            {"{{FieldDefaultValue}}", GenerateDefaultType(field)},
            {"{{FieldAssignValue}}", GenerateAssignValueType(field)},
        });
}

std::string ReplaceGroupForGeneral(
    std::string text, std::string_view groupName, const FieldList& fields, bool masked, const TemplateFieldData& names)
{
    return FillSections(std::move(text), groupName,
        [&](const std::string& body) { return ReplaceMultiFieldsForGeneral(body, fields, masked, names); });
}

std::string ReplaceMultiFieldsForGeneral(
    const std::string& body, const FieldList& fields, bool masked, const TemplateFieldData& names)
{
    return Repeat(body, fields, [&](const auto& field) { return ReplaceFieldForGeneral(body, field, masked, names); });
}

std::string ReplaceFieldForGeneral(
    std::string body, const TemplateFieldData& field, bool masked, const TemplateFieldData& names)
{
    const auto fill = [&](const std::string& placeholder, const std::string& value) {
        // A field without a default leaves its placeholder standing in the text, where the
        // Template family fills in the type's own value.
        if (!placeholder.empty() && !value.empty())
            body = ReplaceAll(std::move(body), "{{" + placeholder + "}}", value);
    };
    fill(names.FieldName, field.FieldName);
    fill(names.FieldType, masked ? GetMaskedType(field.FieldType) : field.FieldType);
    fill(names.FieldDefaultValue, field.FieldDefaultValue);
    return body;
}

} // namespace ct::TemplateParser
