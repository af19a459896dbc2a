/*
 * Turns a path id into a pointer by using it as an index into paths; an empty slot fails like an
 * id out of range.
 */
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantPathController.h"

#include <string>

#include "engine/log/Log.h"

engine::PathCreator* CatchImmigrantPathController::SetBotToPath(int32_t pathID) {
    if (pathID < 0 || pathID >= static_cast<int32_t>(paths.size()) || !paths[static_cast<size_t>(pathID)]) {
        engine::Debug::LogError("[CatchImmigrant] no path " + std::to_string(pathID), this);
        return nullptr;
    }
    return paths[static_cast<size_t>(pathID)].Get();
}
