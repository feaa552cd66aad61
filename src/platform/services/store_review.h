#pragma once

#include "platform/services/answer_queue.h"

namespace ct::platform {

/// The store's own rating dialog, which has to be requested before it can be launched.
class StoreReview {
public:
    using Done = std::function<void(bool succeeded)>;

    virtual ~StoreReview() = default;

    virtual void Request(Done done) = 0;
    virtual void Launch(Done done) = 0;
};

/// Only counts.
class StoreReviewStandIn final : public StoreReview {
public:
    bool requestFails = false;
    bool launchFails = false;
    int requests = 0;
    int launches = 0;

    explicit StoreReviewStandIn(AnswerQueue& answers)
        : answers(answers)
    {
    }

    void Request(Done done) override
    {
        ++requests;
        answers.Post([this, done] { done(!requestFails); });
    }
    void Launch(Done done) override
    {
        ++launches;
        answers.Post([this, done] { done(!launchFails); });
    }

private:
    AnswerQueue& answers;
};

} // namespace ct::platform
