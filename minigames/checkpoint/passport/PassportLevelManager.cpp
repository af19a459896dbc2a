/*
 * Runs one play of the passport desk: it resets the level, waits briefly, places and dresses the
 * passengers' figures and brings them to the desk one at a time. SendNewCharacter is the hub: it
 * advances characterIndex, then starts the walk-up coroutine or reports success once the third
 * passenger is done. CheckIsGuilty scores a decision into wrongDecidesPerChar and fails the play
 * at the second error, while SendCharacterToExit leads back to SendNewCharacter. ResetGame has to
 * run before LoadLevel, because the passenger index must start from -1. atDesk and resultRequested
 * together decide whether a decision counts.
 */
#include "minigames/checkpoint/passport/PassportLevelManager.h"

#include <algorithm>

#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "core/tolvi/IResetable.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/levels/RadioFeedback.h"
#include "minigames/checkpoint/passport/CharacterManager.h"
#include "minigames/checkpoint/passport/PaintReceiver.h"
#include "minigames/checkpoint/passport/Painter.h"
#include "minigames/checkpoint/passport/PassportGameManager.h"
#include "minigames/checkpoint/passport/PassportManager.h"
#include "minigames/checkpoint/passport/PassportUIManager.h"
#include "persistence/DataModel.h"

namespace EPassportLevel {

namespace {
using ZeltaSDK::DataModel;
using engine::Vector3;

// The passport points and kExit are world positions, used with SetPosition and Move; kHandRest is
// local to the hand target's parent, so the two kinds can't be mixed.
const Vector3 kPassportShown{2.527f, 1.972f, 0.162f};
const Vector3 kPassportAtDesk{2.6f, 4.22f, -3.75f};
const Vector3 kPassportAtDeskEuler{29.075f, 0, 0};
const Vector3 kHandRest{0.08f, 1.164f, 0.22f};
const Vector3 kHandRestEuler{45, 180, 180};
const Vector3 kExit{5.6f, 0.27f, 0};

// Picks an entry with the index wrapped around the list, so a level number past the end starts
// over. With 3 entries, index 4 gives 1; index -1 gives 2, because the added n lifts the negative
// remainder. An empty list gives null, which also avoids a division by zero.
template <class T>
const T* Wrapped(const std::vector<T>& list, int32_t index) {
    if (list.empty()) return nullptr;
    const int32_t n = static_cast<int32_t>(list.size());
    return &list[static_cast<size_t>(((index % n) + n) % n)];
}
}  // namespace

void PassportLevelManager::FindAllResetables() {
    resetables = gameObject().GetComponentsInChildren<TolviHelper::IResetable>(true);
}

void PassportLevelManager::OnLevelInit() {
    Zelta::Events::ZeltaBus::Publish(GameManager::kSetAirport, true);
    ResetGame();
    LoadLevelDelayed(levelLoadDelay);
}

void PassportLevelManager::OnLevelClose() {
    Zelta::Events::ZeltaBus::Publish(GameManager::kSetAirport, false);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Stop(ZeltaSDK::WhichSound::StadiumBackground);
}

void PassportLevelManager::ResetGame() {
    // Start normally fills this list; gathering it here covers a reset that comes before Start.
    if (resetables.empty()) FindAllResetables();
    for (auto* r : resetables)
        if (r) r->Reseting();
    SetCanPaint(false);
    wrongDecidesPerChar = 0;
    // SendNewCharacter increments before it reads, so -1 makes the first passenger index 0.
    characterIndex = -1;
    resultRequested = false;
    atDesk = false;
}

void PassportLevelManager::SetCanPaint(bool value) {
    for (auto& painter : painters)
        if (painter) painter->CanPaint(value);
}

void PassportLevelManager::LoadLevelDelayed(float delay) {
    // The delayed action holds a Ref rather than a bare this, so a level destroyed during the wait
    // is noticed and not loaded.
    engine::Ref<PassportLevelManager> self(this);
    StartCoroutine(MHelper::DelayedAction(delay, [self] {
        if (self) self->LoadLevel();
    }));
}

const PassportLevel* PassportLevelManager::CurrentLevel() const {
    return Wrapped(levels, DataModel::PassportCheckLevelNumber().Value());
}

const PassportLevelData* PassportLevelManager::CurrentPassenger() const {
    const PassportLevel* level = CurrentLevel();
    // Null both before the first passenger (-1) and after the last one (3 of 3); callers rely on
    // this to tell that nobody is up.
    if (!level || characterIndex < 0 || static_cast<size_t>(characterIndex) >= level->levelCharData.size()) return nullptr;
    return &level->levelCharData[static_cast<size_t>(characterIndex)];
}

void PassportLevelManager::LoadLevel() {
    const PassportLevel* level = CurrentLevel();
    if (!level) {
        engine::Debug::LogError("[Passport] no level data", this);
        return;
    }
    CharacterManager* figures = charController.Get();
    for (size_t i = 0; i < level->levelCharData.size(); ++i) {
        const PassportLevelData& data = level->levelCharData[i];
        engine::Transform* figure = figures ? figures->GetCharacter(data.characterID) : nullptr;
        // A passenger without a figure is logged but keeps the place in the queue: the walk-up
        // still shows the passport, and SendCharacterToExit goes straight on to the next.
        if (!figure) {
            engine::Debug::LogError("[Passport] passenger " + std::to_string(i) + " names figure " +
                                        std::to_string(data.characterID) + ", which the level does not have",
                                    this);
            continue;
        }
        if (i + 1 < waitPositions.size() && waitPositions[i + 1]) figure->SetPosition(waitPositions[i + 1]->position());
        figure->gameObject().SetActive(true);
        const CharacterSelect::FigureMaterials wear = CharacterSelect::MaterialsFor(lvlMats, data.footballerTeamID, data.bodyColor);
        const auto& A = wear.accessories;
        const auto& T = wear.teamBody;
        const auto& B = wear.bodyColor;
        // The id range decides the dressing, bounds included: 22 is still an ordinary person with
        // accessories alone, 23 a footballer with team, body and head, 26 a fan with all of these.
        // An id outside 0-28 is placed and shown but not dressed.
        const int32_t id = data.characterID;
        if (id >= 0 && id <= kLastDefault)
            figures->SetDefaultChar(id, data.selectedAcc, A);
        else if (id > kLastDefault && id <= kLastFootballer)
            figures->SetFootballChar(id, T, B, data.headSelect);
        else if (id > kLastFootballer && id <= kLastFan)
            figures->SetFanChar(id, data.selectedAcc, A, T, B, data.headSelect);
    }
    SendNewCharacter();
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::StadiumBackground);
}

