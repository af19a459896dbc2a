#pragma once
// One text component the localisation manager sets after a language change: a rich-text UI text, its text id,
// and the text captured in the editor (read only by the text export).
#include <cstdint>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/ui/UIText.h"

class LocalizatorTMProUGUI {
public:
    LocalizatorTMProUGUI() = default;
    LocalizatorTMProUGUI(engine::Ref<engine::UIText> holder, int32_t textId, std::string text)
        : textHolder(holder), id(textId), data(std::move(text)) {}

    void SetID(int32_t newId) { id = newId; }

    engine::Ref<engine::UIText> textHolder;  // may be absent
    int32_t id = 0;
    std::string data;
};
