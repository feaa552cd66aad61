#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ct::platform {

class Settings;

struct PaymentResult {
    bool isPaid = false;
    std::string transactionId;
    std::string failedReason;
};

struct StorePrice {
    double amount = 0;
    std::string currencyCode;
};

/// The store that sells products for money.
class Payment {
public:
    virtual ~Payment() = default;

    /// Completes inside the call.
    virtual PaymentResult Buy(const std::string& productId) = 0;
    /// The price in the player's currency, if the store has one.
    virtual std::optional<StorePrice> Price(const std::string& productId) const = 0;
};

/// Takes no money, and succeeds unless the setting payment.outcome is "decline".
class PaymentStandIn final : public Payment {
public:
    std::optional<StorePrice> price; ///< Of every product.
    std::vector<std::string> bought;

    explicit PaymentStandIn(const Settings& settings)
        : settings(settings)
    {
    }

    PaymentResult Buy(const std::string& productId) override;
    std::optional<StorePrice> Price(const std::string&) const override { return price; }

private:
    const Settings& settings;
};

} // namespace ct::platform
