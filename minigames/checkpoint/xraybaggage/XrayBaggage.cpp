/*
 * Runs the baggage check as a chain of coroutines over three passengers. The level manager's
 * StartGame prepares the current step and hands it to the band, which plays the scan and then
 * opens the decision panel. A press goes through the UI manager to the game manager, which has the
 * band play the ending and scores the choice; the ending advances currentStep and calls StartGame
 * again, until step 3 finishes the level. The saved level number and currentStep together select
 * the passenger, bag and x-ray picture, and the registries turn those indices into scene objects.
 */
#include "minigames/checkpoint/xraybaggage/XrayBaggage.h"

#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LookAtConstraint.h"
#include "engine/anim/Rig.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/levels/RadioFeedback.h"
#include "flow/narrator/CaptainController.h"
#include "persistence/DataModel.h"
#include "progression/QuestSystem.h"
#include "services/ads/AdManager.h"

using engine::Vector3;
using ZeltaSDK::DataModel;
using ZeltaSDK::WhichSound;

namespace {
// Gives null for an index outside the list as well as for an empty Ref. The step lookups answer -1
// when there is no such entry, and that -1 can be passed straight in here; callers need to test
// only the pointer.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].Get() : nullptr;
}
template <class T>
const T* Item(const std::vector<T>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}
void Show(engine::Transform* t, bool value) {
    if (t) t->gameObject().SetActive(value);
}
void Show(const engine::Ref<engine::GameObject>& go, bool value) {
    if (go && go->activeSelf() != value) go->SetActive(value);
}
// Skips animators on hidden objects, so a caller that also hides the object has to fade first.
void Fade(engine::Animator* a, const char* state, float time) {
    if (a && a->gameObject().activeInHierarchy()) a->CrossFadeInFixedTime(state, time);
}
void Sound(WhichSound which) {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(which);
}
void RandomSound(WhichSound which) {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(which);
}
void Radio(RadioFeedback feedback) {
    if (GameManager* game = GameManager::instance()) game->ShowRadioFeedback(feedback);
}
}  // namespace

void BaggageCharacterController::SetRightHandTarget(Vector3 pos, Vector3 rot) {
    if (!rightHandTarget) return;
    rightHandTarget->SetLocalPosition(pos);
    rightHandTarget->SetLocalEulerAngles(rot);
}

// Glides the hand target to a new local pose, position and rotation over the same duration, where
// SetRightHandTarget jumps there at once.
void BaggageCharacterController::DoRightHandTargetMove(Vector3 pos, Vector3 rot, float duration) {
    if (!rightHandTarget) return;
    engine::Tweens::LocalMove(*rightHandTarget, pos, duration);
    engine::Tweens::LocalRotate(*rightHandTarget, rot, duration);
}

