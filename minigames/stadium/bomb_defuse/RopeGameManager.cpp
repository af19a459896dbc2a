/*
 * Runs a bomb round from drawing the wearer to the end panel. SetupGame dresses and shows a
 * character, hangs the bomb on the chest and moves the camera in; when that move ends, play and
 * the countdown begin. RopeCollisionCalculator then calls GetDefuseState, and the round closes
 * through GameFinished or GameFailed. The state field decides whether time runs, while startTimer
 * decides whether the board follows the chest or stays put. Every lookup of the wearer goes
 * through currentCharIndex, so it must be set before anything else in a round.
 */
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"

#include "core/sound/SoundManager.h"
#include "core/tolvi/RagdollController.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/log/Expect.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "flow/game/GameManager.h"
#include "minigames/stadium/bomb_defuse/BombDefuseManager.h"
#include "minigames/stadium/bomb_defuse/BombUIManager.h"
#include "minigames/stadium/bomb_defuse/ObjectLayoutManager.h"
#include "minigames/stadium/bomb_defuse/RopeInputHandler.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"

namespace BombDefuseLevel {

namespace {

constexpr float kFade = 0.1f;

ZeltaSDK::SoundManager* Sound() { return ZeltaSDK::SoundManager::instance(); }

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

void Show(const engine::Ref<engine::Transform>& t, bool on) {
    if (auto* g = t.Get()) g->gameObject().SetActive(on);
}

void Fade(engine::Animator* animator, const char* state) {
    if (animator) animator->CrossFadeInFixedTime(state, kFade);
}

// Gives null both for an index outside the list and for a reference whose object is gone, so
// callers need just one test.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].Get() : nullptr;
}

}  // namespace

engine::Transform* RopeGameManager::CurrentChar() const { return At(chars, currentCharIndex); }
engine::Transform* RopeGameManager::CurrentChest() const { return At(chestBombTarget, currentCharIndex); }
engine::Animator* RopeGameManager::CurrentHead() const { return At(heads, currentCharIndex); }

engine::Animator* RopeGameManager::CurrentAnimator() const {
    engine::Transform* c = CurrentChar();
    return c ? c->gameObject().GetComponent<engine::Animator>() : nullptr;
}

TolviHelper::RagdollController* RopeGameManager::CurrentRagdoll() const {
    engine::Transform* c = CurrentChar();
    return c ? c->gameObject().GetComponent<TolviHelper::RagdollController>() : nullptr;
}

engine::Animator* RopeGameManager::AreaAnimator() const {
    engine::Transform* area = gameArea.Get();
    return area ? area->gameObject().GetComponent<engine::Animator>() : nullptr;
}

// The two probabilities are cumulative limits on a single draw, not separate chances. With limits
// 5 and 8, for example, a draw of 6 fails the first test and passes the second, which gives a fan.
// The returned groups must match the character types set up in the scene.
int RopeGameManager::SelectRandomChar() {
    const int a = engine::Random::Range(0, 10);
    if (a < defaultProbabilty) return engine::Random::Range(0, 14);
    if (a < fanProbablity) return engine::Random::Range(14, 17);
    return 17;
}

