#pragma once
// One text of a LocalizatorLite: a rich-text UI text and its text id (negative: skipped). The name and the
// content are editor notes.
#include <cstdint>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/UIText.h"

namespace Zelta::Game::Localization {

struct TextTMProUGUI {
    std::string txtName;
    engine::Ref<engine::UIText> textHolder;  // may be absent
    int32_t id = -1;
    std::string content;
};

}  // namespace Zelta::Game::Localization
