#pragma once

#include <map>
#include <set>

#include "support.h"

namespace ct::bake {

/// Which colour family stands in for which.
using Swaps = std::map<std::string, std::string>;

/// The style sheet that every drawing gets, and the colour families in it.
class Palette {
public:
    explicit Palette(std::string css);

    /// Only the rules that can match these classes: a drawing is then rebaked only when its own colours change.
    std::string RulesFor(const std::set<std::string>& classes) const;
    /// Reads "teal:lagoon brick:cream"; the outer swaps apply to its result.
    Swaps ParseSwaps(std::string_view text, const Swaps& outer) const;
    std::string SwapClass(const std::string& name, const Swaps& swaps) const;
    /// The same for a colour written as #RRGGBB, as gradients need them.
    std::string SwapColour(const std::string& colour, const Swaps& swaps) const;

private:
    struct Rule {
        std::vector<std::string> Classes;
        std::string Text;
    };

    std::vector<Rule> rules;
    std::map<std::string, std::string> colourByClass;
};

} // namespace ct::bake
