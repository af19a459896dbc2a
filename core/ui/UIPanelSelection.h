#pragma once
// A lock/selection list (characters): each entry shows an unlocked or a locked look, and one entry
// carries the selection mark.
#include <cstdint>
#include <vector>

#include "core/ui/PanelData.h"
#include "core/ui/PanelType.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace ZeltaSDK::UI {

class UIPanelSelection : public engine::Behaviour {
public:
    // Editor-set.
    PanelType type = PanelType::Character;
    int32_t dataCount = 0;
    std::vector<PanelData> contentData;  // each with its `parent` set
    engine::Ref<engine::GameObject> contentHolder;
    engine::Ref<engine::GameObject> dataPrefab;

    // Each entry takes its parent's first three children as its unlocked look, locked look and
    // selection mark; the first entry is marked.
    void Awake() override;

    // Shows entry `value` unlocked.
    void OpenObject(int32_t value);
    // Marks entry `value` only.
    void ChangeSelection(int32_t value);

private:
    bool ValidEntry(int32_t value) const;
};

}  // namespace ZeltaSDK::UI
