#pragma once
// Mirrors an inventory cell's state onto its UI: the icon, the badge, the buy-ready marker, owned and
// equipped.
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "progression/InventoryItem.h"

namespace MainSceneNew {

class InventoryCellView : public engine::Behaviour {
public:
    engine::Ref<InventoryItem> cell;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::UIText> badge;
    engine::Ref<engine::GameObject> marker;
    engine::Ref<engine::UIText> status;
    engine::Ref<engine::GameObject> frame;  // the selection border

    void LateUpdate() override;
};

}  // namespace MainSceneNew
