#pragma once
// The one-time offer of more time when a play runs out: yes watches a video, no ends the play.
// Each answer is taken once per showing.
#include <functional>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"

namespace engine {
class Button;
class GameObject;
class UIText;
}  // namespace engine

namespace FenceLevel {

class FenceExtraTimePopup : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::UIText> titleText;
    engine::Ref<engine::Button> yesButton, noButton;

    void Start() override;
    void OnDestroy() override;
    void Show(std::function<void()> onYes, std::function<void()> onNo);
    void Hide();
    void OnYesClicked() { Answer(true); }
    void OnNoClicked() { Answer(false); }
    bool Shown() const;

private:
    void Answer(bool yes);
    std::function<void()> _onYes, _onNo;
    bool _isHandled = false;
    bool wired_ = false;
    uint64_t yesId_ = 0, noId_ = 0;
};

class FencePushController;

// Reads the finger while the play runs: down, held or resting, up.
class FenceInputController : public engine::Behaviour {
public:
    engine::Ref<FencePushController> character;
    bool isInputDown = false;

    void Update() override;
    void InputDown();
    void InputHold();
    void InputUnhold();
    void InputUp();
};

}  // namespace FenceLevel
