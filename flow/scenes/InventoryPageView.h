#pragma once
// Mirrors the inventory screen's balances, purchase button and previewed item onto the page.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UIText.h"

class InventoryManager;

namespace MainSceneNew {

class InventoryPageView : public engine::Behaviour {
public:
    engine::Ref<InventoryManager> screen;
    engine::Ref<engine::UIText> gold, diamonds, preview, purchaseLabel;
    engine::Ref<engine::GameObject> purchase;
    struct TabView {
        engine::Ref<engine::UIText> label;
        engine::Ref<engine::GameObject> lock, underline;
    };
    std::vector<TabView> tabViews;

    void LateUpdate() override;
};

}  // namespace MainSceneNew
