#pragma once

#include <string>
#include <vector>

namespace ct {
struct PlaythroughOptions;
}

namespace ct::check {

/// Little in a restaurant mends itself, so these look for whatever would leave a guest or an order waiting for ever.
/// The first two look at the restaurant that is running, whose map is called `map` in what they report.
void CheckNewRestaurant(const std::string& map, std::vector<std::string>& problems);
void CheckFurnishedRestaurant(const std::string& map, std::vector<std::string>& problems);

/// Plays each city as it is on arrival, and then with every model of every facility.
void CheckRooms(const PlaythroughOptions& options, std::vector<std::string>& problems);

} // namespace ct::check
