/*
 * Plays a purchase that a setting can decline; only paid products are recorded, and their count
 * numbers the transaction, starting at local-1.
 */
#include "platform/services/payment.h"

#include "platform/settings.h"

namespace ct::platform {

PaymentResult PaymentStandIn::Buy(const std::string& productId)
{
    if (settings.Get("payment.outcome") == "decline")
        return {.failedReason = "PaymentDeclined"};
    bought.push_back(productId);
    return {.isPaid = true, .transactionId = "local-" + std::to_string(bought.size())};
}

} // namespace ct::platform
