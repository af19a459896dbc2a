#pragma once
// The UI layout components one layout closer switches off, as the component finder fills them too.
// The layout closer of the game flow names this record as its Layouts.
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

struct LayoutCloserLayouts {
    std::vector<engine::Ref<engine::VerticalLayoutGroup>> verticalLayouts;
    std::vector<engine::Ref<engine::HorizontalLayoutGroup>> horizontalLayouts;
    std::vector<engine::Ref<engine::ContentSizeFitter>> contentSizeFitters;
    std::vector<engine::Ref<engine::LayoutElement>> layoutElements;
    std::vector<engine::Ref<engine::GridLayoutGroup>> gridLayouts;
};
