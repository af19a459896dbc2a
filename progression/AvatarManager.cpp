/*
 * Runs the screen where the player picks an avatar and a frame and edits the nickname. OnEnable
 * draws the stored choice, fills the cells and blocks clicks until OpenRoutine has selected a tab
 * a frame later. A click on an owned cell stores its index and redraws the picture here and on the
 * main page; a click on a locked one opens the buy panel and leaves the stored choice alone. Typed
 * names pass through OnValidateInput before they are stored, and a change is reported when the
 * screen is disabled or destroyed.
 */
#include "progression/AvatarManager.h"

#include <algorithm>

#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/device/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "flow/game/GameManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "persistence/DataModel.h"
#include "progression/AvatarListItem.h"
#include "progression/BuyPanel.h"
#include "progression/InventoryTabManager.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::DataModel;
using Zelta::Utils::ZeltaLogger;

namespace {

void ShowSprite(const engine::Ref<engine::Image>& image, const std::vector<std::string>& sprites, int32_t index) {
    engine::Image* target = image.Get();
    if (!target) return;
    // The index may come from the store, so one outside the sprite list is logged and never used
    // to read the vector.
    if (index < 0 || index >= static_cast<int32_t>(sprites.size())) {
        ZeltaLogger::LogWarning("AvatarManager: no picture " + std::to_string(index) + "; the image keeps its own.");
        return;
    }
    target->sprite = sprites[static_cast<size_t>(index)];
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* go = object.Get()) go->SetActive(value);
}

}  // namespace

void AvatarManager::OnEnable() {
    canClick = false;
    ShowPictures();
    // The default name has to be stored first: the input field and baseNickName below both read
    // the name back.
    if (DataModel::Nickname().Value().empty())
        DataModel::Nickname().SetValue(Localizator::Localize(kTextDefaultNickname, "Officer"));
    // The stored name is shown as it is; only what the player types goes through the checks.
    if (engine::InputField* input = inputField.Get()) input->SetTextWithoutNotify(DataModel::Nickname().Value());
    baseNickName = DataModel::Nickname().Value();
    isNameChange = false;
    RefreshAvatar();
    // A routine left from an earlier opening is stopped, so only the newest one enables clicks.
    if (openRoutine) StopCoroutine(openRoutine);
    openRoutine = StartCoroutine(OpenRoutine(engine::Ref<AvatarManager>(this)));
}

engine::Routine AvatarManager::OpenRoutine(engine::Ref<AvatarManager> self) {
    co_await engine::NextFrame{};
    // The screen may be gone after the wait, so the static routine carries a Ref and resolves it
    // only now.
    AvatarManager* screen = self.Get();
    if (!screen) co_return;
    if (InventoryTabManager* tabs = screen->tabManager.Get()) tabs->Init(0);
    else screen->OnTabClickEvent(0);
    // The tab is selected before this because the content's place is worked out from where the
    // avatar border stands.
    screen->PositionTheContent();
    screen->canClick = true;
}

void AvatarManager::ShowPictures() {
    const int32_t avatar = DataModel::AvatarIndex().Value();
    const int32_t frame = DataModel::FrameIndex().Value();
    ShowSprite(avatarImg, avatarSprites, avatar);
    ShowSprite(mainPageAvatarImg, avatarSprites, avatar);
    ShowSprite(frameImg, frameSprites, frame);
    ShowSprite(mainPageFrameImg, frameSprites, frame);
}

void AvatarManager::RefreshAvatar() {
    // The cells keep these handlers, so they capture a Ref and test it at the click instead of
    // holding a raw this.
    engine::Ref<AvatarManager> self(this);
    for (size_t i = 0; i < avatarListImg.size(); ++i)
        if (AvatarListItem* cell = avatarListImg[i].Get())
            cell->Init(i < avatarSprites.size() ? avatarSprites[i] : std::string(),
                       [self](int32_t index) {
                           if (self) self->OnAvatarButtonItemClick(index);
                       },
                       static_cast<int32_t>(i), true);
    for (size_t i = 0; i < frameListImg.size(); ++i)
        if (AvatarListItem* cell = frameListImg[i].Get())
            cell->Init(i < frameSprites.size() ? frameSprites[i] : std::string(),
                       [self](int32_t index) {
                           if (self) self->OnFrameButtonItemClick(index);
                       },
                       static_cast<int32_t>(i), false);
}

