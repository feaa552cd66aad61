#pragma once

#include "engine/templates/element.h"
#include "framework/text/text_files.h"
#include "framework/views/view_flow.h"

#include <map>

namespace ct::check {

using Problems = std::vector<std::string>;

/// Everything that the screens' checks look at. None of it is live, so a test may change it freely.
struct Screens {
    /// Expanded, by name.
    std::map<std::string, Element, std::less<>> Templates;
    ViewFlowData Flow;
    std::map<LANGUAGE, std::vector<TextFiles::Line>> Texts;
    /// The game's code by path, for the names that it spells out.
    std::map<std::string, std::string> Sources;

    /// The shipped ones. The code is looked for beside the hand-written assets.
    static Screens Load();
};

/// Every action's view and next action exist, no chain loops, and every action and view that is named in the code or
/// in a template exists.
void CheckFlow(const Screens& screens, Problems& problems);

/// No key is defined twice, every key named in a template or given to Localize exists, and a translation has the
/// placeholders of its English text.
void CheckTexts(const Screens& screens, Problems& problems);

/// Every word of a controller group names a template or a component.
void CheckControllers(const Screens& screens, Problems& problems);

} // namespace ct::check
