#pragma once

#include "platform/services/answer_queue.h"

#include <optional>
#include <string>

namespace ct::platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// Asks the player, where the law wants it, whether ads may be requested.
class Consent {
public:
    /// Gets the error's message, or none on success.
    using Done = std::function<void(std::optional<std::string> error)>;

    virtual ~Consent() = default;

    virtual void Update(bool underAgeOfConsent, Done done) = 0;
    virtual void ShowFormIfRequired(Done done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Reset() = 0;
};

/// Answers "not required" unless steered.
class ConsentStandIn final : public Consent {
public:
    bool isRequired = false;
    bool playerAgrees = true;
    std::optional<std::string> updateError;
    std::optional<std::string> formError;

    explicit ConsentStandIn(AnswerQueue& answers)
        : answers(answers)
    {
    }

    void Update(bool underAgeOfConsent, Done done) override;
    void ShowFormIfRequired(Done done) override;
    ConsentStatus Status() const override { return status; }
    bool CanRequestAds() const override;
    void Reset() override { status = ConsentStatus::Unknown; }

private:
    AnswerQueue& answers;
    ConsentStatus status = ConsentStatus::Unknown;
};

} // namespace ct::platform
