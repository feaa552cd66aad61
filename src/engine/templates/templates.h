#pragma once

#include "engine/scene/node.h"

namespace ct::Templates {

bool Has(std::string_view name);

/// Builds the template under `parent`. If it is active there, its components are created and enabled before this
/// returns. A missing template is a fault.
Ref<Node> Instantiate(std::string_view name, Node* parent);

/// The same, but left hidden and so not yet created, for a caller who must set fields first.
Ref<Node> InstantiateHidden(std::string_view name, Node* parent);

} // namespace ct::Templates
