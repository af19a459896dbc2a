/*
 * Runs the queue of cars at the border check, one car at a time. Init turns the stage's list of
 * car types into the queue, CarComes drives the current car in, and ShowInfoCards opens it for a
 * decision once it has stopped. Letting it go sends it off, and CheckNextCar then either schedules
 * the next arrival or ends the level. The count of passed cars doubles as the index of the current
 * one, and a few flags keep clicks and late callbacks from acting at the wrong moment. Delayed
 * steps hold a checked reference to the manager.
 */
#include "minigames/checkpoint/border/BorderCarManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/narrator/CaptainController.h"
#include "minigames/checkpoint/border/BorderStage.h"
#include "persistence/DataModel.h"
#include "progression/RoadmapManager.h"
#include "services/ads/AdManager.h"

using ZeltaSDK::DataModel;

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// Without a captain in the scene the narrator counts as silent, so nothing waits for him.
bool NarratorSpeaking() {
    const CaptainController* captain = CaptainController::instance();
    return captain && captain->captainInUse;
}

bool FirstBorderLevel() { return DataModel::BorderCheckNumber().Value() == 0; }
}  // namespace

void BorderCarManager::Init(const CheckStage& selectedStage, const std::vector<CheckStage>& allStages,
                            BorderCheckController& checkController) {
    // A refresh starts over: no car of the last start drives on, no walk goes on.
    StopAllCoroutines();
    // The drive is a tween and not a coroutine, so it is ended separately. Left running, its
    // completion could show cards in the restarted level.
    if (auto* car = _carTra.Get()) engine::Tweens::Kill(*car);
    if (auto* walk = dogRotater.Get()) walk->gameObject().SetActive(false);
    _mirrorButtonActive = _flashlightButtonActive = _detectorButtonActive = true;  // the dog's flag stays
    // Update does nothing while this is set, so no car can come through it unless the end of Init
    // clears the flag.
    _isReady = true;
    if (auto* c = cam.Get()) {
        c->SetLocalEulerAngles(camCheckRot);
        c->SetLocalPosition(camCheckPos);
    }
    for (auto* o : {&nothingFoundObj, &dailyQuotaObj, &infoObj, &bottomBtns, &searchToolsPanel, &suspectCarObj, &handTutorial1,
                    &handTutorial2})
        Show(*o, false);
    // Kept as a copy, like the queue entries below, so later changes to the caller's stages do not
    // reach a running level.
    _selectedStage = selectedStage;
    _hasSelectedStage = true;
    _checkController = engine::Ref<BorderCheckController>(&checkController);
    _passingCarCount = 0;
    _carWaiting = false;
    _decisionPending = false;
    _letGoAwaitingAd = false;
    _resultRequested = false;
    _cards.clear();
    SetButtonStateView(mirrorBtnBackImg.Get(), mirrorBtnIconImg.Get(), mirrorBtnTxt.Get(), true);
    SetButtonStateView(flashBtnBackImg.Get(), flashBtnIconImg.Get(), flashBtnTxt.Get(), true);
    SetButtonStateView(detectorBtnBackImg.Get(), detectorBtnIconImg.Get(), detectorBtnTxt.Get(), true);

    _stages.clear();
    // A quota below 1 leaves the queue empty. Quota() is then 0, and the first CarComes ends the
    // level instead of bringing a car.
    if (carQuota >= 1) {
        for (const auto type : selectedStage.gelenAraclar) {
            const CheckStage* entry = nullptr;
            // The selected type uses the selected stage itself, so its hide point matches when
            // CarComes looks for the suspect. Other types take the first stage of that type in
            // allStages, and later ones are ignored.
            if (type == selectedStage.aracTipi) {
                entry = &selectedStage;
            } else {
                for (const auto& candidate : allStages)
                    if (candidate.aracTipi == type) {
                        entry = &candidate;
                        break;
                    }
            }
            // A queue entry the level cannot show is left out rather than stalling the queue.
            if (!entry || !checkController.GetCar(type) || !checkController.GetCar(type)->obj) {
                engine::Debug::LogError(fmt::format("[BorderCheck] no {} for the car type {} of the queue; the car is left out",
                                                    entry ? "car model" : "check stage", BorderCheckController::AracTipiName(type)),
                                        this);
                continue;
            }
            _stages.push_back(*entry);
            if (auto* mechanic = entry->stage.Get()) mechanic->SetAyrilanlar();
        }
    }
    if (carQuota > static_cast<int32_t>(_stages.size()))
        engine::Debug::LogError(fmt::format("[BorderCheck] a quota of {} cars with {} in the queue; the level ends after {}", carQuota,
                                            _stages.size(), _stages.size()),
                                this);
    if (!FirstBorderLevel())
        LetCarCome(0.0f);
    else
        _isReady = false;
}