void PassportLevelManager::SendNewCharacter() {
    ++characterIndex;
    atDesk = false;
    // Wipes the previous passenger's drawing, so the next one starts with unmarked pads.
    for (auto& receiver : paintReceivers)
        if (receiver) receiver->ResetColor();
    const PassportLevel* level = CurrentLevel();
    const int32_t passengers = level ? static_cast<int32_t>(level->levelCharData.size()) : 0;
    // Once the result is asked for nobody else comes forward.
    if (characterIndex < passengers && !resultRequested) StartCoroutine(SendNewCharacterCor(engine::Ref<PassportLevelManager>(this)));
    // The index reaches 3 when the third passenger has been dealt with. No wrong decision gives a
    // rate of 1, one gives 1 - 1/3, about 0.67; with two, CheckIsGuilty has already called Fail,
    // so success is held back here.
    if (characterIndex > 2 && wrongDecidesPerChar <= 1)
        if (auto* game = PassportGameManager::instance()) game->Success(std::clamp(1.0f - static_cast<float>(wrongDecidesPerChar) / 3.0f, 0.0f, 1.0f));
    // Drawing stays closed for the newcomer until OnSuspiciousButtonPressed opens it.
    SetCanPaint(false);
}

// Plays the walk-up and handover in about 1.8 seconds: 0.4 pause, 0.3 walk, 0.2 and 0.4 for the
// hand, 0.5 for the passport. It is static and takes a Ref so that self can be tested after each
// wait, as the level may be gone by then.
engine::Routine PassportLevelManager::SendNewCharacterCor(engine::Ref<PassportLevelManager> self) {
    const PassportLevelData* data = self->CurrentPassenger();
    if (!data) co_return;
    // Copied by value, so the later steps keep to this passenger even if the index or the level
    // data changes during a wait.
    const PassportLevelData passenger = *data;
    if (self->passport) self->passport->SetPassportData(passenger);
    co_await engine::WaitForSeconds{0.4f};
    if (!self) co_return;

    CharacterManager* figures = self->charController.Get();
    engine::Transform* figure = figures ? figures->GetCharacter(passenger.characterID) : nullptr;
    self->currentChar = engine::Ref<engine::Transform>(figure);
    if (figure && !self->waitPositions.empty() && self->waitPositions[0])
        engine::Tweens::Move(*figure, self->waitPositions[0]->position(), 0.3f);
    if (figures) figures->PlayAnimation("Walk", passenger.characterID);
    if (self->talkBubble) self->talkBubble->SetText(Localizator::Localize(passenger.messageLocalID, ""));
    co_await engine::WaitForSeconds{0.3f};
    if (!self) co_return;

    // Fetched again because the pointer taken before the wait may no longer be valid.
    figures = self->charController.Get();
    if (figures) figures->PlayAnimation("Idle", passenger.characterID);
    if (self->passportTra) {
        self->passportTra->gameObject().SetActive(true);
        self->passportTra->SetPosition(kPassportShown);
    }
    engine::Transform* hand = figures ? figures->GetRigTargets(passenger.characterID) : nullptr;
    self->rigTarget = engine::Ref<engine::Transform>(hand);
    // Half weight lets the hand target steer the arm during the handover; it goes back to 0 once
    // the passport lies on the desk.
    if (figures) figures->SetRigWeight(passenger.characterID, 0.5f);
    if (hand) {
        hand->SetLocalPosition(kHandRest);
        hand->SetLocalEulerAngles(kHandRestEuler);
        engine::Tweens::LocalMove(*hand, {0.007f, 1.264f, -0.356f}, 0.2f);
        engine::Tweens::LocalRotate(*hand, Vector3{325, 314, 210}, 0.2f);
    }
    co_await engine::WaitForSeconds{0.2f};
    if (!self) co_return;

    if (self->rigTarget) {
        engine::Tweens::LocalMove(*self->rigTarget, {0.14f, 1.7f, 0.674f}, 0.4f);
        engine::Tweens::LocalRotate(*self->rigTarget, Vector3{317, 105, 68}, 0.4f);
    }
    co_await engine::WaitForSeconds{0.4f};
    if (!self) co_return;

    if (self->passportTra) {
        engine::Tweens::Move(*self->passportTra, kPassportAtDesk, 0.5f);
        engine::Tweens::Rotate(*self->passportTra, kPassportAtDeskEuler, 0.5f);
    }
    if (self->rigTarget) {
        engine::Tweens::LocalMove(*self->rigTarget, kHandRest, 0.2f);
        engine::Tweens::LocalRotate(*self->rigTarget, kHandRestEuler, 0.2f);
    }
    co_await engine::WaitForSeconds{0.5f};
    if (!self) co_return;

    if (self->talkBubbleTra) self->talkBubbleTra->gameObject().SetActive(true);
    if (auto* f = self->charController.Get()) f->SetRigWeight(passenger.characterID, 0.0f);
    // Cleared for each passenger so that a hint from the one before doesn't linger.
    self->isSusTut = false;
    self->isApproveTut = false;
    PassportUIManager* ui = PassportUIManager::instance();
    if (ui) ui->SetSuspiciousPanel(true);
    // Tests the raw level number, not the wrapped one: with 5 levels, number 5 replays the first
    // level's passengers without the button hints.
    if (DataModel::PassportCheckLevelNumber().Value() == 0) {
        if (self->characterIndex == 0) {
            if (ui) ui->ShowButtonTutorial(1);
            self->isSusTut = true;
        } else if (self->characterIndex == 1) {
            if (ui) ui->ShowButtonTutorial(0);
            self->isApproveTut = true;
        }
    }
    // Set last, since CanDecide depends on it: a decision made during the walk-up must not count.
    self->atDesk = true;
}

