#pragma once

#include "framework/text/language.h"

/// The files assets/text/<feature>/<LANGUAGE>.tsv.
namespace ct::TextFiles {

/// A language's files are read as one text, whose first two lines are skipped. This folder sorts first and holds them.
inline constexpr std::string_view kHeaderFolder = "_header";

struct Line {
    std::string Key;
    std::string Text;
    std::string File;
};

/// The lines of all the language's files below `folder`, in the order of their paths, repeated keys included.
std::vector<Line> Read(LANGUAGE language, std::string_view folder = "text/");

/// The languages that have files.
std::vector<LANGUAGE> Languages(std::string_view folder = "text/");

} // namespace ct::TextFiles
