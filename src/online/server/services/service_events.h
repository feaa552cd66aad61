#pragma once

#include <functional>
#include <string>

namespace ct::ServiceEvents {

/// The server's list of events, as its JSON text.
void RequestGetEventList(std::function<void(bool succeeded, const std::string& data)> callback);

} // namespace ct::ServiceEvents
