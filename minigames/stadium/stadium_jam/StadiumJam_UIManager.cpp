/*
 * Drives the in-level display. Init sets it up for a zero-based level index, UpdateUI events then
 * bring the moves left to CheckMove, and DeInit hides it. The first level shows no move counter;
 * the second introduces it with a text and a pulse that ends in FinishTutorial.
 */
#include "minigames/stadium/stadium_jam/StadiumJam_UIManager.h"

#include <string>

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"
#include "minigames/stadium/stadium_jam/StadiumJamEventManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamManager.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void StadiumJam_UIManager::OnEnable() {
    // The handler holds a Ref and does nothing once this object is gone; this is the key for
    // removal in OnDisable.
    engine::Ref<StadiumJam_UIManager> self(this);
    StadiumJamEventManager::UpdateUI.Add(this, [self](int32_t t) {
        if (auto* s = self.Get()) s->CheckMove(t);
    });
}

void StadiumJam_UIManager::OnDisable() { StadiumJamEventManager::UpdateUI.Remove(this); }

void StadiumJam_UIManager::Init(int32_t lvl) {
    currentLevel = lvl;
    // The index counts from 0 and the label from 1: lvl 1 reads "LEVEL 2".
    if (engine::UIText* text = levelText.Get()) text->SetText("LEVEL " + std::to_string(lvl + 1));
    Show(gameLive, true);
    Show(tutorialObject, false);
    Show(moveObject, true);
    // A pulse still running from an earlier build of the second sub-level ends here.
    pulse_.Kill();
    // Comes after the kill, since a live pulse would go on changing the scale; a pulse cut short
    // can leave the counter at an in-between size.
    if (engine::GameObject* counter = moveObject.Get()) counter->transform().SetLocalScale(engine::Vector3::one);
    if (lvl == 0) Show(moveObject, false);
    if (lvl == 1) {
        Show(tutorialObject, true);
        if (engine::GameObject* counter = moveObject.Get()) {
            engine::Ref<StadiumJam_UIManager> self(this);
            // The pulse swings between normal size and kPulseScale. Its completion goes through a
            // Ref, because the tween may outlast this object.
            pulse_ = engine::Tweens::Scale(counter->transform(), kPulseScale, kPulseSeconds)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(kPulseLoops, engine::LoopType::Yoyo)
                         .OnComplete([self] {
                             if (auto* s = self.Get()) s->FinishTutorial();
                         });
        }
        const StadiumJamManager* manager = gameManager.Get();
        // In a test scene the info text is left as it is.
        if (!(manager && manager->IsTest()))
            if (engine::UIText* info = moveTextInfo.Get()) info->SetText(Localizator::Localize(kMoveInfoTextId, ""));
    }
}

// Sets the scale outright, so the counter ends at normal size whichever way the last swing went.
void StadiumJam_UIManager::FinishTutorial() {
    if (engine::GameObject* counter = moveObject.Get()) counter->transform().SetLocalScale(engine::Vector3::one);
    Show(tutorialObject, false);
}

void StadiumJam_UIManager::CheckMove(int32_t t) {
    // Needed because the line below switches a hidden counter back on, which would undo what Init
    // did for the first level.
    if (currentLevel == 0) return;
    if (engine::GameObject* counter = moveObject.Get(); counter && !counter->activeSelf()) counter->SetActive(true);
    if (engine::UIText* text = moveText.Get()) text->SetText(std::to_string(t));
}

void StadiumJam_UIManager::DeInit() {
    if (engine::UIText* text = levelText.Get()) text->SetText("");
    Show(gameLive, false);
}

// Only raises the event; the rebuild itself is up to its listeners.
void StadiumJam_UIManager::RestartGame() { StadiumJamEventManager::InvokeLevelReset(); }
