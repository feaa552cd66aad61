#pragma once

#include "data/enums/screens.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

/// A clock that counts down, or up, in real time. Its node is hidden while it does not run.
class TimeCounter : public Component {
public:
    TimeFormat TimeCounterFormat = TimeFormat::Default;
    OptionalRef<Label> TxtCounter;
    OptionalRef<Label> TxtRich;
    std::string TxtLocalizeID; ///< The key of a text that goes before the clock, or has it as {0}.
    OptionalRef<Image> ProgressFill;
    FIELDS(TimeCounterFormat, TxtCounter, TxtRich, TxtLocalizeID, ProgressFill)

    /// A total of 0 or less stops it. A count-down runs `onTime` at its end, and also every `loopCallbackSeconds`.
    /// A count-up starts from the total and never calls back.
    void SetTimeCounter(double totalTimeInSeconds, std::function<void()> onTime = {}, int32_t loopCallbackSeconds = 0,
        bool inscrease = false);
    void DisableCounter();
    void SetTime(const std::string& time);

private:
    void OnCreated() override { SetActive(timeStartCounter > 0); }
    void OnUpdate() override;
    void Show(double seconds);
    bool IsLoopDue();

    std::function<void()> callback;
    double startedAt = 0;
    double timeStartCounter = 0; // 0 while stopped
    bool countsUp = false;
    int32_t loopCallback = 0;
    float timeloopCallback = 0;
    std::string stringLocalize;
    std::optional<int64_t> shownSeconds;
};

} // namespace ct