void PassportLevelManager::SendCharacterToExit() {
    atDesk = false;
    engine::Transform* figure = currentChar.Get();
    engine::Ref<PassportLevelManager> self(this);
    // With no figure to move there is no tween whose end could call the next passenger, so the
    // call is made directly.
    if (!figure) {
        SendNewCharacter();
        return;
    }
    engine::Tweens::LocalRotate(*figure, Vector3{0, 90, 0}, 0.2f);
    engine::Ref<engine::Transform> who(figure);
    // The walk starts 0.1 seconds into the 0.2 second turn, so the two overlap. The next passenger
    // is sent when the move completes, about 0.6 seconds after this call.
    StartCoroutine(MHelper::DelayedAction(0.1f, [self, who] {
        if (!who) return;
        engine::Tweens::Move(*who, kExit, 0.5f).OnComplete([self] {
            if (self) self->SendNewCharacter();
        });
    }));
}

void PassportLevelManager::CloseCurrentCharacter() {
    if (currentChar) currentChar->gameObject().SetActive(false);
}

void PassportLevelManager::PlayAnimationOnCurrent(const std::string& animName) {
    if (charController) charController->PlayAnimation(animName, GetCurrentCharacterIndex());
}

// Returns the figure's id from the level data, not the place in the queue: the second passenger
// (characterIndex 1) with characterID 24 gives 24. Without a passenger it is -1.
int32_t PassportLevelManager::GetCurrentCharacterIndex() const {
    const PassportLevelData* data = CurrentPassenger();
    return data ? data->characterID : -1;
}

