#pragma once
// The avatar screen: the avatar and frame lists in two tabs, equipping an owned one, buying a locked
// one for gold, and the nickname field. Its picture lists are also what the main page and the
// leaderboard rows draw from.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Font;
class GameObject;
class Image;
class InputField;
class RectTransform;
}  // namespace engine

class AvatarListItem;
class BuyPanel;
class InventoryTabManager;

class AvatarManager : public engine::Behaviour {
public:
    static constexpr int32_t kTextDefaultNickname = 345;
    static constexpr int32_t kTextCharactersRemoved = 879;
    static constexpr float kContentY = 166.0f;

    // ---- editor-set ----
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Image> avatarImg;
    engine::Ref<engine::Image> frameImg;
    engine::Ref<engine::Image> mainPageAvatarImg;
    engine::Ref<engine::Image> mainPageFrameImg;
    engine::Ref<engine::GameObject> avatarPage;
    engine::Ref<engine::GameObject> framePage;
    engine::Ref<BuyPanel> buyPanel;
    std::vector<engine::Ref<AvatarListItem>> avatarListImg;
    std::vector<engine::Ref<AvatarListItem>> frameListImg;
    engine::Ref<engine::RectTransform> avatarSelectedBorder;
    engine::Ref<engine::RectTransform> frameSelectedBorder;
    // Sprite names, by AvatarIndex and FrameIndex.
    std::vector<std::string> avatarSprites;
    std::vector<std::string> frameSprites;
    engine::Ref<InventoryTabManager> tabManager;  // 0 avatars, 1 frames
    engine::Ref<engine::RectTransform> content;

    const std::vector<std::string>& AvatarSprites() const { return avatarSprites; }
    const std::vector<std::string>& FrameSprites() const { return frameSprites; }

    // The screen opens.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnAvatarButtonItemClick(int32_t index);
    void OnFrameButtonItemClick(int32_t index);
    void OnTabClickEvent(int32_t tabIndex);
    void OnTabClickSetPos(int32_t index);
    void OnInputFieldChange(const std::string& inputText);
    std::string OnValidateInput(const std::string& inputText);
    void OnCloseButtonClick();
    void RefreshAvatar();
    void PositionTheContent();

    bool CanClick() const { return canClick; }

private:
    static engine::Routine OpenRoutine(engine::Ref<AvatarManager> self);
    static engine::Routine TabRoutine(engine::Ref<AvatarManager> self, int32_t index);
    void ShowPictures();
    void MoveBorder(bool avatar, int32_t index);
    void SendNameChange();

    engine::Coroutine openRoutine;
    bool canClick = false;
    engine::Coroutine tabRoutine;
    std::string baseNickName;
    bool isNameChange = false;
    // The input's font, read once per font name.
    std::shared_ptr<const engine::Font> font;
    std::string fontName;
};