void RopeGameManager::SetCharacterTeam() {
    using CharacterSelect::HeadObjectType;
    const int team = engine::Random::Range(0, 9);
    const int colour = engine::Random::Range(0, 3);
    const CharacterSelect::AccessoryUsage usage{true, false, false};
    CharacterSelect::CharacterSelector* dresser = At(selectors, currentCharIndex);
    if (!dresser) {
        engine::Debug::LogWarning("[BombDefuse] character " + std::to_string(currentCharIndex) + " has no dresser", this);
        return;
    }
    CharacterSelect::HeadObjectSelection head;
    head.hatIndex = -1;
    // The range starts below zero, so a draw may name no item at all, just as the hat is fixed at
    // -1.
    head.hairIndex = engine::Random::Range(-5, dresser->GetHeadObjectsLenght(HeadObjectType::Hairs));
    head.beardIndex = engine::Random::Range(-5, dresser->GetHeadObjectsLenght(HeadObjectType::Beards));
    head.glassesIndex = engine::Random::Range(-5, dresser->GetHeadObjectsLenght(HeadObjectType::Glasses));
    // A material table shorter than the draws leaves the character as it stands rather than
    // reading past the table.
    const bool tables = static_cast<size_t>(team) < lvlMats.teamBody.size() &&
                        static_cast<size_t>(team) < lvlMats.accessories.size() &&
                        static_cast<size_t>(colour) < lvlMats.bodyColor.size();
    if (!tables) {
        engine::Debug::LogWarning("[BombDefuse] the material sets are short; the character stays undressed", this);
        return;
    }
    const auto& body = lvlMats.teamBody[static_cast<size_t>(team)];
    const auto& accessories = lvlMats.accessories[static_cast<size_t>(team)];
    const auto& skin = lvlMats.bodyColor[static_cast<size_t>(colour)];
    // The head selection reaches only footballers and fans; characters of the default type receive
    // accessories alone.
    switch (dresser->type) {
    case CharacterSelect::CharacterType::Football: dresser->SetMaterials(body, skin, head); break;
    case CharacterSelect::CharacterType::Fan: dresser->SetMaterials(usage, accessories, body, skin, head); break;
    case CharacterSelect::CharacterType::Default: dresser->SetMaterials(usage, accessories); break;
    }
}

void RopeGameManager::LocalteBomb(engine::Transform* newParent) {
    engine::Transform* body = bomb.Get();
    if (!body) return;
    // The parent is changed first because the position and angles below are local to it.
    body->SetParent(newParent);
    body->SetLocalPosition(engine::Vector3::zero);
    body->SetLocalEulerAngles({-3.32f, 180.0f, 0.0f});
}

// Prepares a round and starts the intro. It must also undo what the previous ending left behind: a
// hidden bomb and board, a board attached to a chest, a disabled animator and a loose ragdoll.
// Play starts about 2.5 s later, after a 1.5 s delay and a 1 s camera move.
void RopeGameManager::SetupGame(int defuseTime) {
    currentCharIndex = SelectRandomChar();
    // An empty list skips the correction, and the lookups through At then return null.
    if (!chars.empty() && static_cast<size_t>(currentCharIndex) >= chars.size()) {
        engine::Debug::LogError("[BombDefuse] fewer characters than the draw needs; the last one stands in", this);
        currentCharIndex = static_cast<int>(chars.size()) - 1;
    }
    SetCharacterTeam();
    Show(tutorial, true);
    if (auto* keypad = defuseManager.Get()) keypad->Resetting();
    // Holds the clock and lets FollowChest keep the board at the wearer's chest during the intro.
    startTimer = false;
    if (auto* rig = cam.Get()) rig->SetLocalPosition(camStartPos);
    Show(bomEffect, false);
    for (auto* c : confetti)
        if (c) c->SetActive(false);
    LocalteBomb(CurrentChest());
    // A win leaves the board under the previous wearer's chest, so it is brought back to the
    // holder here.
    if (auto* area = gameArea.Get(); area && bombOrjParent) area->SetParent(bombOrjParent.Get());
    for (size_t i = 0; i < chars.size(); ++i)
        if (auto* c = chars[i].Get()) c->gameObject().SetActive(static_cast<int>(i) == currentCharIndex);
    if (auto* doll = CurrentRagdoll()) doll->ResetRagdoll();
    if (auto* animator = CurrentAnimator()) {
        // The explosion switches the animator off, so a character that lost earlier needs it on
        // again before the fade.
        animator->SetEnabled(true);
        Fade(animator, "Scare");
    }
    Fade(AreaAnimator(), "CoverDefault");
    beepTimer = 1.0f;
    timer = CountdownFor(defuseTime);
    // Must come before the rows are arranged. ObjectLayoutManager counts only children active in
    // the hierarchy, and the lamps are active only when both the bomb and its wearer are.
    Show(bomb, true);
    Show(gameArea, true);
    if (auto* ui = uiManager.Get()) ui->UpdateText(timer);
    if (auto* sound = Sound()) sound->PlayRandom(IsMale() ? ZeltaSDK::WhichSound::MaleScreamR : ZeltaSDK::WhichSound::FemaleScreamR);
    for (const auto& row : arrange)
        if (auto* r = row.Get()) r->ArrangeObjects();
    // The camera move can outlast this manager, so the callback keeps a reference and tests it
    // instead of using `this`.
    engine::Ref<RopeGameManager> self(this);
    auto play = [self] {
        auto* game = self.Get();
        if (!game) return;
        // Also stops FollowChest, which would otherwise overwrite the board pose set below on the
        // next physics step.
        game->startTimer = true;
        Fade(game->CurrentAnimator(), "Idle");
        game->LocalteBomb(game->bombOrjParent.Get());
        // Removes the tilt LocalteBomb applies for the chest, so the bomb sits straight in the
        // holder.
        if (auto* body = game->bomb.Get()) body->SetLocalRotation(engine::Quaternion::identity);
        if (auto* area = game->gameArea.Get()) {
            // The same pose as kPlayAreaPosition and kPlayAreaAngles in the scene builder, which
            // places the holder to cancel it.
            area->SetLocalPosition({0.0f, -6.0f, -1.0f});
            area->SetLocalEulerAngles({-23.0f, 180.0f, 0.0f});
        }
        game->gameState = RopeGameState::Play;
    };
    if (auto* rig = cam.Get())
        engine::Tweens::LocalMove(*rig, camEndPos, 1.0f).SetDelay(1.5f).SetEase(engine::Ease::InOutCirc).OnComplete(play);
    else
        engine::Debug::LogWarning("[BombDefuse] no camera rig: the intro cannot end and play never starts", this);
}

