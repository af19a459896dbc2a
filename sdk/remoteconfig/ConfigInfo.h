#pragma once
// What the vendor knows of the last fetch.
#include "engine/time/DateTime.h"

namespace sdk::remoteconfig {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    engine::DateTime throttledEndTime;  // meaningful with the reason Throttled
    engine::DateTime fetchTime;         // local time the last fetch ended
};

}  // namespace sdk::remoteconfig
