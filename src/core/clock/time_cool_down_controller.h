#pragma once

#include "engine/base/ordered_map.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace ct {

/// Named one-shot timers on the game's clock, checked once a second. They are not saved.
class TimeCoolDownController : public Component, public SingleInstance<TimeCoolDownController> {
public:
    /// Timers that go by the member's name.
    MEMBER_ENUM(CountDownType, CoolDownDailyQuest, RemainNewDay, CoolDownLoginQuest);

    /// It may outlive whoever gave it, so it captures Refs and never `this`.
    using CallBackFunction = std::function<void()>;

    struct TimeCoolDownData {
        int64_t TotalSeconds = 0;
        CallBackFunction CallbackFunc;
        int64_t TimestampToTriggerCallback = 0; ///< 0 once it has fired.
    };

    /// A running timer of that name stays as it is: remove it first to move it.
    void AddTimeCoolDown(std::string_view name, int64_t totalSeconds, CallBackFunction callback);
    void RemoveTimeCoolDown(std::string_view name);
    /// Null when none of that name is running.
    std::shared_ptr<const TimeCoolDownData> GetTimeCoolDown(std::string_view name) const;
    /// Whether it is due.
    static bool CheckOneData(const TimeCoolDownData& data, int64_t timestamp);

private:
    void OnCreated() override;
    void OnUpdate() override;
    void CheckFullData();

    OrderedMap<std::string, std::shared_ptr<TimeCoolDownData>> dict;
    float timer = 0;
};

} // namespace ct
