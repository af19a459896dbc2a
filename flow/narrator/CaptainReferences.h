#pragma once
// The narrator's scene parts, set by the scene builder, and what they do on screen.
#include <string>

#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class UIText;
}  // namespace engine

struct CaptainReferences {
    engine::Ref<engine::Image> captainSprite;  // the portrait
    engine::Ref<engine::UIText> messageBox;    // the speech text
    engine::Ref<engine::UIText> captainName;
    // States "Show", "Hide", "Transition" and "Default".
    engine::Ref<engine::Animator> animator;
    // What the show and hide animations reveal and take away. Our clips animate no properties, so
    // the narrator switches it itself; the animator must not sit on or below it.
    engine::Ref<engine::GameObject> view;

    void SetCaptainName();
    void SetCaptainPose(const std::string& sprite);
    void SetMessage(const std::string& message);
    void ShowCaptain();
    void HideCaptain();
    void HideCaptainInstant();
    void TransitionCaptain();
    void SetViewShown(bool shown);
};
