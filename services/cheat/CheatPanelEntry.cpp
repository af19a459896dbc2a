/*
 * Moves a developer panel from hidden to shown, in two stages: counted taps bring up the password
 * panel, and a submit that CheatPasswordGate accepts brings up the panel itself. Nothing is stored
 * here; the counter, the timer and the activation flag belong to the caller and are changed
 * through references.
 */
#include "services/cheat/CheatPanelEntry.h"

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/InputField.h"
#include "services/cheat/CheatActions.h"
#include "services/cheat/CheatPasswordGate.h"

namespace Zelta::Game::Component::Cheat {

void CheatPanelEntry::Tap(int32_t& clickCounter, float& timer, bool activated,
                          const engine::Ref<engine::GameObject>& passwordPanel,
                          const engine::Ref<engine::GameObject>& panel) {
    if (CheatPasswordGate::IsInert()) return;
    ++clickCounter;
    // Each counted tap restarts the caller's timer; letting it run, and acting on it, is left to
    // the caller.
    timer = 0.0f;
    // Taps 1 to 7 show nothing before activation; the eighth makes the count 8 and passes this
    // test.
    if (clickCounter > 7) SetActive(passwordPanel, true);
    if (activated && clickCounter > 1) SetActive(panel, true);
}

bool CheatPanelEntry::SubmitPassword(const engine::Ref<engine::InputField>& passwordInput, bool& activated,
                                     const engine::Ref<engine::GameObject>& passwordPanel,
                                     const engine::Ref<engine::GameObject>& panel) {
    engine::InputField* input = passwordInput.Get();
    const std::string typed = input ? input->text() : std::string();
    // Cleared before the check, after the text was copied, so the field ends up empty on every
    // outcome. It is done silently to keep change handlers from running.
    if (input) input->SetTextWithoutNotify("");
    switch (CheatPasswordGate::Submit(typed)) {
        case CheatPasswordGate::Result::Opened:
            SetActive(passwordPanel, false);
            SetActive(panel, true);
            activated = true;
            return true;
        case CheatPasswordGate::Result::Wrong: CheatActions::Toast(CheatPasswordGate::kWrongMessage); break;
        case CheatPasswordGate::Result::Refused: CheatActions::Toast(CheatPasswordGate::kRefusedMessage); break;
        // Gives no toast, so an inert panel does not react to a submit at all.
        case CheatPasswordGate::Result::Inert: break;
    }
    return false;
}

void CheatPanelEntry::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    // Unset or dead references are skipped, so callers need no check of their own.
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace Zelta::Game::Component::Cheat