namespace XrayBaggage {

// ---- the level root ----

void XrayBaggageGameManager::Awake() {
    // Collects the resettable children, inactive ones included, only if the list is still empty; a
    // list that was filled beforehand keeps its content and order.
    if (resetables.empty()) resetables = gameObject().GetComponentsInChildren<TolviHelper::IResetable>(true);
}

void XrayBaggageGameManager::Start() {
    // With isTest the level begins by itself; otherwise it waits for a call to Reseting.
    if (isTest) Reseting();
    for (RigGroup& group : rigs) group.SetRigDatas(1);
}

void XrayBaggageGameManager::OnLevelClose() { Zelta::Events::ZeltaBus::Publish(GameManager::kSetAirport, false); }

// Starts a play from the beginning. The order in resetables matters: the registries' resets hide
// all characters and bags, while the level manager's reset shows the ones this level uses, so the
// registries have to come before it.
void XrayBaggageGameManager::Reseting() {
    Zelta::Events::ZeltaBus::Publish(GameManager::kSetAirport, true);
    correctDecisions = 0;
    finished = false;
    if (resetables.empty()) resetables = gameObject().GetComponentsInChildren<TolviHelper::IResetable>(true);
    for (auto* r : resetables)
        if (r) r->Reseting();
    engine::Ref<XrayBaggageGameManager> self(this);
    // The rig groups get their weight two frames after the resets have run. The coroutine holds a
    // Ref and tests it after the waits, as the level may be gone by then.
    StartCoroutine([](engine::Ref<XrayBaggageGameManager> s) -> engine::Routine {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        if (!s) co_return;
        for (RigGroup& group : s->rigs) group.SetRigDatas(1);
    }(self));
}

void XrayBaggageGameManager::OnLetGoPressed() {
    if (controller) controller->FinishStep(true);
    CheckIsGuilty(true);
    if (controller) controller->ButtonPressed();
}

void XrayBaggageGameManager::OnArrestPressed() {
    if (controller) controller->FinishStep(false);
    CheckIsGuilty(false);
    if (controller) controller->ButtonPressed();
}

void XrayBaggageGameManager::FinishStep(bool isLetGo) {
    if (isLetGo)
        OnLetGoPressed();
    else
        OnArrestPressed();
}

void XrayBaggageGameManager::CheckIsGuilty(bool playerPressedGo) {
    const bool guilty = levelManager && levelManager->CheckCurrentCharacterGuilty();
    // Right means guilty and arrested, or innocent and let go. Guilty with go pressed compares
    // true with false, which is wrong and brings the laugh; innocent with arrest pressed compares
    // false with true, also wrong, and brings the protest.
    if (guilty == !playerPressedGo) {
        ++correctDecisions;
        Radio(RadioFeedback::Positive);
        return;
    }
    Radio(RadioFeedback::Negative);
    RandomSound(guilty ? WhichSound::BadLaugh : WhichSound::MaleNo);
}

void XrayBaggageGameManager::GameFinished() {
    // One result per play, whatever calls in twice.
    if (finished) return;
    // Set before the result panel is shown, so a call arriving from there is already turned away.
    finished = true;
    if (GameManager* game = GameManager::instance()) game->ShowSuccessPanel(Score(), 2);
    // The saved number runs from 0 to 6 and then starts over: 6 becomes 7 and is put back to 0.
    // CurrentLevel reads this number afresh at each call, so changing it any earlier would swap
    // the passengers in the middle of a play.
    int32_t next = DataModel::XrayBaggageLevelNumber().Value() + 1;
    if (next > 6) next = 0;
    DataModel::XrayBaggageLevelNumber().SetValue(next);
}

void XrayBaggageGameManager::ShakeCam() {
    if (levelCamera) engine::Tweens::ShakeRotation(levelCamera->transform(), 0.15f, 3.0f, 10, 90.0f, true);
}

void XrayBaggageGameManager::PlayPunchSound() {
    RandomSound(WhichSound::Punches);
    ZeltaSDK::Helper::Vibrate(VibrationType::Medium);
}

// ---- the registries ----

engine::Transform* XrayBaggageCharacterManager::GetCharacter(int32_t i) const { return At(characters, i); }
BaggageCharacterController* XrayBaggageCharacterManager::GetController(int32_t i) const { return At(controllers, i); }
engine::Animator* XrayBaggageCharacterManager::GetAnimator(int32_t i) const { return At(animators, i); }
engine::Rig* XrayBaggageCharacterManager::GetRig(int32_t i) const { return At(rigs, i); }
engine::Animator* XrayBaggageCharacterManager::GetHeadAnimator(int32_t i) const { return At(heads, i); }
engine::LookAtConstraint* XrayBaggageCharacterManager::GetLookAt(int32_t i) const { return At(lookAts, i); }
CharacterSelect::CharacterSelector* XrayBaggageCharacterManager::Selector(int32_t i) const { return At(selector, i); }

// Shows one character and hides the rest; an index that matches none, such as -1, hides them all.
void XrayBaggageCharacterManager::OpenOne(int32_t i) {
    for (size_t k = 0; k < characters.size(); ++k) Show(characters[k].Get(), static_cast<int32_t>(k) == i);
}

void XrayBaggageCharacterManager::SetPosAndRot(Vector3 pos, Vector3 rot, int32_t index) {
    if (engine::Transform* t = GetCharacter(index)) {
        t->SetPosition(pos);
        t->SetEulerAngles(rot);
    }
}

void XrayBaggageCharacterManager::SetDefaultChar(int32_t index, const CharacterSelect::AccessoryUsage& accUsage,
                                                 const CharacterSelect::AccessoryMaterials& mats) {
    if (auto* s = Selector(index)) s->SetMaterials(accUsage, mats);
}

void XrayBaggageCharacterManager::SetFanChar(int32_t index, const CharacterSelect::AccessoryUsage& usage,
                                             const CharacterSelect::AccessoryMaterials& accessories,
                                             const CharacterSelect::TeamBodyMaterials& bodyMat,
                                             const CharacterSelect::BodyColorMaterials& bodyColors,
                                             const CharacterSelect::HeadObjectSelection& headObjIndex) {
    if (auto* s = Selector(index)) s->SetMaterials(usage, accessories, bodyMat, bodyColors, headObjIndex);
}

void XrayBaggageCharacterManager::SetFootballChar(int32_t index, const CharacterSelect::TeamBodyMaterials& bodyMat,
                                                  const CharacterSelect::BodyColorMaterials& bodyColors,
                                                  const CharacterSelect::HeadObjectSelection& headObjIndex) {
    if (auto* s = Selector(index)) s->SetMaterials(bodyMat, bodyColors, headObjIndex);
}

void XrayBaggageCharacterManager::Reseting() {
    for (auto& r : rigs)
        if (r) r->SetWeight(1.0f);
    // The fades have to come before the hiding below, since Fade passes over objects that are not
    // active. In the reverse order no figure would be sent back to its idle pose.
    for (auto& a : animators) Fade(a.Get(), "Idle", 0.1f);
    for (auto& h : heads) Fade(h.Get(), "Natural", 0.1f);
    for (auto& c : characters) Show(c.Get(), false);
}

engine::Transform* XrayBaggageManager::GetBaggage(int32_t i) const { return At(baggages, i); }
void XrayBaggageManager::OpenOne(int32_t i) {
    for (size_t k = 0; k < baggages.size(); ++k) Show(baggages[k].Get(), static_cast<int32_t>(k) == i);
}
// Works in local space, relative to the bag's current parent, unlike SetPosAndRot for characters,
// which takes world values.
void XrayBaggageManager::SetLocalPosAndRot(Vector3 pos, Vector3 rot, int32_t index) {
    if (engine::Transform* t = GetBaggage(index)) {
        t->SetLocalPosition(pos);
        t->SetLocalEulerAngles(rot);
    }
}
void XrayBaggageManager::Reseting() {
    for (auto& b : baggages) Show(b.Get(), false);
}

engine::RectTransform* XrayManager::GetXrayPanel(int32_t i) const { return At(xrayFrames, i); }
void XrayManager::OpenOne(int32_t i) {
    for (size_t k = 0; k < xrayFrames.size(); ++k) Show(xrayFrames[k].Get(), static_cast<int32_t>(k) == i);
}
void XrayManager::Reseting() {
    for (auto& f : xrayFrames) Show(f.Get(), false);
}

// ---- the step sequencer ----

const XrayBaggageLevels* XrayBaggageLevelManager::CurrentLevel() const {
    if (levels.empty()) return nullptr;
    const int32_t n = static_cast<int32_t>(levels.size());
    const int32_t k = DataModel::XrayBaggageLevelNumber().Value();
    // Wraps any saved number into the list, negative ones too. With 7 levels, 9 gives 2; -1 gives
    // -1 % 7 = -1, then 6 after adding 7 and taking the remainder again. The empty list is ruled
    // out above, as it would mean dividing by zero.
    return &levels[static_cast<size_t>(((k % n) + n) % n)];
}

const XrayCharacters* XrayBaggageLevelManager::Passenger(int32_t step) const {
    const XrayBaggageLevels* level = CurrentLevel();
    return level ? Item(level->levelCharacters, step) : nullptr;
}

const BaggagePosses* XrayBaggageLevelManager::Poses(int32_t bag) const { return Item(baggagesPosses, bag); }

// Answers -1 when the level or the step doesn't exist, as the two lookups below do; the registries
// turn that into null.
int32_t XrayBaggageLevelManager::GetCharacterIndex(int32_t step) const {
    const XrayCharacters* p = Passenger(step);
    return p ? p->characterIndex : -1;
}
int32_t XrayBaggageLevelManager::GetBaggageIndex(int32_t step) const {
    const XrayBaggageLevels* level = CurrentLevel();
    const XrayLevelItems* item = level ? Item(level->levelItems, step) : nullptr;
    return item ? item->baggageIndex : -1;
}
int32_t XrayBaggageLevelManager::GetXrayItemIndex(int32_t step) const {
    const XrayBaggageLevels* level = CurrentLevel();
    const XrayLevelItems* item = level ? Item(level->levelItems, step) : nullptr;
    return item ? item->baggageUIIndex : -1;
}

// More than a query: a call that finds the passenger guilty also logs a quest. The scan asks twice
// and the scoring once, so adding or removing a call changes how often the quest is logged. A step
// without a passenger counts as innocent.
bool XrayBaggageLevelManager::CheckCurrentCharacterGuilty() const {
    const XrayCharacters* p = Passenger(currentStep);
    const bool guilty = p && p->isGuilty;
    if (guilty)
        if (auto* quests = ZeltaSDK::QuestSystem::Instance()) quests->LogQuest(ZeltaSDK::QuestEnum::QuestID_24);
    return guilty;
}

void XrayBaggageLevelManager::Reseting() {
    // A level started again on the same object runs one step routine, not a second beside the first.
    StopAllCoroutines();
    currentStep = 0;
    // Comes after currentStep is back at 0, because the road map reads the step from here.
    if (uiManager) uiManager->UpdateRoadMap();
    SetCharacters();
    StartGame();
    const XrayBaggageLevels* level = CurrentLevel();
    if (!level) return;
    // Dressing may follow StartGame because the step routine waits at least 0.2 seconds before it
    // touches a figure. Three passengers are dressed, as many as a play has steps.
    for (size_t k = 0; k < level->levelCharacters.size() && k < 3; ++k) Dress(level->levelCharacters[k]);
}

// The character index decides which kind of dressing applies. The ranges are inclusive and tested
// in rising order: default figures take accessories, footballers take team and body colours with a
// head choice, and fans take all of these. A negative index or one above kLastFan leaves the
// figure as it is.
void XrayBaggageLevelManager::Dress(const XrayCharacters& p) {
    if (!characterManager) return;
    const CharacterSelect::FigureMaterials wear = CharacterSelect::MaterialsFor(lvlMats, p.footballerTeamID, p.bodyColor);
    const auto& A = wear.accessories;
    const auto& T = wear.teamBody;
    const auto& B = wear.bodyColor;
    const int32_t c = p.characterIndex;
    if (c < 0) return;
    if (c <= kLastDefault)
        characterManager->SetDefaultChar(c, p.selectedAcc, A);
    else if (c <= kLastFootballer)
        characterManager->SetFootballChar(c, T, B, p.headSelect);
    else if (c <= kLastFan)
        characterManager->SetFanChar(c, p.selectedAcc, A, T, B, p.headSelect);
}

void XrayBaggageLevelManager::SetCharacters() {
    const XrayBaggageLevels* level = CurrentLevel();
    if (!level) {
        engine::Debug::LogError("[XrayBaggage] no level data", this);
        return;
    }
    // Places the whole queue at once: each passenger stands at the start place of the same number
    // with the bag of that step. A passenger without a body is logged and skipped together with
    // the bag, while a missing bag is logged and the passenger still appears.
    for (size_t k = 0; k < level->levelCharacters.size(); ++k) {
        const int32_t c = level->levelCharacters[k].characterIndex;
        const int32_t b = GetBaggageIndex(static_cast<int32_t>(k));
        BaggageCharacterController* hands = characterManager ? characterManager->GetController(c) : nullptr;
        engine::Transform* body = characterManager ? characterManager->GetCharacter(c) : nullptr;
        if (!body) {
            engine::Debug::LogError("[XrayBaggage] passenger " + std::to_string(k) + " names character " + std::to_string(c) +
                                        ", which the level does not have",
                                    this);
            continue;
        }
        const BaggagePosses* poses = Poses(b);
        engine::Transform* bag = baggageManager ? baggageManager->GetBaggage(b) : nullptr;
        if (bag && poses) {
            Show(bag, true);
            // Parented before the pose is set, because startPos and startRot are relative to the
            // hand. Without a hand the bag keeps its parent and takes the same numbers relative to
            // that.
            if (hands && hands->GetRightHand()) bag->SetParent(hands->GetRightHand(), false);
            bag->SetLocalPosition(poses->startPos);
            bag->SetLocalEulerAngles(poses->startRot);
        } else {
            engine::Debug::LogError("[XrayBaggage] passenger " + std::to_string(k) + " names bag " + std::to_string(b) +
                                        ", which the level does not have",
                                    this);
        }
        Show(body, true);
        // Passengers beyond the number of start places stay where they are but still get the
        // common start rotation.
        if (k < startPoses.size() && startPoses[k]) body->SetPosition(startPoses[k]->position());
        body->SetEulerAngles(characterStartRot);
        // The first rig pose is the hand's carrying pose; the second is played by StartGameCor
        // when the turn comes.
        if (hands && poses && !poses->rigPos.empty()) hands->SetRightHandTarget(poses->rigPos[0].pos, poses->rigPos[0].rot);
    }
}

void XrayBaggageLevelManager::StartGame() { StartCoroutine(StartGameCor(engine::Ref<XrayBaggageLevelManager>(this))); }
void XrayBaggageLevelManager::LoadNextStep() { StartGame(); }

// Plays one step up to the handover to the band. The Ref comes in as a parameter and is tested
// after each wait, since the routine may resume when the manager no longer exists.
engine::Routine XrayBaggageLevelManager::StartGameCor(engine::Ref<XrayBaggageLevelManager> self) {
    if (!self) co_return;
    // Once the third passenger is done the quota panel opens at once, and the result follows after
    // the 0.2 second wait below.
    if (self->currentStep > 2 && self->uiManager) self->uiManager->OpenDailyQuataFinished();
    co_await engine::WaitForSeconds{0.2f};
    if (!self) co_return;
    // Only the first step waits for the captain to finish. The instance is looked up at each test,
    // so a captain who disappears ends the wait instead of blocking the level.
    if (self->currentStep == 0 && CaptainController::instance())
        co_await engine::WaitUntil{[] {
            CaptainController* captain = CaptainController::instance();
            return !captain || !captain->captainInUse;
        }};
    if (!self) co_return;
    if (self->currentStep >= 3) {
        if (self->gameManager) self->gameManager->GameFinished();
        co_return;
    }
    BandController* band = self->controller.Get();
    if (!band) co_return;
    // Has to come before GoToXray, which works on the Refs stored here.
    band->SetCurrents();
    const int32_t b = self->GetBaggageIndex(self->currentStep);
    const int32_t c = self->GetCharacterIndex(self->currentStep);
    const BaggagePosses* poses = self->Poses(b);
    BaggageCharacterController* hands = self->characterManager ? self->characterManager->GetController(c) : nullptr;
    // Moves the hand to the second rig pose; the wait below lasts as long as this movement, so the
    // bag is taken from the hand only once it has arrived.
    if (hands && poses && poses->rigPos.size() > 1) hands->DoRightHandTargetMove(poses->rigPos[1].pos, poses->rigPos[1].rot, 0.5f);
    co_await engine::WaitForSeconds{0.5f};
    if (!self || !self->controller) co_return;
    band = self->controller.Get();
    if (engine::Transform* bag = band->currentBaggage.Get()) {
        // Detaches the bag from the hand while keeping its place in the world, so the walking
        // passenger no longer carries it along and the band can move it alone.
        if (self->baggageManager) bag->SetParent(&self->baggageManager->transform(), true);
        if (poses) engine::Tweens::LocalRotate(*bag, poses->targetRot, 0.5f);
    }
    band->GoToXray();
}

// Moves on to the next step and closes up the queue. The band calls it near the end of an ending,
// while its own Refs still point at the passenger who is leaving.
void XrayBaggageLevelManager::GetNewCharacters() {
    ++currentStep;
    if (uiManager) uiManager->UpdateRoadMap();
    const XrayBaggageLevels* level = CurrentLevel();
    const int32_t passengers = level ? static_cast<int32_t>(level->levelCharacters.size()) : 0;
    const int32_t places = static_cast<int32_t>(startPoses.size());
    for (int32_t i = currentStep; i < places && i < passengers; ++i) {
        engine::Transform* body = characterManager ? characterManager->GetCharacter(GetCharacterIndex(i)) : nullptr;
        // Passenger i goes to place i - currentStep. When currentStep has become 1, passenger 1
        // moves to place 0 and passenger 2 to place 1; at 2, passenger 2 moves to place 0.
        engine::Transform* place = startPoses[static_cast<size_t>(i - currentStep)].Get();
        if (body && place) engine::Tweens::Move(*body, place->position(), 0.1f);
    }
}

// ---- the band, the camera and the takedowns ----

void BandController::SetCurrents() {
    XrayBaggageLevelManager* level = levelManager.Get();
    if (!level) return;
    const int32_t step = level->currentStep;
    const int32_t c = level->GetCharacterIndex(step);
    currentBaggage = engine::Ref<engine::Transform>(baggageManager ? baggageManager->GetBaggage(level->GetBaggageIndex(step)) : nullptr);
    currentXray = engine::Ref<engine::RectTransform>(xrayManager ? xrayManager->GetXrayPanel(level->GetXrayItemIndex(step)) : nullptr);
    XrayBaggageCharacterManager* chars = charManager.Get();
    currentCharacter = engine::Ref<engine::Transform>(chars ? chars->GetCharacter(c) : nullptr);
    currentCharRig = engine::Ref<engine::Rig>(chars ? chars->GetRig(c) : nullptr);
    currentCharAniamtor = engine::Ref<engine::Animator>(chars ? chars->GetAnimator(c) : nullptr);
    currentCharHeadAniamtor = engine::Ref<engine::Animator>(chars ? chars->GetHeadAnimator(c) : nullptr);
    currentCharLookAt = engine::Ref<engine::LookAtConstraint>(chars ? chars->GetLookAt(c) : nullptr);
    if (uiManager) uiManager->SetObjectNames(std::string());
}

// Starts the scan: passenger, camera and x-ray picture set off together, and ScanCor moves the bag
// and the scan line. The picture and the camera take moveXrayDuration; the bag takes the same time
// but begins 0.2 seconds later.
void BandController::GoToXray() {
    if (police) police->SetWeight(0);
    CharacterGoToEnd();
    if (policeAnim) policeAnim->gameObject().SetActive(false);
    if (cam) {
        // Jumps to the first view before turning to the second, so the turn begins from the same
        // angle at each step.
        cam->SetEulerAngles(camTargetRots[0]);
        engine::Tweens::Rotate(*cam, camTargetRots[1], moveXrayDuration);
    }
    if (currentCharRig) currentCharRig->SetWeight(0);
    if (currentXray) {
        // Shown and put at the entry position first, then slid to the viewing position; the third
        // position is used on the way out.
        currentXray->gameObject().SetActive(true);
        if (xrayPosses[0]) currentXray->SetPosition(xrayPosses[0]->position());
        if (xrayPosses[1]) engine::Tweens::Move(*currentXray, xrayPosses[1]->position(), moveXrayDuration);
    }
    if (scanUI) {
        // Upper end of the sweep, unflipped, undoing whatever the last scan left behind.
        scanUI->SetAnchoredPosition({0, 0.45f});
        scanUI->SetLocalEulerAngles({0, 0, 0});
    }
    StartCoroutine(ScanCor(engine::Ref<BandController>(this)));
}

// The bag's ride and the scan line's sweep down and back, then the verdict on the screen.
engine::Routine BandController::ScanCor(engine::Ref<BandController> self) {
    if (self->currentBaggage && self->bandPosses[0]) engine::Tweens::Move(*self->currentBaggage, self->bandPosses[0]->position(), 0.2f);
    co_await engine::WaitForSeconds{0.2f};
    if (!self) co_return;
    Sound(WhichSound::Xray);
    if (self->currentBaggage && self->bandPosses[1])
        engine::Tweens::Move(*self->currentBaggage, self->bandPosses[1]->position(), self->moveXrayDuration);
    co_await engine::WaitForSeconds{self->moveXrayDuration};
    if (!self) co_return;
    // The line jumps in steps 0.15 seconds apart: 0.45, -0.22, -0.45, then flipped by 180 degrees
    // for the way back over 0 to 0.45. With the 0.2 second lead-in, the verdict comes
    // moveXrayDuration + 0.8 seconds after the start.
    if (self->scanUI) self->scanUI->SetAnchoredPosition({0, -0.22f});
    co_await engine::WaitForSeconds{0.15f};
    if (!self) co_return;
    if (self->scanUI) self->scanUI->SetAnchoredPosition({0, -0.45f});
    co_await engine::WaitForSeconds{0.15f};
    if (!self) co_return;
    if (self->scanUI) {
        self->scanUI->SetLocalEulerAngles({180, 0, 0});
        self->scanUI->SetAnchoredPosition({0, 0.0f});
    }
    co_await engine::WaitForSeconds{0.15f};
    if (!self) co_return;
    if (self->scanUI) self->scanUI->SetAnchoredPosition({0, 0.45f});
    co_await engine::WaitForSeconds{0.15f};
    if (!self) co_return;
    XrayBaggageLevelManager* level = self->levelManager.Get();
    XrayUIManager* ui = self->uiManager.Get();
    if (ui && level) ui->SetObjectNames(level->GetXrayItemIndex(level->currentStep));
    // Guilt is read once for the tint and once for the light, as the quest counts it.
    const bool forTint = level && level->CheckCurrentCharacterGuilty();
    if (ui) {
        ui->SetScreenUI(forTint);
        // From here on a decision counts; Decide ignores presses as long as this panel is not
        // showing.
        ui->SetActiveArrestCanvas(true);
    }
    const bool forLight = level && level->CheckCurrentCharacterGuilty();
    if (self->alert) self->alert->CrossFadeInFixedTime(forLight ? "Bad" : "Good", 0.1f);
}

// Sends the passenger to the end of the line: turn, walk, then face front and stand idle, each
// part started when the one before completes. The callbacks capture their own Refs and the
// duration, so they keep to this passenger even if the band's fields change in the meantime.
void BandController::CharacterGoToEnd() {
    engine::Ref<engine::Transform> who = currentCharacter;
    if (!who) return;
    if (currentCharAniamtor) currentCharAniamtor->CrossFadeInFixedTime("Walk", 0.1f);
    engine::Ref<engine::Animator> body = currentCharAniamtor;
    engine::Ref<engine::Transform> end = charLineEnd;
    const float move = charMoveDuration;
    engine::Tweens::Rotate(*who, Vector3{0, 90, 0}, charRotateDuration).OnComplete([who, body, end, move] {
        if (!who || !end) return;
        engine::Tweens::Move(*who, end->position(), move).OnComplete([who, body] {
            if (who) who->SetEulerAngles({0, 180, 0});
            if (body) body->CrossFadeInFixedTime("Idle", 0.1f);
        });
    });
}

// Plays the reaction to the player's choice. isGood means that the passenger was let go, not that
// this was right, so a guilty one who is released looks happy too.
void BandController::FinishStep(bool isGood) {
    // An inactive object can't run the ending coroutine, so nothing is started in that case.
    if (!gameObject().activeInHierarchy()) return;
    if (cam) engine::Tweens::Rotate(*cam, camTargetRots[2], exitXrayDuration);
    if (currentCharAniamtor) currentCharAniamtor->CrossFadeInFixedTime(isGood ? "Happy Idle" : "Sad Idle", 0.05f);
    if (currentCharacter) currentCharacter->SetEulerAngles({0, 180, 0});
    // Picture and bag leave together, each to its third position and in the same time as the
    // camera's turn.
    if (currentXray && xrayPosses[2]) engine::Tweens::Move(*currentXray, xrayPosses[2]->position(), exitXrayDuration);
    if (currentBaggage && bandPosses[2]) engine::Tweens::Move(*currentBaggage, bandPosses[2]->position(), exitXrayDuration);
    StartCoroutine(StartEndAnimations(engine::Ref<BandController>(this), isGood));
    if (uiManager) uiManager->ResetScreenUI();
}

namespace {
// One arrest scene: where the officer stands and faces, the animation state that officer and
// passenger both play, what the camera does, and how many seconds the routine gives it before
// moving on.
struct TakedownRow {
    Vector3 at;
    float yaw;
    const char* state;
    int camera;  // 0 unchanged, 1 local Euler, 2 world Euler
    Vector3 camEuler;
    float wait;
};
// Indexed by the saved animation counter, so the row order is the order in which the scenes come
// round. The first row leaves the camera on the turn begun in FinishStep.
const TakedownRow kTakedowns[4] = {
    {{10.33f, 0.1f, -10.77f}, 208, "Brutal", 0, {}, 4.0f},
    {{8.1f, 0.15f, -12.3f}, 180, "Hell", 1, {12.5f, 27.5f, 0}, 6.0f},
    {{10.013f, 0.117f, -11.68f}, 250, "Shackle", 1, {12.5f, 20, 0}, 4.5f},
    {{9.092f, 0.15f, -12.971f}, 95, "Uppercut", 2, {12.5f, 45, 0}, 2.7f},
};
}  // namespace

// Plays the ending and starts the next step. The panel is closed before the first wait, which
// shuts out further presses for this passenger.
engine::Routine BandController::StartEndAnimations(engine::Ref<BandController> self, bool isGood) {
    if (self->uiManager) self->uiManager->SetActiveArrestCanvas(false);
    // The counter moves on at each decision, a release included, and runs 0, 1, 2, 3, 0. The value
    // from before the increase picks the scene for this ending.
    const int32_t t = DataModel::BaggageAnimationCounter().Value();
    int32_t next = t + 1;
    if (next > 3) next = 0;
    DataModel::BaggageAnimationCounter().SetValue(next);
    if (self->currentCharLookAt) self->currentCharLookAt->SetWeight(0);
    if (self->policeLook) self->policeLook->SetWeight(0);
    // A saved counter outside 0 to 3 gives no row: the officer stays where he was, and an arrest
    // is reduced to a 0.2 second pause.
    const TakedownRow* row = t >= 0 && t < 4 ? &kTakedowns[t] : nullptr;
    if (self->policeAnim) {
        engine::Transform& officer = self->policeAnim->transform();
        if (row) {
            // Placed before he is switched on, so he doesn't flash up at the spot of an earlier
            // scene.
            officer.SetPosition(row->at);
            officer.SetEulerAngles({0, row->yaw, 0});
        }
        self->policeAnim->gameObject().SetActive(true);
    }
    co_await engine::WaitForSeconds{0.3f};
    if (!self) co_return;
    if (self->uiManager) self->uiManager->SetObjectNames(std::string());
    if (isGood) {
        self->LetGo();
        if (self->currentCharHeadAniamtor) self->currentCharHeadAniamtor->CrossFadeInFixedTime("Smile", 0.1f);
        co_await engine::WaitForSeconds{1.0f};
    } else if (row) {
        // Holds the name of the running scene until the routine clears it after the waits.
        self->takedown = row->state;
        if (self->currentCharAniamtor) self->currentCharAniamtor->CrossFadeInFixedTime(row->state, 0.05f);
        if (self->policeAnim) self->policeAnim->CrossFadeInFixedTime(row->state, 0.05f);
        if (self->cam && row->camera == 1) engine::Tweens::LocalRotate(*self->cam, row->camEuler, 2 * self->exitXrayDuration);
        if (self->cam && row->camera == 2) engine::Tweens::Rotate(*self->cam, row->camEuler, 2 * self->exitXrayDuration);
        // Holds the routine for the length of the scene. With "Hell" the next step starts 0.3 +
        // 6.0 + 0.2 + 0.5 = 7.0 seconds after the press; after a release it is 0.3 + 1.0 + 0.5 =
        // 1.8 seconds.
        co_await engine::WaitForSeconds{row->wait};
        if (!self) co_return;
        co_await engine::WaitForSeconds{0.2f};
    } else {
        co_await engine::WaitForSeconds{0.2f};
    }
    if (!self) co_return;
    self->takedown.clear();
    XrayBaggageLevelManager* level = self->levelManager.Get();
    // Read before GetNewCharacters raises the step: after passengers 0 and 1 the camera returns to
    // the first view for the next arrival, after passenger 2 it turns to the second.
    if (self->cam && level && level->currentStep <= 2)
        engine::Tweens::Rotate(*self->cam, self->camTargetRots[level->currentStep <= 1 ? 0 : 1], self->exitXrayDuration);
    if (level) level->GetNewCharacters();
    co_await engine::WaitForSeconds{0.5f};
    if (!self) co_return;
    // Still the passenger and bag of the finished step, since the Refs change only when
    // SetCurrents runs for the next one.
    Show(self->currentCharacter.Get(), false);
    Show(self->currentBaggage.Get(), false);
    if (self->policeAnim) self->policeAnim->gameObject().SetActive(false);
    // Closes the loop. After the third passenger the step is 3, and this call leads to the result
    // instead of another scan.
    if (self->levelManager) self->levelManager->StartGame();
}

// Turns the passenger and walks him to the exit in half the usual walking time. StartEndAnimations
// waits a fixed second for this rather than for the tween to complete.
void BandController::LetGo() {
    if (police) police->SetWeight(0);
    engine::Ref<engine::Transform> who = currentCharacter;
    engine::Ref<engine::Transform> exit = charLineExit;
    if (!who) return;
    const float move = charMoveDuration * 0.5f;
    engine::Tweens::Rotate(*who, Vector3{0, 90, 0}, charRotateDuration).OnComplete([who, exit, move] {
        if (who && exit) engine::Tweens::Move(*who, exit->position(), move);
    });
}

void BandController::ButtonPressed() {
    if (alert) alert->CrossFadeInFixedTime("Default", 0.1f);
}

void BandController::Reseting() {
    // Stops a scan or ending left from an earlier play, which would otherwise go on to advance the
    // step of the new one. A stopped ending can't clear takedown itself, so that is done here.
    StopAllCoroutines();
    if (uiManager) uiManager->SetObjectNames(std::string());
    if (cam) cam->SetEulerAngles(camTargetRots[0]);
    takedown.clear();
}

// ---- the UI ----

std::vector<int32_t> XrayUIManager::ObjectNameIds(int32_t index) {
    static const std::vector<std::vector<int32_t>> kTable = {
        {102},           {95, 97}, {103}, {92, 95, 96}, {91, 98, 99, 97, 100}, {107},         {925},
        {96, 93, 94},    {99, 95, 97, 94}, {105}, {96, 93}, {106, 91, 99}, {261}, {110},
        {103},           {261},    {924}, {98, 97},     {707},                 {926},         {702, 100, 94, 91},
        {1268},          {1269},   {1270}, {1271},      {1272},                {1273},
    };
    return index >= 0 && static_cast<size_t>(index) < kTable.size() ? kTable[static_cast<size_t>(index)] : std::vector<int32_t>{};
}

void XrayUIManager::SetObjectNames(int32_t index) {
    const std::vector<int32_t> ids = ObjectNameIds(index);
    // An unknown picture leaves the present text standing; clearing it is done through the string
    // version with an empty string.
    if (ids.empty()) return;
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? "<br>" : "") + Localizator::Localize(ids[i], "");
    SetObjectNames(text);
}

