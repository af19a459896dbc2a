/*
 * Keeps the server clock as a pair, a UTC time and the real-time reading taken with it, and works
 * out the current time from the two on demand. Syncing and advancing replace both halves together,
 * while reading changes neither.
 */
#include "core/servertime/ZeltaDateUtils.h"

#include "engine/runtime/Runtime.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace Zelta::Utils {

using engine::DateTime;
using engine::DateTimeKind;

double ZeltaDateUtils::Realtime() {
    return engine::Runtime::TryCurrent() ? engine::Time::realtimeSinceStartup() : engine::Clock::Device().RealtimeSinceStartup();
}

void ZeltaDateUtils::SyncToServer(DateTime serverUtcUtc) {
    serverUtcAtSync = DateTime::SpecifyKind(serverUtcUtc, DateTimeKind::Utc);
    realtimeSinceSync = Realtime();
    isSynced_ = true;
}

DateTime ZeltaDateUtils::GetServerTime() {
    if (!isSynced_) return DateTime::UtcNow();
    // Synced to 12:00:00 at a reading of 100.0, a call at 130.0 gives 12:00:30.
    return DateTime::SpecifyKind(serverUtcAtSync.AddSeconds(Realtime() - realtimeSinceSync), DateTimeKind::Utc);
}

DateTime ZeltaDateUtils::UtcNow() { return isSynced_ ? GetServerTime() : DateTime::UtcNow(); }

std::string ZeltaDateUtils::UtcNowString() { return UtcNow().ToString("u"); }

DateTime ZeltaDateUtils::Now() { return DateTime::Now(); }

void ZeltaDateUtils::AdvanceSeconds(double seconds) {
    if (!isSynced_) return;
    // From what the clock reads now, so time already elapsed since the sync is kept.
    serverUtcAtSync = DateTime::SpecifyKind(GetServerTime().AddSeconds(seconds), DateTimeKind::Utc);
    // The time elapsed so far is already in the new base; with the old stamp it would count twice.
    realtimeSinceSync = Realtime();
}

void ZeltaDateUtils::ResetForTests() {
    isSynced_ = false;
    serverUtcAtSync = DateTime::MinValue();
    realtimeSinceSync = 0.0;
}

}  // namespace Zelta::Utils
