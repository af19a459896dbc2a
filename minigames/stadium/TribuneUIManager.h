#pragma once
// The tribune mission list of the main menu. For now its button's lock, which the remote
// configuration refreshes; the mission window comes with the tribune operation.
#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UIText.h"

namespace engine {
class GameObject;
}  // namespace engine

class TribuneUIManager : public Singleton<TribuneUIManager> {
public:
    // Editor-set.
    engine::Ref<engine::GameObject> lockObj;  // the lock badge
    engine::Ref<engine::UIText> lvlTxt;       // the unlock level on the button

    // Unlocked: CurrentLevel >= TribuneMissionShowLevelIndex.
    bool State() const;
    // The lock badge while locked, and "Lvl. " with the unlock level as the player counts it.
    void ButtonCheck();
};
