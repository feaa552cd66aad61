#pragma once

#include "engine/json/json.h"

namespace ct {

/// A JSON object in the indented form that the server expects. Keys keep the place of their first insertion.
class GeneralUploadData {
public:
    GeneralUploadData(std::initializer_list<Json::Member> fields = {});

    /// A null value or an empty name is left out.
    void AddFieldValue(std::string_view fieldName, Json value);
    std::string GetJson() const;

private:
    Json PropertiesDic = Json::Object();
};

} // namespace ct
