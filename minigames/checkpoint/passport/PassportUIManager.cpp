/*
 * Switches the passport check's panels, swaps the texts and pictures of their buttons, and passes
 * arrest-panel presses on to PassportGameManager as Arrest or Release. Its Refs and lists are
 * filled from outside, and the small helpers treat an unset Ref or a list that is too short as
 * nothing to do. Whether a button is greyed is kept nowhere but in its image: the sprite name
 * equals inactive.
 */
#include "minigames/checkpoint/passport/PassportUIManager.h"

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "minigames/checkpoint/passport/PassportGameManager.h"
#include "minigames/checkpoint/passport/PassportLevelManager.h"

namespace EPassportLevel {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool value) {
    if (go && go->activeSelf() != value) go->SetActive(value);
}
void SetText(std::vector<engine::Ref<engine::UIText>>& texts, size_t i, int32_t id) {
    if (i < texts.size() && texts[i]) texts[i]->SetText(Localizator::Localize(id, ""));
}
void SetSprite(std::vector<engine::Ref<engine::Image>>& images, size_t i, const std::string& sprite) {
    if (i < images.size() && images[i]) images[i]->sprite = sprite;
}
}  // namespace

// Opening and closing alike put the button pictures back and clear the hints, so
// ShowButtonTutorial has to be called after this to have a lasting effect.
void PassportUIManager::SetSuspiciousPanel(bool value) {
    Show(suspiciousPanel, value);
    SetText(buttonTexts, 0, kSuspiciousText);
    SetText(buttonTexts, 1, kApproveText);
    SetSprite(buttons, 0, badButton);
    SetSprite(buttons, 1, goodButton);
    for (auto& hint : tutorials)
        if (hint) hint->SetActive(false);
    PassportLevelManager* level = PassportLevelManager::instance();
    // Release belongs to the arrest panel, yet its picture is chosen here, ahead of that panel's
    // opening: grey while IsSusTutorial holds, normal otherwise or without a level.
    SetSprite(buttons, 2, level && level->IsSusTutorial() ? inactive : goodButton);
}

void PassportUIManager::SetArrestPanel(bool value) {
    Show(arrestPanel, value);
    SetText(buttonTexts, 2, kArrestText);
    SetText(buttonTexts, 3, kReleaseText);
}

void PassportUIManager::ShowButtonTutorial(int32_t value) {
    if (value < 0) return;
    // The greyed button and the hint share an index but concern opposite choices: the hint names
    // the button that stays usable.
    SetSprite(buttons, static_cast<size_t>(value), inactive);
    if (static_cast<size_t>(value) < tutorials.size() && tutorials[static_cast<size_t>(value)])
        tutorials[static_cast<size_t>(value)]->SetActive(true);
}

void PassportUIManager::CloseUIWhenDecisionEnded() {
    Show(arrestPanel, false);
    Show(passport, false);
    Show(talkBubble, false);
    Show(suspiciousPanel, false);
}

void PassportUIManager::ArrestButtonClicked(bool isArrest) {
    PassportGameManager* game = PassportGameManager::instance();
    if (!game) return;
    if (isArrest)
        game->Arrest();
    else
        game->Release();
}

void PassportUIManager::Reseting() {
    Show(arrestPanel, false);
    Show(suspiciousPanel, false);
}

bool PassportUIManager::ButtonGreyed(size_t index) const {
    return index < buttons.size() && buttons[index] && buttons[index]->sprite == inactive;
}

bool PassportUIManager::SuspiciousPanelShown() const { return suspiciousPanel && suspiciousPanel->activeInHierarchy(); }
bool PassportUIManager::ArrestPanelShown() const { return arrestPanel && arrestPanel->activeInHierarchy(); }

}  // namespace EPassportLevel
