/*
 * Plays the part of a rewarded video service without any real video. Requests post their outcome
 * to the answer queue, so listeners hear of it when the queue delivers. A load fills `loadedUnit`,
 * a show uses it up, and `End` posts the closing events.
 */
#include "platform/services/ads.h"

namespace ct::platform {

void AdsStandIn::Start(const std::string&)
{
    ++startAttempts;
    answers.Post([this] {
        // Read on delivery, so a test can still change `failsToStart` after calling `Start`.
        isStarted = !failsToStart;
        Raise(isStarted ? AdEvent::Started : AdEvent::StartFailed);
    });
}

void AdsStandIn::Load(const std::string& unitId)
{
    answers.Post([this, unitId] {
        if (!isStarted || !hasFill)
            return Raise(AdEvent::LoadFailed);
        loadedUnit = unitId;
        Raise(AdEvent::Loaded);
    });
}

void AdsStandIn::Show(const std::string& placement)
{
    // Takes the loaded video even if displaying then fails, so another load is needed. A show
    // during a running video takes nothing.
    const std::optional<std::string> unit = IsReady() ? std::exchange(loadedUnit, std::nullopt) : std::nullopt;
    if (!unit || failsToDisplay)
        return answers.Post([this] { Raise(AdEvent::DisplayFailed); });

    isShowing = true;
    shownPlacements.push_back(placement);
    const AdImpression impression{
        .network = "house", .unitId = *unit, .unitName = "house_card", .format = "rewarded", .placement = placement};
    answers.Post([this, impression] { Present(impression); });
}

void AdsStandIn::Present(const AdImpression& impression)
{
    Raise(AdEvent::Displayed);
    if (onImpression)
        onImpression(impression);
    if (presenter)
        presenter(impression.placement, [this](bool watchedToEnd) { End(watchedToEnd); });
    else
        End(true);
}

void AdsStandIn::End(bool watchedToEnd)
{
    // Makes a second call of `finish` for the same video do nothing, so it is not rewarded twice.
    if (!std::exchange(isShowing, false))
        return;
    if (watchedToEnd)
        answers.Post([this] { Raise(AdEvent::Rewarded); });
    answers.Post([this] { Raise(AdEvent::Closed); });
}

void AdsStandIn::Raise(AdEvent event)
{
    // Calls a copy, so a listener may replace `onEvent` while it runs.
    if (const auto listener = onEvent)
        listener(event);
}

} // namespace ct::platform
