#pragma once

#include "playtest/check/screens/screen_checks.h"

#include <functional>

namespace ct::check {

/// A call in the code whose first arguments are text literals.
struct Call {
    std::string Place;
    /// The class in whose method it stands, when it is made on that very object.
    std::string OwnClass;
    std::vector<std::string> Literals;
    /// Whether more arguments follow the literals.
    bool HasMore = false;
};

std::vector<Call> FindCalls(const Screens& screens, std::string_view function);

/// Visits the element and all below it.
void Walk(const Element& element, const std::function<void(const Element&)>& visit);

} // namespace ct::check
