#pragma once

#include "common/resources/resource_hint_ui.h"
#include "common/widgets/time_counter.h"

namespace ct {

struct OffersInfoConfigLibData;

/// What the offers' popups, button and rows in the shop show alike.
namespace OfferDisplay {

std::string Title(const OffersInfoConfigLibData& offer);
/// Hides the badge of an offer that claims no extra value.
void ShowSale(const OffersInfoConfigLibData& offer, Node& badge, Label& text);
/// Hides the counter of an offer that never expires. For one that is over, `onExpired` runs at once.
void CountDown(std::string_view offerName, TimeCounter& counter, const std::function<void()>& onExpired);
/// A copy of the pattern, beside it.
Ref<ResourceHintUI> AddCell(const Ref<ResourceHintUI>& pattern, const GeneralResourceData& good);

} // namespace OfferDisplay

} // namespace ct