engine::Transform* PassportLevelManager::GetCurrentCharacter() const {
    return charController ? charController->GetCharacter(GetCurrentCharacterIndex()) : nullptr;
}

// A decision is right when the arrest choice equals the verdict, so releasing an innocent
// passenger (false and false) is right too. No current passenger counts as wrong. The error count
// runs over the whole play, as SendNewCharacter doesn't clear it, and the second error fails the
// level.
void PassportLevelManager::CheckIsGuilty(bool isArrestSelected) {
    atDesk = false;
    const PassportLevelData* data = CurrentPassenger();
    const bool right = data && data->isGuilty == isArrestSelected;
    GameManager* game = GameManager::instance();
    if (right) {
        if (game) game->ShowRadioFeedback(RadioFeedback::Positive);
    } else {
        if (game) game->ShowRadioFeedback(RadioFeedback::Negative);
        ++wrongDecidesPerChar;
    }
    if (wrongDecidesPerChar > 1)
        if (auto* manager = PassportGameManager::instance()) manager->Fail();
}

void PassportLevelManager::OnSuspiciousButtonPressed() {
    SetCanPaint(true);
    if (auto* ui = PassportUIManager::instance()) ui->SetSuspiciousPanel(false);
}

void PassportLevelManager::ShakeCam() {
    if (cam) engine::Tweens::ShakeRotation(cam->transform(), 0.2f, 5.0f, 10, 90.0f, true, engine::ShakeRandomnessMode::Full);
}

// The flag holds until ResetGame; while it is set, SendNewCharacter starts no further walk-up and
// CanDecide is false.
bool PassportLevelManager::RequestResult() {
    if (resultRequested) return false;
    resultRequested = true;
    return true;
}

}  // namespace EPassportLevel
