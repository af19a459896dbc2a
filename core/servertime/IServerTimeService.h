/*
 * An asynchronous initialisation step, awaited through the task it returns.
 */
#pragma once
#include "engine/tasks/Task.h"

namespace Zelta::ServerTime {

class IServerTimeService {
public:
    virtual ~IServerTimeService() = default;
    virtual engine::Task InitializeAsync() = 0;
};

}  // namespace Zelta::ServerTime
