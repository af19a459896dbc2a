#pragma once
// One text of a LocalizatorLite: a rich-text world text and its text id (negative: skipped). The name and the
// content are editor notes.
#include <cstdint>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/WorldText.h"

namespace Zelta::Game::Localization {

struct TextTMPro {
    std::string txtName;
    engine::Ref<engine::WorldText> textHolder;  // may be absent
    int32_t id = -1;
    std::string content;
};

}  // namespace Zelta::Game::Localization
