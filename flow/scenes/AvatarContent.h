#pragma once
// The avatar screen over the main page: the profile picture and name field, the avatar and frame
// tabs with their cells, and the buy panel.
namespace engine {
class GameObject;
}
class AvatarManager;
class MainPageManager;

namespace MainSceneNew {

inline constexpr int kAvatarCount = 35;
inline constexpr int kFrameCount = 11;
// The name field's font: its character set leaves out what names must not hold.
inline constexpr const char* kNameFont = "NameFont";

// Fills `screen` (a full-page element, hidden by the caller) and returns its avatar screen.
AvatarManager& BuildAvatarScreen(engine::GameObject& screen, MainPageManager& mainPage);

}  // namespace MainSceneNew