void XrayUIManager::SetObjectNames(const std::string& str) {
    if (objectsName) objectsName->SetText(str);
}

void XrayUIManager::SetScreenUI(bool isGuilty) {
    if (screenImage) screenImage->color = isGuilty ? redColor : greenColor;
}

void XrayUIManager::ResetScreenUI() {
    if (screenImage) screenImage->color = defaultColor;
}

void XrayUIManager::SetActiveArrestCanvas(bool v) { Show(arrestPanel, v); }

// Draws the progress dots from currentStep: sprite 0 is done, 1 is current, 2 is still to come.
// With three dots and step 1 they read done, current, to come. It has to be called again after
// each change of the step.
void XrayUIManager::UpdateRoadMap() {
    const int32_t s = levelManager ? levelManager->currentStep : 0;
    if (s < 0) return;
    // Past the last passenger the quota is met: every dot reads done, none current any more.
    if (static_cast<size_t>(s) >= quataImages.size()) {
        for (const auto& dot : quataImages)
            if (dot) dot->sprite = quataSprites[0];
        return;
    }
    for (size_t i = 0; i < quataImages.size(); ++i)
        if (quataImages[i]) quataImages[i]->sprite = quataSprites[static_cast<int32_t>(i) < s ? 0 : 2];
    // The step is known to be inside the list here, as the larger values returned above. It
    // overwrites the sprite the loop has just given this dot.
    if (s <= 2 && quataImages[static_cast<size_t>(s)]) quataImages[static_cast<size_t>(s)]->sprite = quataSprites[1];
}

