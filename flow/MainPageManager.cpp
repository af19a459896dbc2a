/*
 * Fits the main page's caption and cross-promotion button to the saved level, switches its scene
 * buttons and totals waiting rewards. The level is read from DataModel at the moment of a call, so
 * the caption and the promotion button change only when their own method runs again; OnShow
 * refreshes just the caption. The reward totals are static and can be added to while no page
 * exists.
 */
#include "flow/MainPageManager.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "persistence/DataModel.h"

namespace {
// An empty string counts as blank, since the loop finds nothing to reject.
bool IsBlank(const std::string& s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    return true;
}

// The sum is formed in 64 bits, where two 32-bit values cannot overflow, then clamped: 2147483647
// + 5 stays 2147483647 instead of wrapping to a negative.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}
}  // namespace

void MainPageManager::QueueUfoRewards(int32_t gold, int32_t dia, int32_t xp) {
    _pendingUfoGold = SaturatingAdd(_pendingUfoGold, gold);
    _pendingUfoDia = SaturatingAdd(_pendingUfoDia, dia);
    _pendingUfoXP = SaturatingAdd(_pendingUfoXP, xp);
}

void MainPageManager::OnShow() { SetPlayButtonLvlTxt(); }

void MainPageManager::SetPlayButtonLvlTxt() {
    std::string caption = Localizator::Localize(947, "");
    if (IsBlank(caption)) caption = "LEVEL XX";
    const std::string level = std::to_string(ZeltaSDK::DataModel::CurrentLevel().Value() + 1);
    // The search resumes behind the inserted number, so a text with several XX gets all of them
    // replaced. With CurrentLevel 11, "LEVEL XX" becomes "LEVEL 12".
    for (size_t at = caption.find("XX"); at != std::string::npos; at = caption.find("XX", at + level.size()))
        caption.replace(at, 2, level);
    if (auto* text = playButtonLvlTxt.Get()) text->SetText(caption);
}

void MainPageManager::EnableSceneButtons(bool state) {
    HomeButtonsActive = state;
    for (const auto& object : openAfterPlayButton)
        if (engine::GameObject* go = object.Get()) go->SetActive(state);
}

void MainPageManager::SetCrossPromo() {
    // The threshold is compared with the stored level, one below the number in the caption: the
    // default 30 is met once the caption reads 31.
    const bool show = !_crossPromoLink.empty() && ZeltaSDK::DataModel::CurrentLevel().Value() >= _crossPromoShowLevel;
    if (auto* button = crossPromoButton.Get()) button->SetActive(show);
}

void MainPageManager::OnCrossPromoBtnClick() {
    if (_crossPromoLink.empty()) {
        Zelta::Utils::ZeltaLogger::LogWarning("Cross-promotion: no link to open.");
        return;
    }
    engine::Application::OpenURL(_crossPromoLink);
}
