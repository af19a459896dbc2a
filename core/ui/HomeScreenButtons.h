#pragma once
// One button of a home screen: its open animation, icon or "soon" badge, label and notification mark.
#include <string>

#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class UIText;
}  // namespace engine

namespace ZeltaSDK::UI {

class HomeScreenButtons {
public:
    // The animator's bool parameter of the open button.
    static constexpr const char* kIsOpen = "isOpen";

    std::string name;
    engine::Ref<engine::Animator> button;
    engine::Ref<engine::RectTransform> buttonRect;
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::GameObject> soon;
    engine::Ref<engine::UIText> text;
    engine::Ref<engine::GameObject> noti;
    bool isUnlocked = false;

    // The icon when unlocked, the "soon" badge when locked; the mark hidden; the label set to
    // `which` unless it is empty.
    void SetHomeScreenButton(bool unlocked, const std::string& which);
    void PlayButtonAnim(bool value);
    void SendNotification(bool value);
};

}  // namespace ZeltaSDK::UI
