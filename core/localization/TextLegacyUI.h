#pragma once
// One text of a LocalizatorLite: a plain UI text and its text id (negative: skipped). The name and the
// content are editor notes.
#include <cstdint>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace Zelta::Game::Localization {

struct TextLegacyUI {
    std::string txtName;
    engine::Ref<engine::Text> textHolder;  // may be absent
    int32_t id = -1;
    std::string content;
};

}  // namespace Zelta::Game::Localization
