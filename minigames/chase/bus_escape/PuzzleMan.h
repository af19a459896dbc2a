#pragma once
// A bus-escape passenger: waits in the line, walks into a car of its colour, sits, and shows a face
// now and then.
#include <array>

#include "engine/anim/Animator.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/bus_escape/PuzzleColorType.h"

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace BusEscape {

class PuzzleCar;

class PuzzleMan : public engine::Behaviour {
public:
    static constexpr float kRunSeconds = 0.3f;
    static constexpr float kShrinkSeconds = 0.1f;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kFaceSeconds = 1.0f;

    PuzzleColorType puzzleColorType = PuzzleColorType::Null;
    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
    engine::Ref<engine::Animator> animator;
    int idleAnimStateHash = engine::Animator::StringToHash("Idle");
    int runAnimStateHash = engine::Animator::StringToHash("Run");
    int sittingAnimStateHash = engine::Animator::StringToHash("Sitting");
    std::array<engine::Ref<engine::GameObject>, 2> EmojiArray;  // 0 happy, 1 unhappy

    PuzzleColorType GetPuzzleColorType() const { return puzzleColorType; }
    engine::SkinnedMeshRenderer* MeshRenderer() const { return meshRenderer.Get(); }
    engine::Animator* GetAnimator() const { return animator.Get(); }

    void RunWay(PuzzleCar& car, engine::Transform& seatTransform, bool isLast);
    void Runway(PuzzleCar& car, engine::Transform& seatTransform, bool isLast) { RunWay(car, seatTransform, isLast); }
    void UseEmoji(bool isHappy, int Ratio);
    void StopEmoji();
    void PlayState(int hash);
    // On the way from the line into a car: in neither the line nor the car's list.
    bool IsWalking() const { return walking_; }
    void EndWalk() { walking_ = false; }

private:
    bool walking_ = false;
};

}  // namespace BusEscape
