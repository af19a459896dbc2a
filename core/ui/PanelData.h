#pragma once
// One entry of a lock/selection list: its unlocked and locked looks and its selection mark.
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace ZeltaSDK::UI {

class PanelData {
public:
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> unlockedPanel;
    engine::Ref<engine::GameObject> lockedPanel;
    engine::Ref<engine::GameObject> selected;

    // true shows the unlocked look and hides the locked one; false the reverse.
    void OpenPanel(bool value);
    void SetSelected(bool value);
};

}  // namespace ZeltaSDK::UI
