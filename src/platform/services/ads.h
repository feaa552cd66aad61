#pragma once

#include "platform/services/answer_queue.h"

#include <optional>
#include <string>

namespace ct::platform {

struct AdImpression {
    std::string network;
    std::string unitId;
    std::string unitName;
    std::string format;
    std::string placement;
    std::string country;
    std::optional<double> revenue; ///< In US dollars.
};

enum class AdEvent { Started, StartFailed, Loaded, LoadFailed, Displayed, DisplayFailed, Rewarded, Closed };

/// Rewarded videos, one loaded at a time. Events come in later frames; a video that is watched to its end gives
/// Displayed, an impression, Rewarded and Closed, and one that is cut short gives no Rewarded.
class Ads {
public:
    std::function<void(AdEvent)> onEvent;
    std::function<void(const AdImpression&)> onImpression;

    virtual ~Ads() = default;

    virtual void Start(const std::string& appKey) = 0;
    virtual void SetConsent(bool given) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(const std::string& placement) = 0;
};

class AdsStandIn final : public Ads {
public:
    using Finish = std::function<void(bool watchedToEnd)>;

    /// Shows something in the video's place and calls `finish` when it is gone. Without one, it ends at once.
    std::function<void(const std::string& placement, Finish finish)> presenter;

    bool failsToStart = false;
    bool hasFill = true;
    bool failsToDisplay = false;

    std::optional<bool> consent;
    bool isPaused = false;
    int startAttempts = 0;
    std::vector<std::string> shownPlacements;

    explicit AdsStandIn(AnswerQueue& answers)
        : answers(answers)
    {
    }

    void Start(const std::string& appKey) override;
    void SetConsent(bool given) override { consent = given; }
    void SetPaused(bool paused) override { isPaused = paused; }
    void Load(const std::string& unitId) override;
    bool IsReady() const override { return loadedUnit && !isShowing; }
    void Show(const std::string& placement) override;

private:
    void Present(const AdImpression& impression);
    void End(bool watchedToEnd);
    void Raise(AdEvent event);

    AnswerQueue& answers;
    bool isStarted = false;
    bool isShowing = false;
    std::optional<std::string> loadedUnit;
};

} // namespace ct::platform