// The number of cars that really come, never more than the queue holds: a quota of 5 with 3 queued
// cars gives 3, a quota of 2 gives 2, and a negative quota gives 0.
int32_t BorderCarManager::Quota() const { return std::max(0, std::min(carQuota, static_cast<int32_t>(_stages.size()))); }

void BorderCarManager::Update() {
    // The very first border level lets the narrator finish before the first car comes.
    if (_isReady || NarratorSpeaking()) return;
    // Set before the car is called, so the next frame does not call a second one.
    _isReady = true;
    LetCarCome(0.0f);
}

// Brings the next car after the given number of seconds. While the object is inactive the request
// is dropped, not postponed.
void BorderCarManager::LetCarCome(float duration) {
    if (!gameObject().activeInHierarchy()) return;
    engine::Ref<BorderCarManager> self(this);
    _arrival = StartCoroutine(MHelper::DelayedAction(duration, [self] {
        if (self) self->CarComes();
    }));
}

void BorderCarManager::CarComes() {
    if (_resultRequested) return;
    if (_passingCarCount >= Quota()) {
        engine::Debug::LogError("[BorderCheck] no car left to come; the quota ends the level", this);
        CheckNextCar();
        return;
    }
    Show(handTutorial1, false);
    Show(handTutorial2, false);
    _mirrorButtonActive = _flashlightButtonActive = _detectorButtonActive = _dogButtonActive = true;
    SetButtonStateView(mirrorBtnBackImg.Get(), mirrorBtnIconImg.Get(), mirrorBtnTxt.Get(), true);
    SetButtonStateView(flashBtnBackImg.Get(), flashBtnIconImg.Get(), flashBtnTxt.Get(), true);
    SetButtonStateView(detectorBtnBackImg.Get(), detectorBtnIconImg.Get(), detectorBtnTxt.Get(), true);
    SetButtonStateView(dogBtnBackImg.Get(), dogBtnIconImg.Get(), dogBtnTxt.Get(), true);
    if (auto* dots = roadmapManager.Get()) dots->Init(_passingCarCount);
    _decisionPending = false;
    _cards.clear();

    // In range because the count is below Quota() here, and Quota() is at most the size of the
    // queue.
    const CheckStage& entry = _stages[static_cast<size_t>(_passingCarCount)];
    auto* controller = _checkController.Get();
    const BorderCheckController::BorderCar* car = controller ? controller->GetCar(entry.aracTipi) : nullptr;
    engine::GameObject* model = car ? car->obj.Get() : nullptr;
    if (!model) return;  // Init left such entries out
    // Numbers each arrival, so that HideCar can tell a model's new visit from the one it was
    // scheduled for.
    ++_arrivalSerial;
    model->SetActive(true);
    engine::Transform& carTra = model->transform();
    // The same model may come again while it still drives off: it starts afresh.
    engine::Tweens::Kill(carTra);
    _carTra = engine::Ref<engine::Transform>(&carTra);
    if (auto* barrier = bariyerAnimator.Get()) barrier->Play("Close", 0, 0.0f);
    // Init copies the selected stage for every queue entry of its type, so if that type is queued
    // twice, both cars count as the suspect.
    _isThisCarSelected = entry.aracTipi == _selectedStage.aracTipi && entry.hidePoint == _selectedStage.hidePoint;
    engine::Vector3 start = carTra.localPosition();
    start.z = carStartPosZ;
    carTra.SetLocalPosition(start);
    engine::Ref<BorderCarManager> self(this);
    // Only local z is animated, from the shared start to this model's own stopping point. The
    // cards wait for the tween to finish, so no decision is possible while the car rolls in.
    engine::Tweens::LocalMoveZ(carTra, car->stopPosZ, kArrive).OnComplete([self] {
        if (self) self->ShowInfoCards();
    });
    if (controller) controller->SetCarReady(entry);
    BorderCheckController::SetWheels(true, entry);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::CarStop);
}

