#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ct {

/// One element of a template or a data file.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string source; ///< "views/store/store.xml:12", for fault reports.

    /// A file that is missing or not well formed is a fault.
    static Element FromAsset(std::string_view key);

    const std::string* Find(std::string_view name) const;
    std::string Value(std::string_view name) const; ///< Empty when absent.
    void Set(std::string_view name, std::string value);
    std::string Take(std::string_view name); ///< Removes the attribute and answers its value.
};

} // namespace ct