void AvatarManager::PositionTheContent() {
    engine::RectTransform* rect = content.Get();
    if (!rect) return;
    rect->SetAnchoredPosition({rect->anchoredPosition().x, kContentY});
    const engine::RectTransform* border = avatarSelectedBorder.Get();
    const float borderY = border ? border->anchoredPosition().y : 0.0f;
    // On a screen 1480 high the first term is 675. A border at y -200 then gives kContentY + 875,
    // while one at 900 gives kContentY - 225, which the max below raises to kContentY.
    const float y = static_cast<float>(engine::Screen::height()) * 1350.0f / 2960.0f - borderY + kContentY;
    rect->SetAnchoredPosition({rect->anchoredPosition().x, std::max(kContentY, y)});
}

void AvatarManager::MoveBorder(bool avatar, int32_t index) {
    engine::RectTransform* border = (avatar ? avatarSelectedBorder : frameSelectedBorder).Get();
    const auto& cells = avatar ? avatarListImg : frameListImg;
    if (!border || index < 0 || index >= static_cast<int32_t>(cells.size())) return;
    const AvatarListItem* cell = cells[static_cast<size_t>(index)].Get();
    if (!cell) return;
    // A UI element sits where its anchored position says: move that by the way to the cell.
    const engine::Vector3 delta = cell->gameObject().transform().position() - border->position();
    // The distance is in world units and the anchored position in the parent's, so it is divided
    // by the parent's scale: 30 units across at scale 0.5 become 60. A zero scale skips the
    // division.
    const engine::Transform* parent = border->parent();
    const engine::Vector3 scale = parent ? parent->lossyScale() : engine::Vector3::one;
    border->SetAnchoredPosition(border->anchoredPosition() + engine::Vector2(scale.x != 0.0f ? delta.x / scale.x : delta.x,
                                                                            scale.y != 0.0f ? delta.y / scale.y : delta.y));
}

void AvatarManager::OnAvatarButtonItemClick(int32_t index) {
    if (!canClick) return;
    GameManager::PlayButtonClick();
    // The border moves to a locked cell too, though AvatarIndex stays as it was. OnTabClickEvent
    // later puts it back on the stored index.
    MoveBorder(true, index);
    const auto& unlocked = DataModel::UnlockedAvatars().Value();
    // This is the test AvatarListItem::Init uses for the lock. The two must stay alike, or a cell
    // could show a lock and still be selectable.
    const bool owned = unlocked && index >= 0 && index < static_cast<int32_t>(unlocked->size()) &&
                       (*unlocked)[static_cast<size_t>(index)];
    if (owned) {
        if (BuyPanel* panel = buyPanel.Get()) panel->gameObject().SetActive(false);
        DataModel::AvatarIndex().SetValue(index);
        AmplitudeManager::SetUserProperty("player_avatar", DataModel::AvatarIndex().Value());
        AmplitudeManager::AvatarChangeEvents(DataModel::AvatarIndex().Value(), DataModel::FrameIndex().Value());
        ShowSprite(avatarImg, avatarSprites, index);
        ShowSprite(mainPageAvatarImg, avatarSprites, index);
        return;
    }
    if (BuyPanel* panel = buyPanel.Get()) {
        panel->gameObject().SetActive(true);
        panel->SetBuyPanel(index, true);
    }
}

// Works as the avatar click does, but on UnlockedFrames and FrameIndex, and passes false to
// SetBuyPanel. The change event takes both indices, avatar first, whichever of them changed.
void AvatarManager::OnFrameButtonItemClick(int32_t index) {
    if (!canClick) return;
    GameManager::PlayButtonClick();
    MoveBorder(false, index);
    const auto& unlocked = DataModel::UnlockedFrames().Value();
    const bool owned = unlocked && index >= 0 && index < static_cast<int32_t>(unlocked->size()) &&
                       (*unlocked)[static_cast<size_t>(index)];
    if (owned) {
        if (BuyPanel* panel = buyPanel.Get()) panel->gameObject().SetActive(false);
        DataModel::FrameIndex().SetValue(index);
        AmplitudeManager::SetUserProperty("player_frame", DataModel::FrameIndex().Value());
        AmplitudeManager::AvatarChangeEvents(DataModel::AvatarIndex().Value(), DataModel::FrameIndex().Value());
        ShowSprite(frameImg, frameSprites, index);
        ShowSprite(mainPageFrameImg, frameSprites, index);
        return;
    }
    if (BuyPanel* panel = buyPanel.Get()) {
        panel->gameObject().SetActive(true);
        panel->SetBuyPanel(index, false);
    }
}

