/*
 * Runs one search walk at a time. Init sets the scene for the chosen officer, dog and tool, puts
 * the walker at the start and flies the camera in; the end of that flight marks the controller
 * ready, which Update waits for. From then on distanceTravelled drives the pose: Update lowers it
 * while the finger is held, PlaceOnPath and CameraPoint turn it into positions, and FindTest reads
 * it to decide when the walk ends. A find leads through a delay to AfterFound, which starts the
 * stage; any other end is reported to the car manager.
 */
#include "minigames/checkpoint/border/DogRotater.h"

#include <cmath>

#include <fmt/format.h>

#include "core/timers/MHelper.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "flow/game/GameManager.h"
#include "minigames/checkpoint/BorderUI.h"
#include "minigames/checkpoint/border/BorderCarManager.h"
#include "minigames/checkpoint/border/BorderCheckController.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// Officer indices from 7 up use the woman's set of mirror poses and lower ones the other set, so a
// new order of skins has to keep this split.
constexpr int32_t kFirstWomanCharacter = 7;
}  // namespace

int32_t DogRotater::SelectedChar() { return DataModel::SelectedCharacter().Value(); }
int32_t DogRotater::SelectedDog() { return DataModel::SelectedDog().Value(); }

float DogRotater::CyclePosition(float distance) {
    // fmod keeps the sign of its input and the walk runs through negative distances, so a negative
    // remainder is moved up by one cycle: the start at -5.58 gives 9.42, and -20 gives -5, then
    // 10.
    float m = std::fmod(distance, kCycle);
    if (m < 0.0f) m += kCycle;
    return m;
}

template <class T>
T* DogRotater::Pick(const std::vector<engine::Ref<T>>& items, int32_t index) const {
    // An empty list gives null without a log, so callers test the result. An index out of range
    // falls back to entry 0: skin 9 in a list of 7 gets the first model. An entry that is not set
    // also comes back as null.
    if (items.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int32_t>(items.size())) {
        engine::Debug::LogError(fmt::format("[BorderCheck] no model for skin {}; the first one walks", index), this);
        index = 0;
    }
    return items[static_cast<size_t>(index)].Get();
}

void DogRotater::OnEnable() {
    _firstTouch = true;
    if (auto* hud = walkHud.Get()) hud->SetActive(true);
}

void DogRotater::OnDisable() {
    if (auto* mark = unlem.Get()) mark->gameObject().SetActive(false);
    if (auto* hud = walkHud.Get()) hud->SetActive(false);
}

void DogRotater::Init(SearchTool tool) {
    _searchTool = tool;
    _firstTouch = true;
    _isDogShow = tool == SearchTool::Dog;
    _found = false;
    _isDown = false;
    const int32_t character = SelectedChar();
    const int32_t dog = SelectedDog();
    auto* path = pathCreator.Get();
    if (path && path->hasPath()) {
        engine::Animator* officer = Pick(policeAnimators, character);
        // Comparing pointers leaves just the picked model on. If the pick is null, every model
        // that is set goes off.
        for (auto& model : policeAnimators)
            if (auto* m = model.Get()) m->gameObject().SetActive(m == officer);
        engine::Animator* dogModel = Pick(dogAnimators, dog);
        for (auto& model : dogAnimators)
            if (auto* m = model.Get()) m->gameObject().SetActive(m == dogModel);
        for (auto& o : elAynalari) Show(o, tool == SearchTool::SearchMirror);
        for (auto& o : elFenerleri) Show(o, tool == SearchTool::Flashlight);
        for (auto& o : elRadarlari) Show(o, tool == SearchTool::Detector);
        engine::GameObject* mirror = Pick(elAynalari, character);
        // Has to be stored before SetAynaPos runs below, since that method moves this transform.
        _selectedAyna = mirror ? engine::Ref<engine::Transform>(&mirror->transform()) : engine::Ref<engine::Transform>();
        policeAnimator = officer ? engine::Ref<engine::Animator>(officer) : engine::Ref<engine::Animator>();
        // The offset differs for walking beside the dog and walking alone. It is applied before
        // CameraPoint is asked, because without a dog that method measures from the officer's own
        // position.
        if (officer)
            if (auto* parent = officer->transform().parent()) parent->SetLocalPosition(_isDogShow ? _policeCouplePosition : _policeSinglePosition);
        dogAnimator = dogModel ? engine::Ref<engine::Animator>(dogModel) : engine::Ref<engine::Animator>();
        engine::Transform* mark = Pick(dogUnlemPoints, dog);
        dogUnlemPoint = mark ? engine::Ref<engine::Transform>(mark) : engine::Ref<engine::Transform>();

        // One listener per walk; the last walk's goes quiet.
        if (_pathListening) *_pathListening = false;
        // The listener and this object share the flag. The listener stays in the path's list, so
        // clearing the flag is what silences it; a fresh flag leaves earlier listeners off.
        _pathListening = std::make_shared<bool>(true);
        engine::Ref<DogRotater> self(this);
        path->pathUpdated.push_back([self, listening = _pathListening] {
            if (*listening && self) self->OnPathChanged();
        });

        // The order matters: the distance feeds PlaceOnPath, and PlaceOnPath sets the walker and
        // the look point from which the camera's target is worked out below.
        distanceTravelled = kStartDistance;
        SetAynaPos(true);
        SetFenerPos(true);
        PlaceOnPath();
        const float yaw = path->path().GetRotationAtDistance(distanceTravelled, endOfPathInstruction).eulerAngles().y;
        transform().SetEulerAngles({0.0f, 180.0f - yaw, 0.0f});
        if (auto* camera = camTra.Get(); camera && cube) {
            engine::Ref<BorderCheckController> controller = checkController;
            // Until this flight completes and sets the controller ready, Update ignores the
            // finger, so the held walk doesn't move the camera against the tween.
            engine::Tweens::Move(*camera, CameraPoint(), kCameraMove).OnComplete([controller] {
                if (controller) controller->SetIsGameReady(true);
            });
            engine::Tweens::LookAt(*camera, cube->transform().position(), kCameraMove);
        }
    }
    if (auto* rope = ropeEndPoint.Get())
        if (auto* anchor = Pick(dogRopePoints, dog)) {
            rope->SetParent(anchor, false);
            rope->SetLocalPosition(engine::Vector3::zero);
        }
    StayIdle();
    ekRotateY = 180.0f;
    if (auto* orb = glowOrb.Get()) {
        orb->SetActive(false);
        // The current stage is asked for its marker position only when the controller has at least
        // one stage.
        if (auto* controller = checkController.Get(); controller && !controller->checkStages.empty())
            orb->transform().SetLocalPosition(controller->checkStage().item.glowOrbPosition);
    }
    if (auto* mark = unlem.Get()) mark->gameObject().SetActive(false);
    _inMechanicReady = true;
    SetRigWeights(character);
    // The loop over the dog models switched the picked dog on whatever the tool is; this hides it
    // and the leash again unless the dog searches.
    SetDogState();
}

