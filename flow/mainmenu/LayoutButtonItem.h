#pragma once
// One button of the main menu's tab bar: its icon, back picture, label and lock overlay, the grow
// animation while it is the selected tab, and its tap, which reports the button's place in the bar.
#include <cstdint>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class UIText;
}  // namespace engine

class LayoutButtonItem : public engine::Behaviour {
public:
    // The bool parameter of every animator of the button.
    static constexpr const char* kIsBig = "is_big";

    // Editor-set.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> backAnimator;
    engine::Ref<engine::Animator> iconAnimator;
    engine::Ref<engine::Animator> nameAnimator;
    engine::Ref<engine::UIText> nameText;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> backImg;
    engine::Ref<engine::GameObject> mark;
    engine::Ref<engine::GameObject> selectedBack;
    std::string lockSprite;
    std::string backActiveSprite;
    std::string backPassiveSprite;
    engine::Ref<engine::GameObject> lockedPanel;
    engine::Ref<engine::UIText> lockedText;
    // Receives the button's index on a tap.
    engine::Event<int32_t> onButtonClick;

    bool _isLocked = false;
    std::string _lockMessage;
    int32_t _index = 0;  // the place among its siblings, taken by Init
    int32_t _unlockLevel = 0;

    // Sets the button's look for its tab; a "\n" written in the label text becomes a line break.
    void Init(bool isLock, const std::string& logoSprite, const std::string& name, int32_t unlockLvl, bool isSelected,
              const std::string& message);
    void SelectButton(bool isSelected);
    // The tap: reports the index, only when the bar has bound the event.
    void OnButtonClick();

    void PlayButtonBackAnim(bool isBig);
    void PlayButtonAnim(bool isBig);
    void PlayIconAnim(bool isBig);
    void PlayNameAnim(bool isBig);
};