// Waiting stops the clock, and clearing the press flag makes the untangled test wait for a new
// first press.
void RopeGameManager::Reseting() {
    gameState = RopeGameState::Wait;
    if (auto* input = RopeInputHandler::Instance()) input->anyInputPressed = false;
}

// Opens the keypad stage once the ropes are untangled. The clock is not stopped, as CountDown runs
// in this state too, so the code must be entered in the time that remains.
void RopeGameManager::GetDefuseState() {
    gameState = RopeGameState::Defuse;
    Fade(AreaAnimator(), "Rotate");
    if (auto* keypad = defuseManager.Get()) keypad->SetBombDefuse();
    if (auto* sound = Sound()) sound->Play(ZeltaSDK::WhichSound::Ufo);
}

bool RopeGameManager::IsMale() const {
    // An index beyond the list counts as not male, which selects the female sounds.
    return static_cast<size_t>(currentCharIndex) < isMaleOrdered.size() && isMaleOrdered[static_cast<size_t>(currentCharIndex)];
}

void RopeGameManager::GameFinished() {
    // Leaving Play and Defuse stops the countdown, so the bomb cannot go off during the
    // celebration.
    gameState = RopeGameState::Success;
    Show(tutorial, false);
    if (auto* sound = Sound()) sound->Play(IsMale() ? ZeltaSDK::WhichSound::MaleWoho : ZeltaSDK::WhichSound::FemaleWoho);
    ZeltaSDK::Helper::Vibrate(VibrationType::Success);
    engine::Transform* chest = CurrentChest();
    LocalteBomb(chest);
    if (auto* area = gameArea.Get(); area && chest) {
        // The board goes back to the wearer as a child of the chest. startTimer is still true, so
        // FollowChest leaves this local pose alone.
        area->SetParent(chest);
        area->SetLocalPosition({0.0f, -0.14f, 0.0f});
        area->SetLocalEulerAngles({165.0f, 0.0f, 0.0f});
    }
    Fade(CurrentAnimator(), "Win");
    Fade(CurrentHead(), "Win");
    engine::Ref<RopeGameManager> self(this);
    auto done = [self] {
        auto* game = self.Get();
        if (!game) return;
        if (auto* sound = Sound()) sound->Play(ZeltaSDK::WhichSound::Success2);
        for (auto* c : game->confetti)
            if (c) c->SetActive(true);
        game->StartCoroutine(game->ShowEndGameUI(true));
    };
    if (auto* rig = cam.Get()) engine::Tweens::LocalMove(*rig, camStartPos, 1.0f).OnComplete(done);
    else done();
}

