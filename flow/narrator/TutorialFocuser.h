#pragma once
// The main page's tutorial overlay: it darkens the screen except for one button (a cut-out over it),
// points at it with an animated hand, shows a hint beside it and waits until the player presses
// that very button. The first overlay of the run keeps itself across scene loads; a later one
// destroys itself.
#include <cstdint>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class RectTransform;
class UIText;
class Unmask;
}  // namespace engine

class TutorialFocuser : public engine::Behaviour {
public:
    enum class ClickType : int32_t { Single = 0, Double = 1 };
    enum class InfoPosition : int32_t {
        LeftCenter = 0,
        RightCenter = 1,
        LeftTop = 2,
        RightTop = 3,
        CenterTop = 4,
        CenterBottom = 5,
        LeftBottom = 6,
        RightBottom = 7,
    };

    // The overlay of this run, or null.
    static TutorialFocuser* Instance();

    // Editor-set; missing ones are taken from the children (SetReferences).
    engine::Ref<engine::GameObject> _parentObj;  // the overlay root
    engine::Ref<engine::RectTransform> _focusedRect;
    engine::Ref<engine::Unmask> _unmask;  // the cut-out
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Animator> _handAnimator;  // states "single_click" and "double_click"
    ClickType _clickType = ClickType::Single;
    InfoPosition _infoPosition = InfoPosition::CenterTop;
    engine::Ref<engine::UIText> _infoTxt;
    float _padding = 25.0f;
    int32_t _localID = -1;

    // Focuses `button` and waits for its press. False (logged, nothing shown) when there is no
    // button to focus or it cannot be pressed: the caller's tutorial then ends at once.
    bool Focus(engine::Button* button, const std::string& infoMessage, int32_t localID, InfoPosition infoPosition,
               float padding, ClickType clickType, float rotation, float offsetX, float offsetY);
    // The overlay is shown.
    bool IsActive() const;
    // Hides the overlay and lets go of the focused button; reports nothing.
    void ForceClose();
    // The focused button's press: the overlay closes and the request queue gets the tutorial's end.
    void OnButtonClick();
    void SetInfoPosition();
    // Fills the missing references from the children: the first child as root, then the first
    // cut-out, animator and text below it.
    void SetReferences();

    // The focused button's press still reaches the overlay.
    bool IsFocused() const { return _attached; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Detach();
    void Hide();

    bool _attached = false;
    engine::Ref<engine::Button> _attachedButton;
    engine::Event<>::ListenerId _clickListener = 0;
    engine::Event<>::ListenerId _captainListener = 0;
};
