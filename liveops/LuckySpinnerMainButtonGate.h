#pragma once
// The lucky spinner's main-menu button: its unlocked look from LuckySpinnerShowLevelIndex on, its
// locked look before, re-checked whenever the level or the threshold changes.
#include <cstdint>
#include <limits>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class LuckySpinnerMainButtonGate : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::GameObject> content;      // the unlocked look
    engine::Ref<engine::GameObject> lockOverlay;  // the locked look
    bool debugLog = false;

    int32_t _lastLevel = std::numeric_limits<int32_t>::min();
    int32_t _lastThreshold = std::numeric_limits<int32_t>::min();
    // Set only for a look on the gate's own object, which must never be deactivated.
    engine::Ref<engine::CanvasGroup> _contentGroup;
    engine::Ref<engine::CanvasGroup> _lockGroup;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Shows one look by CurrentLevel >= LuckySpinnerShowLevelIndex; also on an inactive gate.
    void Refresh();
    // A group: alpha, raycasts and interaction follow `visible` and the target stays active.
    // Without one, the target's active state follows it.
    static void ApplyVisibility(engine::GameObject* target, engine::CanvasGroup* group, bool visible);

private:
    void ResolveGroups();
    bool _resolved = false;
};
