/*
 * Checks the generator that fills class templates from a JSON description of fields. Named nodes
 * are picked from the description, filtered by a property and handed to GenerateClass, which
 * repeats each section for the fields whose type suits it. The last two tests call the general
 * replacement and the sorting of types directly.
 */
#include "framework/authoring/template_parser.h"

#include <gtest/gtest.h>

namespace ct::TemplateParser {
namespace {

TEST(TemplateParser, FillsEachSectionWithItsOwnFields)
{
    const Json description = Json::Parse(R"([
        {"name": "a", "codeName": "Open", "type": "bool", "properties": ["saved"]},
        {"name": "b", "codeName": "Jars", "type": "Dictionary<string, int>", "properties": ["saved", "saved"]},
        {"name": "c", "codeName": "Top", "type": "Shelf", "properties": ["saved"]},
        {"name": "d", "codeName": "Dust", "type": "int", "properties": []},
        {"name": "e", "codeName": "Mice", "type": "int", "properties": ["saved"]}])")
                                 .value();
    // Three fields remain: Mice is not asked for, Dust lacks the property, and Jars appears once
    // although it lists "saved" twice.
    const FieldDict fields
        = FilterPropertyToTemplateDataDict(GetNodeDataList({"a", "b", "c", "d"}, description), "saved");

    // Blanks at the end of a section body are dropped, so "open " and its followers join to
    // "openjarstop", while a body of whole lines keeps one line break between entries. A section
    // without its closing tag stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"{{ClassName}}: {{ClassNameData}}", "Pantry: PantryData"},
        {"{{#MaskedFields}}\n{{FieldType}} {{FieldName}};\n{{/MaskedFields}}",
            "MaskedBool Open;\nDictionary<MaskedString, MaskedInt> Jars;\nShelf Top;"},
        {"{{#FieldsOnlyTypeGeneralAssign}}{{FieldDefaultValue}}{{/FieldsOnlyTypeGeneralAssign}}", "true"},
        {"{{#FieldsOnlyTypeObjectReset}}{{FieldDefaultValue}}{{/FieldsOnlyTypeObjectReset}}", "new Shelf()"},
        {"{{#FieldsArrayTypeGeneralAssign}}{{FieldAssignValue}}{{/FieldsArrayTypeGeneralAssign}}",
            "new Dictionary<string, int>"},
        {"{{#Fields}}{{FieldNameLowCase}} {{/Fields}}|{{#Fields}}x{{/Fields}}|{{#Fields}}",
            "openjarstop|xxx|{{#Fields}}"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GenerateClass(text, "Pantry", fields), expected);
}

TEST(TemplateParser, GeneralFormsSkipEmptyValuesAndAlwaysEnd)
{
    // These are the placeholders for the name, the type and the default value, in the order of the
    // entries below.
    const TemplateFieldData names{"N", "T", "D"};
    EXPECT_EQ(
        ReplaceGroupForGeneral("{{#G}}{{T}} {{N}}={{D}};{{/G}}", "G", {{"a", "int", "4"}, {"b", "long"}}, true, names),
        "MaskedInt a=4;MaskedLong b={{D}};");
    // The inserted name is itself a whole section. Were the result scanned again, the replacement
    // would go on forever.
    const std::string loop = "{{#G}}{{N}}{{/G}}";
    EXPECT_EQ(ReplaceGroupForGeneral(loop, "G", {{loop, "int"}}, false, names), loop);
}

TEST(TemplateParser, SortsTypes)
{
    using enum DATA_TYPE;
    // A list may hold a basic type or a class, but not another list.
    const std::pair<const char*, DATA_TYPE> cases[] = {{"long", BASIC}, {"List<float>", BASIC_LIST},
        {"Shelf_2", OBJECT}, {"List<Shelf>", OBJECT_LIST}, {"List<List<int>>", UNSUPPORTED}, {"List<", UNSUPPORTED}};
    for (const auto& [type, kind] : cases)
        EXPECT_EQ(GetDataType(type), kind) << type;
}

} // namespace
} // namespace ct::TemplateParser
