#pragma once

#include <string_view>

/// Lays a named group of design tables over the live ones. A group is a folder below tables/overrides/.
namespace ct::ABOverrideConfigController {

/// A group that does not exist is only worth a warning.
void OverrideConfigFromGroupName(std::string_view groupName);

} // namespace ct::ABOverrideConfigController
