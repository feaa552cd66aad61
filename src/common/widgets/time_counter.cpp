/*
 * Runs a clock from the difference between the real time now and at the start, so uneven frames
 * add no drift. SetTimeCounter stores the run and shows the node, then OnUpdate recomputes the
 * seconds and hands them to Show, which rewrites the text only when the whole second changes. A
 * zero timeStartCounter marks the clock as stopped.
 */
#include "common/widgets/time_counter.h"

#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"

namespace ct {

REGISTER_COMPONENT(TimeCounter, Component)

void TimeCounter::SetTimeCounter(
    double totalTimeInSeconds, std::function<void()> onTime, int32_t loopCallbackSeconds, bool inscrease)
{
    if (totalTimeInSeconds <= 0) {
        DisableCounter();
        return;
    }
    timeStartCounter = totalTimeInSeconds;
    startedAt = Time::Real();
    countsUp = inscrease;
    callback = std::move(onTime);
    loopCallback = loopCallbackSeconds;
    stringLocalize = TxtLocalizeID.empty() ? "" : Localize(TxtLocalizeID) + " ";
    // Forgets the last shown second, so the first Show writes the text even if the new total
    // equals it.
    shownSeconds.reset();
    SetActive(true);
    Show(totalTimeInSeconds);
}

void TimeCounter::DisableCounter()
{
    timeStartCounter = 0;
    SetActive(false);
}

void TimeCounter::SetTime(const std::string& time)
{
    if (TxtCounter)
        TxtCounter->SetText(time);
    if (TxtRich)
        TxtRich->SetRichText(time);
}

void TimeCounter::OnUpdate()
{
    if (timeStartCounter <= 0)
        return;
    const double elapsed = Time::Real() - startedAt;
    Show(countsUp ? timeStartCounter + elapsed : std::max(timeStartCounter - elapsed, 0.0));
    if (countsUp)
        return;
    const bool isOver = elapsed >= timeStartCounter;
    // Stops before the callback runs, so that a restart made inside the callback is not undone.
    if (isOver)
        DisableCounter();
    if (!(isOver || IsLoopDue()) || !callback)
        return;
    const auto onTime = callback; // it may well start the counter again
    onTime();
}

bool TimeCounter::IsLoopDue()
{
    // A loop of 5 fires once the unscaled frame times add up to 5; the accumulator then restarts
    // from 0 and drops the excess.
    if (loopCallback < 1 || (timeloopCallback += Time::UnscaledDelta()) < static_cast<float>(loopCallback))
        return false;
    timeloopCallback = 0;
    return true;
}

void TimeCounter::Show(double seconds)
{
    // With a total of 60 and 45 left, the fill is 1 - 45 / 60 = 0.25. Show has to come before
    // DisableCounter, which zeroes the divisor.
    if (ProgressFill)
        ProgressFill->FillAmount = countsUp ? 1 : static_cast<float>(1 - seconds / timeStartCounter);
    const auto whole = Saturate<int64_t>(seconds);
    if (std::exchange(shownSeconds, whole) == whole)
        return;
    const std::string clock = MainGame::Utils().GetFormatClockFromSeconds(whole, TimeCounterFormat);
    SetTime(Contains(stringLocalize, "{0}") ? Format(stringLocalize, clock) : stringLocalize + clock);
}

} // namespace ct
