#pragma once
// One currency's balance texts in a ResourceChangeListener.
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/UIText.h"
#include "persistence/ResourceType.h"

struct ResourceSetter {
    ResourceType resourceType = ResourceType::Gold;
    std::vector<engine::Ref<engine::UIText>> resourceTexts;
};
