/*
 * Supplies the time that the rest of the engine reads, through one process-wide clock that can be
 * replaced. The slot holding it is created on first use and is read and written under DeviceMutex.
 * SystemClock asks the operating system on each call, while ManualClock keeps its own counters and
 * moves them in Advance.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace engine {

namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks

std::mutex& DeviceMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<Clock>& DeviceSlot() {
    static std::shared_ptr<Clock> clock;
    return clock;
}

int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The DateTime constructor throws outside this range, so sums are brought back to the nearest end
// first.
int64_t ClampTicks(int64_t ticks) {
    if (ticks < 0) return 0;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

}  // namespace

Clock::~Clock() = default;

DateTime Clock::Now() const {
    return DateTime(ClampTicks(UtcNow().Ticks() + UtcOffset().Ticks()), DateTimeKind::Local);
}

std::shared_ptr<Clock> Clock::SharedDevice() {
    std::lock_guard<std::mutex> lock(DeviceMutex());
    auto& slot = DeviceSlot();
    if (!slot) slot = std::make_shared<SystemClock>();
    // The returned copy shares ownership, so the clock survives a SetDevice made while the caller
    // still holds it.
    return slot;
}

Clock& Clock::Device() { return *SharedDevice(); }

void Clock::SetDevice(std::shared_ptr<Clock> clock) {
    std::lock_guard<std::mutex> lock(DeviceMutex());
    DeviceSlot() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

SystemClock::SystemClock() : startNanoseconds_(SteadyNanoseconds()) {}

double SystemClock::RealtimeSinceStartup() const {
    // The subtraction is done on integers, which keeps the full precision of the difference before
    // it becomes a double.
    return static_cast<double>(SteadyNanoseconds() - startNanoseconds_) / 1e9;
}

DateTime SystemClock::UtcNow() const {
    auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    // One tick is 100 nanoseconds.
    return DateTime(ClampTicks(kUnixEpochTicks + since.count() / 100), DateTimeKind::Utc);
}

TimeSpan SystemClock::UtcOffset() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving time, so the offset can
    // change during the year.
    return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

ManualClock::ManualClock(DateTime utcStart, TimeSpan offset) : utcTicks_(utcStart.Ticks()), offset_(offset) {}

void ManualClock::Advance(double seconds) {
    realtime_ += seconds;
    double exact = seconds * static_cast<double>(TimeSpan::TicksPerSecond) + tickCarry_;
    double whole = std::nearbyint(exact);
    // The rounding error is kept for the next call. Steps of 1/60 s are 166,666.67 ticks each, and
    // three of them move by 166,667, 166,666 and 166,667, exactly 500,000 in total.
    tickCarry_ = exact - whole;
    utcTicks_ = ClampTicks(utcTicks_ + static_cast<int64_t>(whole));
}

}  // namespace engine
