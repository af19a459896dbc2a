#pragma once
// How an installation-token request ended.
#include <string>

#include "engine/tasks/Task.h"

namespace sdk::remoteconfig {

struct TokenResult {
    engine::TaskStatus status = engine::TaskStatus::Succeeded;  // Succeeded, Canceled or Faulted
    std::string token;                                          // with Succeeded
    std::string error;                                          // with Faulted
};

}  // namespace sdk::remoteconfig
