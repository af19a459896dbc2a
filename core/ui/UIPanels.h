#pragma once
// A tab strip over scroll views: a tab slides the focus under itself and shows only its view.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace ZeltaSDK::UI {

class UIPanels : public engine::Behaviour {
public:
    static constexpr float kFocusSeconds = 0.2f;

    // Editor-set.
    int32_t tabCount = 0;
    std::vector<engine::Ref<engine::RectTransform>> scrollsButton;  // the tab buttons
    std::vector<engine::Ref<engine::GameObject>> scrolls;           // one scroll view per tab
    engine::Ref<engine::RectTransform> focus;
    // Where the editor builds the tabs and views from its templates.
    engine::Ref<engine::GameObject> tabParent;
    engine::Ref<engine::GameObject> tabPrefab;
    engine::Ref<engine::GameObject> scrollParent;
    engine::Ref<engine::GameObject> scrollPrefab;

    void ChangePanel(int32_t value);

private:
    engine::Tween _focusTween;
};

}  // namespace ZeltaSDK::UI