void DogRotater::SetRigWeights(int32_t character) {
    // The dog walk shares the mirror's pose, while the flashlight and the detector share the
    // other. The two arm rigs get opposite weights, 1 and 0, so that they don't both pull on the
    // arm. The head's two aim sources swap in the same way, provided both exist.
    const bool mirrorPose = _searchTool == SearchTool::SearchMirror || _searchTool == SearchTool::Dog;
    if (auto* arm = Pick(elAynasiRigs, character)) arm->SetWeight(mirrorPose ? 1.0f : 0.0f);
    if (auto* arm = Pick(fenerRigs, character)) arm->SetWeight(mirrorPose ? 0.0f : 1.0f);
    if (auto* head = Pick(kafaRigs, character)) {
        auto& sources = head->data().sourceObjects;
        if (sources.Count() >= 2) {
            sources.SetWeight(0, mirrorPose ? 1.0f : 0.0f);
            sources.SetWeight(1, mirrorPose ? 0.0f : 1.0f);
        }
    }
}

void DogRotater::SetDogState() {
    if (auto* model = dogAnimator.Get()) model->gameObject().SetActive(_isDogShow);
    Show(ropeum, _isDogShow);
}

// Puts the camera on the ground line from the look point through the walker, at a multiple of
// their distance. With r2 at 6 the factor is (6 + 3) / 3 = 3, so a look point at x 0 and a walker
// at x 1 put the camera at x 3. The height stays the camera's own. cube is read without a test, so
// callers check it first.
engine::Vector3 DogRotater::CameraPoint() const {
    const engine::Vector3 c = cube->transform().position();
    engine::Vector3 f = transform().position();
    if (!_isDogShow)
        if (auto* officer = policeAnimator.Get()) f = officer->transform().position();
    const float k = (r2 + 3.0f) / 3.0f;
    const float height = camTra ? camTra->position().y : c.y;
    return {c.x + (f.x - c.x) * k, height, c.z + (f.z - c.z) * k};
}

void DogRotater::PlaceOnPath() {
    auto* path = pathCreator.Get();
    if (!path || !path->hasPath()) return;
    transform().SetPosition(path->path().GetPointAtDistance(distanceTravelled, endOfPathInstruction));
    // Both paths are read at the same distance, which keeps the look point in step with the
    // walker. Without the dog it is raised by 1 unit, and the camera then aims higher.
    if (auto* small = pathCreatorkucuk.Get(); small && small->hasPath() && cube) {
        engine::Vector3 look = small->path().GetPointAtDistance(distanceTravelled, endOfPathInstruction);
        if (!_isDogShow) look.y += 1.0f;
        cube->transform().SetPosition(look);
    }
}

