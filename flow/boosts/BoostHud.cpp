/*
 * Polls BoostManager on every Update and mirrors both boosts onto their timer items, hiding both
 * when there is no manager. The two share one static Refresh, which keeps its state in the
 * caller's fields, passed by reference.
 */
#include "flow/boosts/BoostHud.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "flow/boosts/BoostManager.h"

void BoostHud::Update() {
    if (!BoostManager::instance()) {
        Refresh(false, 0.0, coinBoostItem, coinTimerText, _coinLastShownSecond, _coinItemVisible);
        Refresh(false, 0.0, expBoostItem, expTimerText, _expLastShownSecond, _expItemVisible);
        return;
    }
    Refresh(BoostManager::IsCoinBoostActive(), BoostManager::CoinRemaining().TotalSeconds(), coinBoostItem, coinTimerText,
            _coinLastShownSecond, _coinItemVisible);
    Refresh(BoostManager::IsExpBoostActive(), BoostManager::ExpRemaining().TotalSeconds(), expBoostItem, expTimerText,
            _expLastShownSecond, _expItemVisible);
}

void BoostHud::Refresh(bool active, double remainingSeconds, const engine::Ref<engine::GameObject>& item,
                       const engine::Ref<engine::UIText>& text, int32_t& lastShownSecond, bool& itemVisible) {
    itemVisible = active;
    if (engine::GameObject* go = item.Get()) go->SetActive(active);
    if (!active) {
        // A running boost has no negative second to show, so -1 forces the text to be written at
        // the next start.
        lastShownSecond = -1;
        return;
    }
    // Fractions are cut off: 125.9 s gives 125 and shows 02:05, and the last partial second shows
    // 00:00. Minutes do not roll over into hours, so 3600 s shows 60:00.
    const auto seconds = static_cast<int32_t>(std::trunc(remainingSeconds));
    if (seconds == lastShownSecond) return;
    lastShownSecond = seconds;
    if (engine::UIText* label = text.Get()) label->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}
