#pragma once
// Sets a fixed set of text components each time it is enabled. It does not listen for language
// changes: its texts follow a new language the next time it is enabled.
#include <vector>

#include "core/localization/TextLegacyUI.h"
#include "core/localization/TextTMPro.h"
#include "core/localization/TextTMProUGUI.h"
#include "engine/objects/Behaviour.h"

namespace Zelta::Game::Localization {

class LocalizatorLite : public engine::Behaviour {
public:
    std::vector<TextTMProUGUI> uGUITxt;
    std::vector<TextTMPro> tMProTxt;
    std::vector<TextLegacyUI> legacyTxt;

    const std::vector<TextTMProUGUI>& UGUITxt() const { return uGUITxt; }
    void SetUGUITxt(std::vector<TextTMProUGUI> value) { uGUITxt = std::move(value); }
    const std::vector<TextTMPro>& TMProTxt() const { return tMProTxt; }
    void SetTMProTxt(std::vector<TextTMPro> value) { tMProTxt = std::move(value); }
    const std::vector<TextLegacyUI>& LegacyTxt() const { return legacyTxt; }
    void SetLegacyTxt(std::vector<TextLegacyUI> value) { legacyTxt = std::move(value); }

    void OnEnable() override;
};

}  // namespace Zelta::Game::Localization