void XrayUIManager::OpenDailyQuataFinished() { Show(dailyQuataPanel, true); }

void XrayUIManager::Reseting() {
    Show(arrestPanel, false);
    Show(dailyQuataPanel, false);
    // A play restarted while an ad was pending would otherwise begin with its buttons blocked.
    decisionPending = false;
    if (letgoText) letgoText->SetText(Localizator::Localize(kLetGoText, ""));
    if (arrestText) arrestText->SetText(Localizator::Localize(kArrestText, ""));
    if (dailyQuata) dailyQuata->SetText(Localizator::Localize(kDailyQuotaText, ""));
    if (dailyQuataComplete) dailyQuataComplete->SetText(Localizator::Localize(kDailyQuotaCompleteText, ""));
}

// One decision per passenger: presses while the interstitial is pending, or with the panel away, count for nothing.
void XrayUIManager::Decide(bool letGo) {
    if (decisionPending || !ArrestPanelShown()) return;
    decisionPending = true;
    // The ad's callback can arrive much later, so it holds a Ref instead of this and tests it
    // first.
    engine::Ref<XrayUIManager> self(this);
    ZeltaSDK::AdManager::ShowIntersititial(
        true,
        [self, letGo] {
            if (!self) return;
            // Cleared before the panel is tested, so a choice that gets dropped doesn't block the
            // next one.
            self->decisionPending = false;
            // The panel may have closed during the ad, for instance through a reset; the old
            // choice must not then count for a new passenger.
            if (!self->ArrestPanelShown()) return;
            if (XrayBaggageGameManager* game = self->gameManager.Get()) {
                if (letGo)
                    game->OnLetGoPressed();
                else
                    game->OnArrestPressed();
            }
            if (GameManager::instance()) GameManager::PlayButtonClick();
        },
        false, false);
}

void XrayUIManager::ArrestButtonEvent() { Decide(false); }
void XrayUIManager::LetGoButtonEvent() { Decide(true); }

bool XrayUIManager::ArrestPanelShown() const { return arrestPanel && arrestPanel->activeInHierarchy(); }
bool XrayUIManager::QuotaPanelShown() const { return dailyQuataPanel && dailyQuataPanel->activeInHierarchy(); }

}  // namespace XrayBaggage
