/*
 * Handles the player's decisions at the passport desk and plays the takedown that follows an
 * arrest. Release sends the passenger to the exit; Arrest runs one of three timed scenes, chosen
 * by a stored counter, and each scene ends in Finish, which closes the passenger and asks for the
 * next. Success and Fail end the level once RequestResult agrees. The scenes are built from After
 * timers that run side by side, so a delay counts from the scene's start unless its timer is
 * nested.
 */
#include "minigames/checkpoint/passport/PassportGameManager.h"

#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "flow/game/GameManager.h"
#include "flow/levels/RadioFeedback.h"
#include "flow/result/FailNewsTitle.h"
#include "minigames/checkpoint/passport/PassportLevelManager.h"
#include "minigames/checkpoint/passport/PassportManager.h"
#include "minigames/checkpoint/passport/PassportUIManager.h"
#include "persistence/DataModel.h"

namespace EPassportLevel {

namespace {
using ZeltaSDK::DataModel;
using ZeltaSDK::WhichSound;

void Sound(WhichSound which) {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(which);
}

// A missing series, slot or object gives null, which Place, Show and PlayOn skip, so an absent
// officer is simply not shown.
engine::Transform* Officer(PoliceAnimation* series, size_t i) {
    return series && i < series->policesTra.size() ? series->policesTra[i].Get() : nullptr;
}
engine::Animator* OfficerAnimator(PoliceAnimation* series, size_t i) {
    return series && i < series->polices.size() ? series->polices[i].Get() : nullptr;
}
void Place(engine::Transform* t, engine::Vector3 local, engine::Vector3 euler) {
    if (!t) return;
    t->SetLocalPosition(local);
    t->SetLocalEulerAngles(euler);
}
void Show(const engine::Ref<engine::Transform>& t, bool value) {
    if (t) t->gameObject().SetActive(value);
}
void PlayOn(const engine::Ref<engine::Animator>& a, const char* state) {
    if (a) a->Play(state);
}
// Looks the level manager up when the timer fires, so nothing has to be held across the delay.
void Current(const char* state) {
    if (auto* level = PassportLevelManager::instance()) level->PlayAnimationOnCurrent(state);
}
}  // namespace

void PassportGameManager::After(float seconds, std::function<void()> action) {
    StartCoroutine(MHelper::DelayedAction(seconds, std::move(action)));
}

// The click sounds before the checks, so a refused press is heard too. On level number 0 the draw
// tutorial is shown as well; the first line drawn in PaintReceiver hides it through
// HideDrawTutorial.
void PassportGameManager::OnSuspiciousButtonPressed() {
    GameManager::PlayButtonClick();
    PassportLevelManager* level = PassportLevelManager::instance();
    if (!level || level->IsApproveTutorial() || level->ResultRequested()) return;
    if (DataModel::PassportCheckLevelNumber().Value() == 0 && passport) passport->ShowDrawTutorial();
    level->OnSuspiciousButtonPressed();
}

// Blocked by IsSusTutorial, where Arrest is blocked by IsApproveTutorial. The verdict is passed on
// before the UI closes and the passenger is sent off.
void PassportGameManager::Release() {
    GameManager::PlayButtonClick();
    PassportLevelManager* level = PassportLevelManager::instance();
    if (!level || level->IsSusTutorial() || !level->CanDecide()) return;
    level->CheckIsGuilty(false);
    if (auto* ui = PassportUIManager::instance()) ui->CloseUIWhenDecisionEnded();
    level->SendCharacterToExit();
}

void PassportGameManager::Arrest() {
    GameManager::PlayButtonClick();
    PassportLevelManager* level = PassportLevelManager::instance();
    if (!level || level->IsApproveTutorial() || !level->CanDecide()) return;
    level->CheckIsGuilty(true);
    if (auto* ui = PassportUIManager::instance()) ui->CloseUIWhenDecisionEnded();
    const int32_t counter = DataModel::PassportAnimationCounter().Value();
    // The remainder is brought into 0 to 2 even for a negative counter: 4 gives 1, and -1 gives -1
    // + 3 = 2.
    switch (((counter % 3) + 3) % 3) {
    case 0: AnimationZero(); break;
    case 1: AnimationOne(); break;
    default: AnimationTwo(); break;
    }
    // Raised after the choice, so the next arrest plays the next scene in turn.
    DataModel::PassportAnimationCounter().SetValue(counter + 1);
}

// The end of every takedown: the passenger goes and the next one comes.
void PassportGameManager::Finish() {
    playing.clear();
    if (auto* level = PassportLevelManager::instance()) {
        level->CloseCurrentCharacter();
        level->SendNewCharacter();
    }
}

// Three officers come in on their own delays. The timers capture Refs instead of series, which is
// a raw pointer into animSeries and holds good only while that list isn't resized.
void PassportGameManager::AnimationZero() {
    PoliceAnimation* series = animSeries.size() > 0 ? &animSeries[0] : nullptr;
    playing = "triple jump";
    Place(Officer(series, 0), {-2.39f, 0.11f, 0.06f}, {0, 159.66f, 0});
    Place(Officer(series, 1), {8, 0.15f, 0.06f}, {0, 204.35f, 0});
    Place(Officer(series, 2), {-3, 3.1f, 0.5f}, {0, 180, 90});
    engine::Ref<engine::Transform> cop0(Officer(series, 0)), cop1(Officer(series, 1)), cop2(Officer(series, 2));
    engine::Ref<engine::Animator> anim0(OfficerAnimator(series, 0)), anim1(OfficerAnimator(series, 1));
    Show(cop0, true);
    Show(cop1, true);
    Show(cop2, true);
    engine::Ref<PassportGameManager> self(this);
    After(firstCopDelay, [self, anim0, cop0] {
        PlayOn(anim0, "JumpRight");
        if (!self) return;
        // Nested timers count from the jump, so the sound comes 1.0 and the hiding 2.0 seconds
        // after firstCopDelay.
        self->After(1.0f, [] { Sound(WhichSound::Attack1); });
        self->After(2.0f, [cop0] { Show(cop0, false); });
    });
    After(passengerAnimationDelay, [self] {
        Current("LookAround");
        if (self) self->After(0.3f, [] {
            if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(WhichSound::MaleNo);
        });
    });
    After(secondCopDelay, [self, anim1, cop1] {
        PlayOn(anim1, "JumpLeft");
        if (!self) return;
        self->After(1.0f, [] { Sound(WhichSound::Attack2); });
        self->After(1.5f, [cop1] { Show(cop1, false); });
    });
    // This chain ends the scene, so it needs the third officer. The slide takes 0.45, the pause
    // 0.15 and the drop 0.55, so Finish comes about 1.15 seconds after thirdCopDelay.
    After(thirdCopDelay, [self, cop2] {
        if (!cop2) return;
        engine::Tweens::MoveX(*cop2, 0.13f, 0.45f).SetEase(engine::Ease::OutBack).OnComplete([self, cop2] {
            Sound(WhichSound::Attack3);
            if (!self) return;
            self->After(0.15f, [self, cop2] {
                if (!cop2) return;
                // Relative, so -4 is a drop from the present height and not a target height.
                engine::Tweens::MoveY(*cop2, -4.0f, 0.55f).SetRelative().SetEase(engine::Ease::OutExpo).OnComplete([self, cop2] {
                    if (self) self->Finish();
                    Show(cop2, false);
                });
            });
        });
    });
}

// All steps count from one start: the kick begins at 1.0, the sound follows at 1.45, the shake at
// 1.55 and Finish at 2.5. Finish hangs on a timer here, so it comes even without an officer.
void PassportGameManager::AnimationOne() {
    PoliceAnimation* series = animSeries.size() > 1 ? &animSeries[1] : nullptr;
    playing = "flying kick";
    Place(Officer(series, 0), {-1.04f, 0, 0.7f}, {0, 100.36f, 0});
    engine::Ref<engine::Transform> cop(Officer(series, 0));
    engine::Ref<engine::Animator> anim(OfficerAnimator(series, 0));
    engine::Ref<PassportGameManager> self(this);
    After(1.0f, [cop, anim] {
        Show(cop, true);
        PlayOn(anim, "PoliceFlyingKick");
        Current("Slipping");
    });
    After(1.45f, [] { Sound(WhichSound::Arrest2); });
    After(1.55f, [] {
        if (auto* level = PassportLevelManager::instance()) level->ShakeCam();
    });
    After(1.75f, [anim] {
        if (anim) anim->CrossFadeInFixedTime("Stand To Roll", 0.25f);
    });
    After(2.5f, [self, cop] {
        if (self) self->Finish();
        Show(cop, false);
    });
}

// The officer appears at 1.1 and the passenger reacts at 2.38, so the knee has 1.28 seconds to
// land; a change to one time needs the same change to the other.
void PassportGameManager::AnimationTwo() {
    PoliceAnimation* series = animSeries.size() > 2 ? &animSeries[2] : nullptr;
    playing = "flying knee";
    Place(Officer(series, 0), {-0.79f, 0, 5.86f}, {0, 156.35f, 0});
    engine::Ref<engine::Transform> cop(Officer(series, 0));
    engine::Ref<engine::Animator> anim(OfficerAnimator(series, 0));
    engine::Ref<PassportGameManager> self(this);
    After(1.0f, [] { Sound(WhichSound::Arrest1); });
    After(1.1f, [cop, anim] {
        Show(cop, true);
        PlayOn(anim, "FlyingKnee");
    });
    After(2.38f, [] {
        Current("Dying");
        if (auto* level = PassportLevelManager::instance()) level->ShakeCam();
    });
    After(3.7f, [self, cop] {
        if (self) self->Finish();
        Show(cop, false);
    });
}

// With a level manager, a refused RequestResult stops the call before the level number is touched.
// The number goes up here at once, from 4 to 5 for example, whereas Fail leaves that to the
// panel's callback.
void PassportGameManager::Success(float rate) {
    PassportLevelManager* level = PassportLevelManager::instance();
    if (level && !level->RequestResult()) return;
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Stop(WhichSound::StadiumBackground);
    if (GameManager* game = GameManager::instance()) game->ShowSuccessPanel(rate, kResultDelay);
    DataModel::PassportCheckLevelNumber().SetValue(DataModel::PassportCheckLevelNumber().Value() + 1);
}

// Without a GameManager there is no panel to answer, so the level number stays as it is.
void PassportGameManager::Fail() {
    PassportLevelManager* level = PassportLevelManager::instance();
    if (level && !level->RequestResult()) return;
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Stop(WhichSound::StadiumBackground);
    GameManager* game = GameManager::instance();
    if (!game) return;
    // Continuing without a replay moves the passport levels on; a replay plays the same one again.
    game->ShowFailPanel(kResultDelay, true, [](bool replay) {
        if (!replay) DataModel::PassportCheckLevelNumber().SetValue(DataModel::PassportCheckLevelNumber().Value() + 1);
    });
    game->SetNewspaperTitle(FailNewsTitle::Alcohol, "");
}

void PassportGameManager::HideDrawTutorial() {
    if (passport) passport->HideTutorial();
}

}  // namespace EPassportLevel