void RopeGameManager::GameFailed() {
    // Set before anything else so that CountDown, which sees the timer at zero, does not call this
    // again on the next step.
    gameState = RopeGameState::Fail;
    if (auto* ui = uiManager.Get()) ui->GameFailed();
    Fade(CurrentHead(), "Fail");
    Show(tutorial, false);
    engine::Ref<RopeGameManager> self(this);
    auto explode = [self] {
        auto* game = self.Get();
        if (!game) return;
        Show(game->bomEffect, true);
        if (auto* sound = Sound()) sound->Play(ZeltaSDK::WhichSound::Explode);
        ZeltaSDK::Helper::Vibrate(VibrationType::Fail);
        if (auto* level = game->levelManager.Get()) level->CloseRopes();
        // Switched off before the ragdoll starts, so the animation no longer poses the bones that
        // physics is about to move.
        if (auto* animator = game->CurrentAnimator()) animator->SetEnabled(false);
        Show(game->bomb, false);
        Show(game->gameArea, false);
        if (auto* doll = game->CurrentRagdoll()) doll->ChangeRagdoll(true, 10000.0f, engine::Vector3::back * 2.0f);
        game->StartCoroutine(game->ShowEndGameUI(false));
    };
    // The explosion comes 2 s after the loss, from 1 s of delay and 1 s of movement, which leaves
    // room for the timer's blink of about 1.5 s. Without a rig it happens at once.
    if (auto* rig = cam.Get()) engine::Tweens::LocalMove(*rig, camStartPos, 1.0f).SetDelay(1.0f).OnComplete(explode);
    else explode();
}

engine::Routine RopeGameManager::ShowEndGameUI(bool isWin) {
    if (GameManager* game = engine::Expect(GameManager::instance(), "GameManager", this)) {
        if (isWin) game->ShowOperationSuccessPanel(false, 1.0f, 0.5f);
        else game->ShowOperationFailPanel(false, 2.0f, nullptr);
    }
    co_await engine::WaitForSeconds{2.0f};
}

// Advances the clock by one step while ropes or keypad are in play. Beeps come about a second
// apart and stop once a second or less is left. The zero test follows the decrement, so the step
// that uses up the time also fails the round.
void RopeGameManager::CountDown(float step) {
    if (gameState != RopeGameState::Play && gameState != RopeGameState::Defuse) return;
    if (!startTimer) return;
    if (timer > 0.0f) {
        if (auto* ui = uiManager.Get()) ui->UpdateText(timer);  // shown before the decrement
        timer -= step;
        beepTimer -= step;
        if (beepTimer < 0.0f && timer > 1.0f) {
            if (auto* sound = Sound()) {
                // Rearmed only when a sound manager exists; until then the beep stays due and is
                // tried again on each step.
                beepTimer = 1.0f;
                sound->Play(ZeltaSDK::WhichSound::Beep);
            }
        }
    }
    if (timer <= 0.0f) GameFailed();
}

void RopeGameManager::FollowChest() {
    if (startTimer) return;
    engine::Transform* area = gameArea.Get();
    engine::Transform* chest = CurrentChest();
    if (!area || !chest) return;
    // The offset is added in world axes and does not turn with the chest, while the rotation is
    // copied from it.
    area->SetPosition(chest->position() + gameAreaFollowValue);
    area->SetRotation(chest->rotation());
}

void RopeGameManager::FixedUpdate() {
    // In test mode neither the clock nor the board following runs.
    if (const RopeLevelManager* level = levelManager.Get(); level && level->isTest) return;
    CountDown(engine::Time::fixedDeltaTime());
    FollowChest();
}

}  // namespace BombDefuseLevel
