#pragma once

#include "engine/base/object.h"

#include <span>

namespace ct {

class Customer;

/// Draws a story for guests who wait for their food, and lets them tell it, a line each.
void TellCustomerStory(std::span<const Ref<Customer>> tellers);

} // namespace ct
