#pragma once

#include "framework/authoring/template_fields.h"

/// An authoring tool that writes the source of a data class from a template. What stands between "{{#Name}}" and
/// "{{/Name}}" is a section, and is repeated once for each field.
namespace ct::TemplateParser {

std::string GenerateClass(std::string text, const std::string& className, const FieldDict& fields);
/// Fills the standard sections: Fields, FieldsOnlyTypeObjectReset and the like, each also with "Masked" in front.
std::string GenerateGroups(std::string text, const FieldDict& fields);
std::string Replace(std::string text, const OrderedMap<std::string, std::string>& replacements);

// These fill {{FieldType}}, {{FieldName}}, {{FieldNameLowCase}}, {{FieldDefaultValue}} and {{FieldAssignValue}}.
std::string ReplaceGroupForTemplate(std::string text, std::string_view groupName, const FieldList& fields, bool masked);
std::string ReplaceMultiFieldsForTemplate(const std::string& body, const FieldList& fields, bool masked);
std::string ReplaceFieldForTemplate(std::string body, TemplateFieldData field, bool masked);

// These fill the three placeholders that `names` names, where the field has something to put there.
std::string ReplaceGroupForGeneral(
    std::string text, std::string_view groupName, const FieldList& fields, bool masked, const TemplateFieldData& names);
std::string ReplaceMultiFieldsForGeneral(
    const std::string& body, const FieldList& fields, bool masked, const TemplateFieldData& names);
std::string ReplaceFieldForGeneral(
    std::string body, const TemplateFieldData& field, bool masked, const TemplateFieldData& names);

} // namespace ct::TemplateParser