// Tab 0 is the avatars and tab 1 the frames; another index hides both pages. The buy panel closes
// because its offer belongs to a cell clicked earlier, while the border returns to the stored
// choice.
void AvatarManager::OnTabClickEvent(int32_t tabIndex) {
    SetActive(avatarPage, tabIndex == 0);
    SetActive(framePage, tabIndex == 1);
    if (tabIndex == 0) MoveBorder(true, DataModel::AvatarIndex().Value());
    if (tabIndex == 1) MoveBorder(false, DataModel::FrameIndex().Value());
    if (BuyPanel* panel = buyPanel.Get()) panel->gameObject().SetActive(false);
}

void AvatarManager::OnTabClickSetPos(int32_t index) {
    // The pending routine is stopped before the active check, so a call on an inactive screen
    // cancels an earlier move and starts none.
    if (tabRoutine) StopCoroutine(tabRoutine);
    if (!gameObject().activeInHierarchy()) return;
    tabRoutine = StartCoroutine(TabRoutine(engine::Ref<AvatarManager>(this), index));
}

engine::Routine AvatarManager::TabRoutine(engine::Ref<AvatarManager> self, int32_t index) {
    co_await engine::NextFrame{};
    AvatarManager* screen = self.Get();
    if (!screen) co_return;
    // index names the tab. The cell is read from the store after the wait, so a choice made in
    // between counts.
    if (index == 0) screen->MoveBorder(true, DataModel::AvatarIndex().Value());
    if (index == 1) screen->MoveBorder(false, DataModel::FrameIndex().Value());
}

void AvatarManager::OnInputFieldChange(const std::string& inputText) {
    // Setting the text raises the change again when validation removed something: that second
    // round stores the cleaned name, and this one must not write the raw text over it.
    const std::string validated = OnValidateInput(inputText);
    if (engine::InputField* input = inputField.Get()) {
        input->SetText(validated);
        // If the font lacks "é", typing "Zoé" gives "Zo" here: this round returns, and the one
        // raised by SetText stores "Zo".
        if (validated != inputText) return;
    }
    DataModel::Nickname().SetValue(validated);
    AmplitudeManager::SetUserProperty("player_name", validated);
    isNameChange = true;
}

std::string AvatarManager::OnValidateInput(const std::string& inputText) {
    engine::InputField* input = inputField.Get();
    const std::string wanted = input ? input->fontAsset : std::string();
    if (wanted.empty()) {
        // Nothing to check against: the name is kept as typed.
        ZeltaLogger::LogError("Font Asset should not be a null! Please Fix this", this);
        return inputText;
    }
    // The font is kept between changes and loaded again when the field names another asset or the
    // last load failed.
    if (!font || fontName != wanted) {
        font = engine::Font::Load(wanted);
        fontName = wanted;
    }
    if (!font) return inputText;  // the loader said why
    const std::u32string missing = font->MissingCharacters(inputText);
    if (missing.empty()) return inputText;
    if (InGameNotiManager* toasts = InGameNotiManager::instance())
        toasts->ShowMessage(Localizator::Localize(kTextCharactersRemoved, "Some characters are not supported and were removed."));
    std::u32string kept;
    // The filter works on code points, not bytes, so a character of several UTF-8 bytes is dropped
    // whole.
    for (char32_t c : engine::Utf8::Decode(inputText))
        if (missing.find(c) == std::u32string::npos) kept.push_back(c);
    return engine::Utf8::Encode(kept);
}

void AvatarManager::OnCloseButtonClick() {
    GameManager::PlayButtonClick();
    gameObject().SetActive(false);
}

void AvatarManager::SendNameChange() {
    if (!isNameChange) return;
    // OnDisable and OnDestroy both call this, and clearing the flag makes the second call send
    // nothing. The event carries the name at opening and the last one stored, not the steps
    // between.
    isNameChange = false;
    AmplitudeManager::NameChange(baseNickName, DataModel::Nickname().Value());
}

void AvatarManager::OnDisable() { SendNameChange(); }

void AvatarManager::OnDestroy() { SendNameChange(); }
