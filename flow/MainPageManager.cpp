#include "flow/MainPageManager.h"

#include <string>

#include "core/localization/Localizator.h"
#include "persistence/DataModel.h"

namespace {
bool IsBlank(const std::string& s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}
}  // namespace

void MainPageManager::SetPlayButtonLvlTxt() {
    std::string caption = Localizator::Localize(947, "");
    if (IsBlank(caption)) caption = "LEVEL XX";
    const std::string level = std::to_string(ZeltaSDK::DataModel::CurrentLevel().Value() + 1);
    for (size_t at = caption.find("XX"); at != std::string::npos; at = caption.find("XX", at + level.size()))
        caption.replace(at, 2, level);
    if (auto* text = playButtonLvlTxt.Get()) text->SetText(caption);
}

void MainPageManager::EnableSceneButtons(bool) {}
