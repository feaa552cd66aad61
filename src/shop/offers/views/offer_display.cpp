/*
 * Turns an offer's table row into what its views show, and keeps no state of its own. CountDown
 * asks OffersController how long the offer still runs and either starts the counter or reports the
 * end, so the views need no expiry check of their own.
 */
#include "shop/offers/views/offer_display.h"

#include "config/offer_tables.h"
#include "engine/base/numbers.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "shop/offers/offers_controller.h"

namespace ct::OfferDisplay {

std::string Title(const OffersInfoConfigLibData& offer)
{
    return LocalizedText::FirstWordToUpper(Localize(offer.LocalizedTitle));
}

void ShowSale(const OffersInfoConfigLibData& offer, Node& badge, Label& text)
{
    badge.SetActive(offer.IncreasePercentValue > 0);
    text.SetText(Localize("xPercentValue", Saturate<int32_t>(offer.IncreasePercentValue)));
}

void CountDown(std::string_view offerName, TimeCounter& counter, const std::function<void()>& onExpired)
{
    // Comes first so that an offer without an end is not left with a countdown from an earlier
    // call.
    counter.DisableCounter();
    if (OffersController::Conditions().IsOfferNoExpiredType(offerName))
        return;
    // With no time left, `onExpired` runs before this returns and may close the caller, so callers
    // make CountDown their last step.
    if (const int64_t remain = OffersController::GetRemainSeconds(offerName); remain > 0)
        counter.SetTimeCounter(static_cast<double>(remain), onExpired);
    else
        onExpired();
}

Ref<ResourceHintUI> AddCell(const Ref<ResourceHintUI>& pattern, const GeneralResourceData& good)
{
    const Ref<ResourceHintUI> cell = Clone(pattern, pattern->GetNode()->Parent().Get());
    cell->GetNode()->Name = good.ResourceName;
    cell->SetResourceName(good);
    return cell;
}

} // namespace ct::OfferDisplay
