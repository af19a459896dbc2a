#pragma once
// The server clock: the server's UTC time taken at the last sync plus the real time elapsed since
// (the engine's real-time clock, which the time scale does not touch). Until a sync it reads the
// device's UTC time.
#include <string>

#include "engine/time/DateTime.h"

namespace Zelta::Utils {

class ZeltaDateUtils {
public:
    static bool IsSynced() { return isSynced_; }

    // Takes `serverUtcUtc` (marked UTC) as the server time of now.
    static void SyncToServer(engine::DateTime serverUtcUtc);
    static engine::DateTime GetServerTime();
    // The server clock when synced, else the device's UTC time.
    static engine::DateTime UtcNow();
    // UtcNow in the universal sortable form, "2024-05-01 12:34:56Z".
    static std::string UtcNowString();
    // The device's local date and time; never the server's.
    static engine::DateTime Now();
    // Moves the synced clock on by `seconds` from what it reads now; nothing while unsynced.
    static void AdvanceSeconds(double seconds);

    // Back to unsynced, as at start-up.
    static void ResetForTests();

private:
    static double Realtime();

    static inline bool isSynced_ = false;
    static inline engine::DateTime serverUtcAtSync = engine::DateTime::MinValue();
    static inline double realtimeSinceSync = 0.0;
};

}  // namespace Zelta::Utils
