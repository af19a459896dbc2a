#pragma once
// The search walk round a car at the border: while the finger is held the officer (with the dog on
// its leash when the dog searches) walks along the path, the camera following a look point on a
// smaller path. On the suspect car with a tool that can find its hiding place the walk stops in the
// find window; otherwise it ends after a fixed distance either way.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/paths/EndOfPathInstruction.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class MultiAimConstraint;
class PathCreator;
class RectTransform;
class Transform;
class TwoBoneIKConstraint;
}  // namespace engine

class BorderCarManager;
class BorderCheckController;

class DogRotater : public engine::Behaviour {
public:
    enum class SearchTool : int32_t { SearchMirror = 0, Flashlight = 1, Detector = 2, Dog = 3 };

    static constexpr float kStartDistance = -5.578104f;
    static constexpr float kWalkSpeed = 2.0f;
    static constexpr float kCycle = 15.0f;
    static constexpr float kFindWindow = 0.2f;
    static constexpr float kEndBehind = -22.0f;
    static constexpr float kEndAhead = 11.0f;
    static constexpr float kCameraMove = 1.0f;
    static constexpr float kFoundToStage = 2.0f;

    // Editor-set.
    engine::Ref<BorderCheckController> checkController;
    engine::Ref<engine::PathCreator> pathCreator;
    engine::Ref<engine::PathCreator> pathCreatorkucuk;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Loop;
    engine::Ref<engine::Transform> camTra;
    engine::Ref<engine::GameObject> cube;
    std::vector<engine::Ref<engine::Animator>> dogAnimators;
    std::vector<engine::Ref<engine::Animator>> policeAnimators;
    float r2 = 6.0f;
    engine::Ref<engine::GameObject> glowOrb;
    engine::Ref<engine::RectTransform> unlem;
    // The walk's own UI layer (its hold hint): shown exactly while the walk is.
    engine::Ref<engine::GameObject> walkHud;
    std::vector<engine::Ref<engine::Transform>> dogUnlemPoints;
    std::vector<engine::Ref<engine::Transform>> dogRopePoints;
    std::vector<engine::Ref<engine::MultiAimConstraint>> kafaRigs;
    std::vector<engine::Ref<engine::TwoBoneIKConstraint>> elAynasiRigs;
    std::vector<engine::Ref<engine::TwoBoneIKConstraint>> fenerRigs;
    std::vector<bool> forceRigPosses;
    std::vector<engine::Ref<engine::GameObject>> elAynalari, elFenerleri, elRadarlari;
    engine::Ref<engine::Transform> ropeEndPoint;
    engine::Ref<engine::Camera> cam;
    engine::Ref<BorderCarManager> carManager;
    engine::Ref<engine::GameObject> ropeum;
    engine::Vector3 direction1Pos, direction1Rot, direction2Pos, direction2Rot;
    engine::Vector3 direction1PosWoman, direction1RotWoman, direction2PosWoman, direction2RotWoman;
    engine::Vector3 fenerTargetLeftPos, fenerTargetLeftRot, fenerHintLeftPos, fenerHintLeftRot;
    engine::Vector3 fenerTargetRightPos, fenerTargetRightRot, fenerHintRightPos, fenerHintRightRot;

    float distanceTravelled = kStartDistance;
    engine::Ref<engine::Animator> policeAnimator;
    engine::Ref<engine::Animator> dogAnimator;
    engine::Ref<engine::Transform> dogUnlemPoint;
    float ekRotateY = 0.0f;

    static int32_t SelectedChar();
    static int32_t SelectedDog();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init(SearchTool tool);
    void WalkRight();
    void WalkLeft();
    void StayIdle();
    void Bark();
    void PoliceWalk();
    void PoliceIdle();
    void SetDogState();
    void SetAynaPos(bool sagaDogru);
    void SetFenerPos(bool sagaDogru);
    void OnPathChanged();

    // What the console shows of the walk.
    bool IsDown() const { return _isDown; }
    bool InMechanicReady() const { return _inMechanicReady; }
    bool Found() const { return _found; }
    SearchTool Tool() const { return _searchTool; }
    bool DogShown() const { return _isDogShow; }
    // The walk's position on its 15-unit cycle, in [0, 15).
    static float CyclePosition(float distance);

private:
    // One held frame of the walk: the walker, the look point and the camera follow the distance.
    void PlaceOnPath();
    engine::Vector3 CameraPoint() const;
    void FindTest();
    // 2 s after a find: the stage starts and the walker goes.
    void AfterFound();
    void SetRigWeights(int32_t character);
    // An entry of a per-skin array, or the first one (logged) when the skin has none.
    template <class T>
    T* Pick(const std::vector<engine::Ref<T>>& items, int32_t index) const;

    bool _isDown = false;
    bool _firstTouch = true;
    bool _walkingLeft = false, _walkingRight = false, _isIdle = false, _isBark = false;
    bool _isPoliceWalk = false;
    bool _inMechanicReady = true;
    bool _isDogShow = true;
    bool _found = false;
    SearchTool _searchTool = SearchTool::SearchMirror;
    engine::Vector3 _policeSinglePosition{0.0f, 0.0f, 0.0f};
    engine::Vector3 _policeCouplePosition{0.24f, 0.0f, -1.11f};
    engine::Ref<engine::Transform> _selectedAyna;
    // The path listener of the current walk; cleared to let it go quiet.
    std::shared_ptr<bool> _pathListening;
};
