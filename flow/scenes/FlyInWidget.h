#pragma once
// A reward fly-in of the main menu: the icon and amount that start at the page's centre and fly to
// a top bar counter. The caller points it at its counter.
#include <functional>
#include <string>

#include "engine/objects/GameObject.h"

class UFOItem;

namespace MainSceneNew {

// Built inactive under the page, `onEnd` bound to its landing.
UFOItem& AddFlyInItem(engine::GameObject& page, const char* name, const std::string& icon, std::function<void()> onEnd);

}  // namespace MainSceneNew
