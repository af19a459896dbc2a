#pragma once
// The device clock: real time since start-up, UTC now and the time-zone offset. Injectable, so
// tests step real time themselves and freeze "now"; the host installs its own at start-up.
#include <memory>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

class Clock {
public:
    virtual ~Clock();
    virtual double RealtimeSinceStartup() const = 0;  // seconds, monotonic
    virtual DateTime UtcNow() const = 0;              // kind Utc
    virtual TimeSpan UtcOffset() const = 0;           // device time-zone offset
    DateTime Now() const;                             // UtcNow + offset, kind Local

    // The process-wide installed clock (a SystemClock until one is set). The reference dies with
    // the next SetDevice; hold SharedDevice() to keep the clock past that.
    static Clock& Device();
    static std::shared_ptr<Clock> SharedDevice();
    // Installs a clock; null restores a SystemClock.
    static void SetDevice(std::shared_ptr<Clock> clock);
};

// The machine's clocks: a steady clock since construction, the system clock for UTC, and the
// offset the C library reports for the current local time.
class SystemClock : public Clock {
public:
    SystemClock();
    double RealtimeSinceStartup() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffset() const override;

private:
    int64_t startNanoseconds_;
};

// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime utcStart = DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc),
                         TimeSpan offset = TimeSpan::Zero());
    double RealtimeSinceStartup() const override { return realtime_; }
    DateTime UtcNow() const override { return DateTime(utcTicks_, DateTimeKind::Utc); }
    TimeSpan UtcOffset() const override { return offset_; }

    // Moves both the real-time clock and now (negative values move back). Parts of a tick carry
    // over to the next call, so sixty steps of 1/60 s move now by exactly one second.
    void Advance(double seconds);
    void SetRealtime(double seconds) { realtime_ = seconds; }
    void SetUtcNow(DateTime utc) { utcTicks_ = utc.Ticks(); tickCarry_ = 0.0; }
    void SetOffset(TimeSpan offset) { offset_ = offset; }

private:
    double realtime_ = 0.0;
    int64_t utcTicks_;
    double tickCarry_ = 0.0;
    TimeSpan offset_;
};

}  // namespace engine
