/*
 * Guards the lookup of a runner path, so an empty slot as well as a bad index ends in a log entry
 * and null.
 */
#include "minigames/stadium/field_runner/CrPathControlller.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

engine::PathCreator* CrPathControlller::GetSpline(int32_t splineID) const {
    if (splineID < 0 || static_cast<size_t>(splineID) >= paths.size() || !paths[static_cast<size_t>(splineID)]) {
        engine::Debug::LogError(fmt::format("[FieldRunner] no path {}", splineID), this);
        return nullptr;
    }
    return paths[static_cast<size_t>(splineID)].Get();
}
