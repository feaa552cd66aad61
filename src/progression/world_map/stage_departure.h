#pragma once

#include "data/general_resource_data.h"

#include <vector>

namespace ct {

struct WorldMapConfigLibData;

/// What leaving a stage costs and gives, and the move itself.
namespace StageDeparture {

/// Hand-over slots: the flight that the world map is to play, and that the welcome is for a whole city.
inline constexpr std::string_view kFlightSlot = "WorldMapFly";
inline constexpr std::string_view kNewRegionSlot = "WorldWelcomeNewRegion";

/// Null on the last stage of all.
const WorldMapConfigLibData* NextStage(const WorldMapConfigLibData& stage);
/// "FlyToVenice"; empty where the next stage is in the same city.
std::string FlightFrom(const WorldMapConfigLibData& stage);

std::vector<GeneralResourceData> Costs(const WorldMapConfigLibData& stage);
void PayCosts(const WorldMapConfigLibData& stage);
/// Answers what was granted: nothing, the second time.
std::vector<GeneralResourceData> ClaimRewards(const WorldMapConfigLibData& stage);

/// Goes on to the next stage, loads its restaurant and queues the welcome.
void MoveOn();

} // namespace StageDeparture
} // namespace ct
