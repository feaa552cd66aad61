#pragma once

#include <string>
#include <vector>

namespace ct {

/// What a command found: its figures, in order, and whatever was wrong.
struct Report {
    struct Figure {
        std::string name;
        std::string json;
    };

    std::vector<Figure> figures;
    std::vector<std::string> problems;

    void Add(std::string name, double value);
    void Add(std::string name, const std::string& text);

    /// One line.
    std::string ToJson() const;
};

} // namespace ct
