#pragma once

#include <cstdint>
#include <string>

namespace ct::platform {

/// The machine's clocks. Dates are Unix seconds; a local date counts from 1970-01-01 00:00 on the wall clock.
class Clock {
public:
    virtual ~Clock() = default;

    /// The date as the machine has it. The user can set it to anything.
    virtual double UtcSeconds() const = 0;
    /// Never goes back during one boot, and counts the time spent suspended.
    virtual double SecondsSinceBoot() const = 0;
    /// Differs from one boot to the next. Empty if the machine does not tell.
    virtual std::string BootId() const = 0;
    /// Seconds east of UTC at that moment, daylight saving included.
    virtual int UtcOffset(int64_t utc) const = 0;
    virtual void Sleep(double seconds) = 0;

    /// Seconds since the launch, counting suspend.
    double RealSeconds() const { return SecondsSinceBoot() - launch; }
    void MarkLaunch() { launch = SecondsSinceBoot(); }

    int64_t ToLocal(int64_t utc) const { return utc + UtcOffset(utc); }
    /// A local time that occurs twice is taken the first time; a skipped one lands after the gap.
    int64_t ToUtc(int64_t local) const;

private:
    double launch = 0;
};

/// A clock that moves only when told to. Copy it to carry the time over into another run.
class SimulatedClock final : public Clock {
public:
    static constexpr int64_t kDefaultStart = 1'741'608'000; // Monday 10 March 2025, 12:00 UTC

    double UtcSeconds() const override { return utcAtBoot + sinceBoot; }
    double SecondsSinceBoot() const override { return sinceBoot; }
    std::string BootId() const override { return "boot-" + std::to_string(boots); }
    int UtcOffset(int64_t utc) const override;
    void Sleep(double seconds) override { Advance(seconds); }

    void Advance(double seconds) { sinceBoot += seconds; }
    /// The machine goes down and is up again, freshly booted, that much later.
    void Reboot(double secondsAway = 0);
    /// Sets the date as a user would; the other clocks do not notice.
    void SetUtc(double utc) { utcAtBoot = utc - sinceBoot; }
    /// A name such as "Europe/Paris" or "GMT+7". Throws `std::invalid_argument` for an unknown one.
    void SetTimeZone(std::string name);

private:
    double sinceBoot = 3600;
    double utcAtBoot = kDefaultStart - sinceBoot;
    int boots = 1;
    std::string timeZone; // empty for UTC
};

} // namespace ct::platform