// Deals one card per text field. For a suspect with an odd card and three fields, the ids are
// positive[0], negative[1] and negative[2]; without the odd card all three are negative. For an
// innocent car the two lists swap roles. On the first border level there is always an odd card.
void BorderCarManager::ShowInfoCards() {
    if (_resultRequested || _passingCarCount >= static_cast<int32_t>(_stages.size())) return;
    MHelper::ShuffleArray(positiveLocalID);
    MHelper::ShuffleArray(negativeLocalID);
    const bool oddCard = engine::Random::Range(0, 2) == 0;
    const bool first = FirstBorderLevel();
    _cards.clear();
    for (size_t i = 0; i < infoTxts.size(); ++i) {
        const bool odd = i == 0 && (oddCard || first);
        // The suspect car reads suspicious but for its odd card; an innocent car the other way round.
        const bool positive = _isThisCarSelected == odd;
        const auto& ids = positive ? positiveLocalID : negativeLocalID;
        const size_t slot = odd ? 0 : i;
        // A list shorter than the number of fields gives -1 here instead of a read past its end.
        const int32_t id = slot < ids.size() ? ids[slot] : -1;
        _cards.push_back({Localizator::Localize(id, ""), positive});
    }
    // The odd card is always built first, so without this shuffle its position would give it away.
    // Text and colour flag travel together in one card and stay matched.
    MHelper::ShuffleList(_cards);
    for (size_t i = 0; i < _cards.size(); ++i) {
        if (auto* text = infoTxts[i].Get()) text->SetText(_cards[i].message);
        if (i < infoImgs.size())
            if (auto* image = infoImgs[i].Get()) image->color = _cards[i].isPositive ? positiveColor : negativeColor;
    }
    Show(infoObj, true);
    Show(bottomBtns, true);
    Show(suspectCarObj, _isThisCarSelected);
    if (first && _isThisCarSelected) Show(handTutorial1, true);
    if (_passingCarCount < static_cast<int32_t>(_stages.size()))
        BorderCheckController::SetWheels(false, _stages[static_cast<size_t>(_passingCarCount)]);
    // Opens the car for decisions; until now Busy() has turned them away.
    _carWaiting = true;
}

// True unless a stopped car awaits its first decision and the level is still running.
bool BorderCarManager::Busy() const { return _decisionPending || !_carWaiting || _resultRequested; }

// While the narrator speaks a click is ignored without a sound. A click that comes too early or
// twice still sounds but decides nothing.
void BorderCarManager::OnLetGoClick() {
    if (NarratorSpeaking()) return;
    GameManager::PlayButtonClick();
    if (Busy()) return;
    RequestLetGo(false);
}

// Takes the same route as the plain let-go button, so the radio feedback is given and the search
// panel closes with the rest of the UI.
void BorderCarManager::LetGoAfterSearch() {
    GameManager::PlayButtonClick();
    if (Busy()) return;
    RequestLetGo(false);
}

void BorderCarManager::RequestLetGo(bool fromPanel) {
    // Set before the ad call, so a second tap in the meantime is refused by Busy(). It stays set
    // after the car leaves and is cleared when the next one arrives.
    _decisionPending = true;
    _letGoAwaitingAd = true;
    engine::Ref<BorderCarManager> self(this);
    ZeltaSDK::AdManager::ShowIntersititial(
        true,
        [self, fromPanel] {
            if (self) self->LetGoDecided(fromPanel);
        },
        false, false);
}

void BorderCarManager::HideCarUI() {
    Show(handTutorial1, false);
    Show(handTutorial2, false);
    Show(bottomBtns, false);
    Show(searchToolsPanel, false);
    Show(infoObj, false);
    Show(suspectCarObj, false);
}

// Carries out the decision once the ad call reports back. From the panel, the camera first swings
// back and its completion moves on to the next car, so CheckNextCar is not called on that path
// here; a second call would count the car twice.
void BorderCarManager::LetGoDecided(bool fromPanel) {
    _letGoAwaitingAd = false;
    if (_resultRequested) return;
    if (fromPanel) {
        Show(handTutorial1, false);
        Show(handTutorial2, false);
        SetCameraToCheckTransform();
        Show(searchToolsPanel, false);
        if (auto* walk = dogRotater.Get()) walk->gameObject().SetActive(false);
        LetCarGo();
        return;
    }
    if (auto* game = GameManager::instance())
        game->ShowRadioFeedback(_isThisCarSelected ? RadioFeedback::Negative : RadioFeedback::Positive);
    HideCarUI();
    // Has to run before CheckNextCar, which raises the count that LetCarGo uses to find this car's
    // wheels.
    LetCarGo();
    CheckNextCar();
}