void DogRotater::Update() {
    // Stands before the ready check on purpose: after a find _inMechanicReady is false, yet the
    // mark must keep following the dog on screen.
    if (auto* mark = unlem.Get(); mark && mark->gameObject().activeSelf() && cam && dogUnlemPoint)
        mark->SetPosition(cam->WorldToScreenPoint(dogUnlemPoint->position()));
    auto* controller = checkController.Get();
    if (!controller || !controller->IsGameReady() || !_inMechanicReady) return;
    // _firstTouch lets a finger that was already down when the walk became ready count as a press.
    // After that a new press is needed.
    if (engine::Input::GetMouseButtonDown(0) || (_firstTouch && engine::Input::GetMouseButton(0))) {
        _firstTouch = false;
        ZeltaSDK::Helper::Vibrate(VibrationType::Medium);
        _isDown = true;
    }
    if (engine::Input::GetMouseButton(0) && _isDown) {
        WalkRight();
        // The distance falls as the walk goes on and soon lies below -15, so endOfPathInstruction
        // decides which point of the path such a value means.
        distanceTravelled -= kWalkSpeed * engine::Time::deltaTime();
        PlaceOnPath();
        if (auto* path = pathCreator.Get(); path && path->hasPath()) {
            const float yaw = path->path().GetRotationAtDistance(distanceTravelled, endOfPathInstruction).eulerAngles().y;
            transform().SetEulerAngles({0.0f, yaw + ekRotateY, 0.0f});
        }
        // Comes after PlaceOnPath because both calls read where the look point and the walker now
        // stand.
        if (auto* camera = camTra.Get(); camera && cube) {
            camera->SetPosition(CameraPoint());
            camera->LookAt(cube->transform().position());
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        _isDown = false;
        StayIdle();
    }
    FindTest();
}

// Ends the walk in one of two ways. On the suspect car with a fitting tool just the find window
// counts, so the walk can go round until it is hit; in other cases the distance limits count. It
// relies on Update having checked the controller.
void DogRotater::FindTest() {
    auto* controller = checkController.Get();
    auto* manager = carManager.Get();
    const bool suspect = manager && manager->IsThisCarSelected();
    const bool canFind = manager && manager->IsThisToolCanFind();
    bool found = false;
    if (suspect && canFind) {
        const float stop = controller->checkStage().item.dogStopPoint;
        const float m = CyclePosition(distanceTravelled);
        // With a stop point of 4 the window is 3.8 to 4.2. The walk starts at 9.42 on the cycle,
        // so it gets there after about 5.2 units, or 2.6 seconds of holding.
        found = stop - kFindWindow <= m && m <= stop + kFindWindow;
        if (!found) {
            Show(glowOrb, false);
            return;
        }
    } else {
        // From -5.58 to -22 is about 16.4 units, a little over one 15-unit cycle and about 8.2
        // seconds of holding.
        const bool ended = (distanceTravelled < 0.0f && distanceTravelled <= kEndBehind) ||
                           (distanceTravelled > 0.0f && distanceTravelled >= kEndAhead);
        if (!ended) {
            Show(glowOrb, false);
            return;
        }
    }
    // Cleared first, so Update returns early from the next frame on and the result is handled once
    // per walk.
    _inMechanicReady = false;
    if (auto* ui = BorderUI::instance()) Show(ui->swipeTutorial, false);
    if (!found) {
        StayIdle();
        // The argument is true just for the suspect car searched with a tool that can't find its
        // hiding place, and false for a car that isn't the suspect.
        if (manager) manager->SetNothingFound(suspect && !canFind);
        return;
    }
    _found = true;
    Show(glowOrb, true);
    Bark();
    if (auto* orb = glowOrb.Get()) {
        // Only the yaw turns: the marker is looked at from the walker's own height.
        engine::Vector3 target = orb->transform().position();
        target.y = transform().position().y;
        transform().LookAt(target);
    }
    if (auto* mark = unlem.Get()) mark->gameObject().SetActive(true);
    if (auto* game = GameManager::instance()) game->ShowRadioFeedback(RadioFeedback::Positive);
    engine::Ref<DogRotater> self(this);
    StartCoroutine(MHelper::DelayedAction(kFoundToStage, [self] {
        if (self) self->AfterFound();
    }));
}

void DogRotater::AfterFound() {
    // The listener is silenced and the stage started before the object goes inactive; switching it
    // off also runs OnDisable, which hides the mark and the walk's HUD.
    if (_pathListening) *_pathListening = false;
    if (auto* controller = checkController.Get()) controller->StartStage();
    Show(glowOrb, false);
    gameObject().SetActive(false);
}

void DogRotater::OnPathChanged() {
    // The walker's position is kept and the distance worked out again from it, so the next step
    // continues from the nearest point of the changed path.
    if (auto* path = pathCreator.Get(); path && path->hasPath())
        distanceTravelled = path->path().GetClosestDistanceAlongPath(transform().position());
}

void DogRotater::WalkRight() {
    // Called on each held frame, so the flag limits the pose and animator writes to the moment the
    // state changes. StayIdle, Bark and WalkLeft clear it, which lets the next call through.
    if (_walkingRight) return;
    SetAynaPos(true);
    SetFenerPos(true);
    if (auto* dog = dogAnimator.Get()) {
        dog->SetBool("to_right", true);
        dog->SetBool("to_left", false);
        dog->SetBool("is_moving", true);
        dog->SetBool("is_barking", false);
    }
    _walkingRight = true;
    _walkingLeft = _isIdle = _isBark = false;
    PoliceWalk();
}

void DogRotater::WalkLeft() {
    if (_walkingLeft) return;
    SetAynaPos(false);
    SetFenerPos(false);
    if (auto* dog = dogAnimator.Get()) {
        dog->SetBool("to_right", false);
        dog->SetBool("to_left", true);
        dog->SetBool("is_moving", true);
        dog->SetBool("is_barking", false);
    }
    _walkingLeft = true;
    _walkingRight = _isIdle = _isBark = false;
    PoliceWalk();
}

void DogRotater::StayIdle() {
    if (_isIdle) return;
    if (auto* dog = dogAnimator.Get()) {
        dog->SetBool("is_moving", false);
        dog->SetBool("to_right", false);
        dog->SetBool("to_left", false);
        dog->SetBool("is_barking", false);
    }
    _isIdle = true;
    _walkingLeft = _walkingRight = _isBark = false;
    PoliceIdle();
}

void DogRotater::Bark() {
    // The four states exclude one another: each sets its own flag, clears the other three and
    // writes all four dog bools, so none is left over from the state before.
    if (_isBark) return;
    if (auto* dog = dogAnimator.Get()) {
        dog->SetBool("is_moving", false);
        dog->SetBool("to_right", false);
        dog->SetBool("to_left", false);
        dog->SetBool("is_barking", true);
    }
    _isBark = true;
    _walkingLeft = _walkingRight = _isIdle = false;
    PoliceIdle();
}

void DogRotater::PoliceWalk() {
    // _isPoliceWalk changes only together with the animator's bool; with no officer both stay as
    // they were.
    if (_isPoliceWalk || !policeAnimator) return;
    policeAnimator->SetBool("is_walking", true);
    _isPoliceWalk = true;
}

void DogRotater::PoliceIdle() {
    if (!_isPoliceWalk || !policeAnimator) return;
    policeAnimator->SetBool("is_walking", false);
    _isPoliceWalk = false;
}

void DogRotater::SetAynaPos(bool sagaDogru) {
    const int32_t character = SelectedChar();
    // Code places the mirror just for officers flagged in forceRigPosses. An index outside that
    // list counts as not flagged.
    if (character < 0 || character >= static_cast<int32_t>(forceRigPosses.size()) || !forceRigPosses[static_cast<size_t>(character)])
        return;
    auto* mirror = _selectedAyna.Get();
    if (!mirror) return;
    const bool woman = character >= kFirstWomanCharacter;
    if (sagaDogru) {
        mirror->SetLocalPosition(woman ? direction1PosWoman : direction1Pos);
        mirror->SetLocalEulerAngles(woman ? direction1RotWoman : direction1Rot);
    } else {
        mirror->SetLocalPosition(woman ? direction2PosWoman : direction2Pos);
        mirror->SetLocalEulerAngles(woman ? direction2RotWoman : direction2Rot);
    }
}

void DogRotater::SetFenerPos(bool sagaDogru) {
    const int32_t character = SelectedChar();
    if (character < 0 || character >= static_cast<int32_t>(forceRigPosses.size()) || !forceRigPosses[static_cast<size_t>(character)])
        return;
    auto* arm = Pick(fenerRigs, character);
    // The arm's children are taken by position, 0 as the target and 1 as the hint, so their order
    // under the rig matters. With fewer than two the arm is left as it is.
    if (!arm || arm->transform().childCount() < 2) return;
    engine::Transform* target = arm->transform().GetChild(0);
    engine::Transform* hint = arm->transform().GetChild(1);
    target->SetLocalPosition(sagaDogru ? fenerTargetRightPos : fenerTargetLeftPos);
    target->SetLocalEulerAngles(sagaDogru ? fenerTargetRightRot : fenerTargetLeftRot);
    hint->SetLocalPosition(sagaDogru ? fenerHintRightPos : fenerHintLeftPos);
    hint->SetLocalEulerAngles(sagaDogru ? fenerHintRightRot : fenerHintLeftRot);
}
