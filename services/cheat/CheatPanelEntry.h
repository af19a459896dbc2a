#pragma once
// The way into both developer panels, on each panel's own fields: taps on its invisible button show
// the password panel, the right password shows the panel.
#include <cstdint>

#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

namespace Zelta::Game::Component::Cheat {

class CheatPanelEntry {
public:
    // One tap (none while the panels are inert): from the eighth on the password panel shows; once
    // activated, the panel shows from the second on.
    static void Tap(int32_t& clickCounter, float& timer, bool activated,
                    const engine::Ref<engine::GameObject>& passwordPanel, const engine::Ref<engine::GameObject>& panel);
    // Submits the typed text, which never stays in the field. The right password hides the password
    // panel, shows the panel and sets `activated` (true back); a wrong or refused one toasts.
    static bool SubmitPassword(const engine::Ref<engine::InputField>& passwordInput, bool& activated,
                               const engine::Ref<engine::GameObject>& passwordPanel,
                               const engine::Ref<engine::GameObject>& panel);

    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
};

}  // namespace Zelta::Game::Component::Cheat