// Swaps the cards for the search tools. The car stays waiting and no decision is marked, so it can
// still be let go afterwards.
void BorderCarManager::OnPoliceButtonClick() {
    if (NarratorSpeaking()) return;
    GameManager::PlayButtonClick();
    if (Busy()) return;
    if (FirstBorderLevel() && _isThisCarSelected) Show(handTutorial2, true);
    Show(handTutorial1, false);
    Show(bottomBtns, false);
    Show(infoObj, false);
    Show(suspectCarObj, false);
    Show(searchToolsPanel, true);
}

void BorderCarManager::LetCarGo() {
    _carWaiting = false;
    if (auto* barrier = bariyerAnimator.Get()) barrier->Play("Open", 0, 0.0f);
    if (_passingCarCount < static_cast<int32_t>(_stages.size()))
        BorderCheckController::SetWheels(true, _stages[static_cast<size_t>(_passingCarCount)]);
    auto* carTra = _carTra.Get();
    if (!carTra) return;
    engine::Tweens::LocalMoveZ(*carTra, carGoPosZ, kLeave);
    engine::Ref<BorderCarManager> self(this);
    // Model and serial are captured now, because _carTra may already point to the next car when
    // the delay ends. The delay equals the length of the drive, so the model disappears as it
    // arrives.
    engine::Ref<engine::GameObject> model(&carTra->gameObject());
    const int32_t serial = _arrivalSerial;
    StartCoroutine(MHelper::DelayedAction(kLeave, [self, model, serial] {
        if (self) self->HideCar(model, serial);
    }));
}

// Say a model leaves with serial 4. If it is back as arrival 5 when this runs, the serials differ
// and it stays visible. If arrival 5 is another model, or no car has come since, it is hidden.
void BorderCarManager::HideCar(const engine::Ref<engine::GameObject>& car, int32_t serial) {
    auto* model = car.Get();
    if (!model) return;
    // Hidden even when the next car has arrived, unless that next car is this same model again.
    const bool cameAgain = _carTra && &_carTra->gameObject() == model && _arrivalSerial != serial;
    if (!cameAgain) model->SetActive(false);
}

// Counts the car just handled. With a quota of 3, the first two calls schedule another car and the
// third ends the level.
void BorderCarManager::CheckNextCar() {
    if (_resultRequested) return;
    ++_passingCarCount;
    if (_passingCarCount < Quota()) {
        LetCarCome(kNextCar);
        return;
    }
    // CarComes also calls this when the quota is already used up, which would leave the count one
    // too high, so it is set back.
    _passingCarCount = Quota();
    // From here on Busy() refuses clicks, and a late arrival or ad callback returns early, so the
    // result is asked for only once.
    _resultRequested = true;
    Show(dailyQuotaObj, true);
    if (auto* controller = _checkController.Get()) controller->SetGameSuccessPercentage(BorderCheckController::kLowestSuccess);
    if (auto* game = GameManager::instance()) game->ShowSuccessPanel(BorderCheckController::kLowestSuccess, kQuotaEndDelay);
}

// Moves the camera back to the check view and then goes on to the next car, or goes on at once
// without a camera. Both tweens take equally long, and only the rotation carries the completion,
// so the car is counted once.
void BorderCarManager::SetCameraToCheckTransform() {
    auto* c = cam.Get();
    if (!c) {
        CheckNextCar();
        return;
    }
    engine::Tweens::LocalMove(*c, camCheckPos, kCameraBack);
    engine::Ref<BorderCarManager> self(this);
    engine::Tweens::LocalRotate(*c, camCheckRot, kCameraBack).OnComplete([self] {
        if (self) self->CheckNextCar();
    });
}

// Only tints the parts that exist. Whether a tool can be used is held in its own flag, which the
// caller sets alongside.
void BorderCarManager::SetButtonStateView(engine::Image* back, engine::Image* icon, engine::UIText* text, bool state) {
    const engine::Color tint = state ? activeButtonColor : passiveButtonColor;
    if (back) back->color = tint;
    if (icon) icon->color = tint;
    if (text) text->color = tint;
}
