#pragma once
// The boost offer popups and the boost timers, built into parent objects on the main page.
#include "persistence/BoostType.h"

namespace engine {
class GameObject;
}  // namespace engine
class BoostHud;
class BoostPopup;

namespace MainSceneNew {

// One offer popup for `type` under `parent` (hidden until the popup registry shows it); the popup
// registry takes it by its slot (BoostCoin or BoostExp).
BoostPopup& BuildBoostPopup(engine::GameObject& parent, BoostType type);
// The two timers ("CoinBoost", "ExpBoost") under `parent`.
BoostHud& BuildBoostHud(engine::GameObject& parent);

}  // namespace MainSceneNew
