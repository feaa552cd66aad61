#pragma once

#include "engine/base/ordered_map.h"
#include "engine/json/json.h"

namespace ct {

/// One field of a class that TemplateParser writes.
struct TemplateFieldData {
    std::string FieldName;
    std::string FieldType;
    std::string FieldDefaultValue; ///< Empty for the type's own.

    bool operator==(const TemplateFieldData&) const = default;
};

enum class DATA_TYPE { UNSUPPORTED, BASIC, BASIC_LIST, OBJECT, OBJECT_LIST };

/// Describing fields and their types. A field's node is {"name": ..., "codeName": ..., "type": ..., "properties": []}.
namespace TemplateParser {

using FieldList = std::vector<TemplateFieldData>;
using FieldDict = OrderedMap<std::string, TemplateFieldData>;
using Nodes = std::vector<Json>;
using Names = std::vector<std::string>;

DATA_TYPE GetDataType(std::string_view type);
/// Every basic type in it becomes its masked counterpart: "List<int>" gives "List<MaskedInt>".
std::string GetMaskedType(std::string type);
std::string GenerateDefaultType(const TemplateFieldData& field);
std::string GenerateAssignValueType(const TemplateFieldData& field);

Names ConvertNodeArrayToList(const Json& array);
/// The children whose "name" is listed.
Nodes GetNodeDataList(const Names& names, const Json& node);
/// Each node as often as its "properties" hold the key.
Nodes FilterProperty(const Nodes& nodes, std::string_view key);

// Of two fields with one name, the first stays and the second is logged. Plain names become strings.
FieldDict ConvertNodeDataListToTemplateDataDict(const Nodes& nodes);
FieldDict ConvertStringDataListToTemplateDataDict(const Names& names);
FieldList ConvertNodeDataListToTemplateDataList(const Nodes& nodes);
FieldList ConvertStringDataListToTemplateDataList(const Names& names);
FieldDict FilterPropertyToTemplateDataDict(const Nodes& nodes, std::string_view key);
FieldList FilterPropertyToTemplateDataList(const Nodes& nodes, std::string_view key);

FieldList FilterTypeSingle(FieldList fields);
FieldList FilterTypeList(FieldList fields);
FieldList FilterTypeDictionary(FieldList fields);

} // namespace TemplateParser

} // namespace ct
