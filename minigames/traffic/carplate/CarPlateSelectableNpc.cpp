/*
 * Takes one driver figure through a level. The init step looks up its animator, rig builder and
 * parent, records the start pose and hides it; selection shows it with a talk clip and voice. An
 * arrest turns the figure, switches its rig layer off and asks the search manager for the clip to
 * play. The reset undoes both by hiding it again and restoring the rig, parent and pose.
 */
#include "minigames/traffic/carplate/CarPlateSelectableNpc.h"

#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/Rig.h"
#include "engine/anim/RigBuilder.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "minigames/traffic/carplate/CarPlateSearchManager.h"

void CarPlateSelectableNpc::OnLevelInit() {
    if (!mAnimator) mAnimator = engine::Ref<engine::Animator>(gameObject().GetComponentInChildren<engine::Animator>(true));
    // Kept from the first init on, so OnLevelReset can bring the figure back after it was attached
    // elsewhere.
    if (!mParent) mParent = engine::Ref<engine::Transform>(transform().parent());
    if (!mRig) mRig = engine::Ref<engine::RigBuilder>(gameObject().GetComponentInChildren<engine::RigBuilder>(true));
    SetRigLayer(true);
    startPosRot = MoreUtils::PositionRotationValues(transform(), true);
    _initialised = true;
    if (handCuffs) handCuffs->SetActive(false);
    gameObject().SetActive(false);
}

void CarPlateSelectableNpc::OnLevelReset() {
    SetRigLayer(true);
    gameObject().SetActive(false);
    if (handCuffs) handCuffs->SetActive(false);
    // The parent goes back before the pose, so the change of parent cannot disturb the restored
    // values.
    transform().SetParent(mParent.Get(), false);
    // Before the first init startPosRot holds only default values, which must not be written to
    // the transform.
    if (_initialised) startPosRot.ReSetTransformValues(transform(), true);
}

void CarPlateSelectableNpc::OnNPCSelected() {
    gameObject().SetActive(true);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::Talk);
    if (mAnimator) {
        mAnimator->Play("Idle");
        mAnimator->Play("A_L_Talk", 1);
    }
}

void CarPlateSelectableNpc::SetRigLayer(bool isActive) {
    if (!mRig || mRig->layers.empty()) return;
    mRig->layers[0].active = isActive;
    mRig->Build();
    SetAnimationRig();
}

void CarPlateSelectableNpc::SetAnimationRig() {
    if (!mRig || mRig->layers.empty()) return;
    // A current rig with any weight counts as set up, so the constraint is configured only for a
    // missing or zero-weight rig.
    if (currentCharRig && currentCharRig->weight() != 0.0f) return;
    currentCharRig = mRig->layers[0].rig;
    engine::Rig* rig = currentCharRig.Get();
    if (!rig) return;
    rig->SetWeight(1.0f);
    if (rig->transform().childCount() == 0) return;
    auto* aim = rig->transform().GetChild(0)->GetComponent<engine::MultiAimConstraint>();
    if (!aim) return;
    auto& data = aim->data();
    if (data.sourceObjects.Count() > 0) {
        // The first source is copied before Clear empties the list, then becomes the only target
        // at full weight.
        engine::WeightedTransform first{engine::Ref<engine::Transform>(data.sourceObjects.GetTransform(0)), 1.0f};
        data.sourceObjects.Clear();
        data.sourceObjects.Add(first);
    }
    data.offset = {15.0f, 5.0f, 0.0f};
    data.limits = {-180.0f, 180.0f};
    aim->SetWeight(1.0f);
}

void CarPlateSelectableNpc::PlayArrest() {
    transform().SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    engine::Vector3 p = transform().position();
    // Needs the turn above, since forward depends on it. With arrestPos 4 and forward.x at -1, x
    // becomes 4 - 2 = 2.
    p.x = arrestPos + 2.0f * transform().forward().x;
    transform().SetPosition(p);
    SetRigLayer(false);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::MaleNo);
    if (!searchManager) return;
    const std::string clip = searchManager->SetCapturePolice(transform());
    // An empty clip name leaves the current animation running.
    if (mAnimator && !clip.empty()) mAnimator->Play(clip);
}
