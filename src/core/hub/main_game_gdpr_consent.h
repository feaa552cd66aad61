#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <optional>

namespace ct {

/// Asks for ad consent where the law wants it, and passes the answer on.
class MainGameGDPRConsent : public Component {
public:
    /// The callback runs when consent is settled, and also when asking fails.
    void RequestConsentInfo(std::function<void()> callback);
    bool HasShowGDPRConsentReset() const;
    void ResetGDPRConsentAndShowAgain();

private:
    void OnConsentInfoUpdated(const std::optional<std::string>& consentError);
    void OnFormEnded(const std::optional<std::string>& formError, bool isGDPR);
    void Continue();

    std::function<void()> callbackConsent;
};

} // namespace ct
