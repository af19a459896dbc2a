#pragma once
// One passenger of the airport queue: its line, its drunkenness, its place in the queue and the
// animators the breath test and the takedowns drive.
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "progression/WantedPersonEnum.h"

namespace engine {
class Animator;
class Rig;
class Transform;
}  // namespace engine

namespace AirPort {

class AirPortCharacter : public engine::Behaviour {
public:
    int32_t talkID = 0;
    std::string talkBubbleString;
    int32_t currentQueuePositions = 0;
    // 1 is drunk; any other value reads sober.
    int32_t drunkNess = 0;
    engine::Ref<engine::Transform> mouthPosition;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> headAnimator;
    engine::Ref<engine::Rig> charRig;
    float randomAnimStarter = 0.0f;
    bool isWanted = false;
    WantedPersonEnum wantedPersonID = WantedPersonEnum::Level_ReadPlate_Ulkucudayi;

    void OnEnable() override;

    engine::Rig* GetChatRig() const { return charRig.Get(); }
    engine::Animator* GetAnimator() const { return animator.Get(); }
    engine::Vector3 GetMouthPosition() const;
    int32_t GetDrunkness() const { return drunkNess; }
    std::string GetTalkingString() const;
    int32_t GetQueuePosition() const { return currentQueuePositions; }
    void SetQueuePosition(int32_t position) { currentQueuePositions = position; }
    bool IsDrunk() const { return drunkNess == 1; }

    void SetAtt();
    engine::Transform* FindChildren(const std::string& searchName, bool isInRigParent);
    void ResetRigs();
    void DizzMeterOut();
    void PlayAnim(const std::string& state);
    void PlayFaceAnimation(const std::string& state);
    void SetFaceNormal();
    void PlayBlowFace();
    void MoveToPosition(engine::Vector3 point);
    void Idle();

private:
    void SetFloats(float value);
    void SetRigWeight(float weight);
};

}  // namespace AirPort
