/*
 * Takes a pedestrian through the stages of a patrol stop: the turn to the camera, the talk, the
 * search, and then cuffing and removal or a run. Each stage is a separate call, and they share the
 * animator, the start pose recorded by OnLevelInit, and targetLookPos, which SetToTalkPosition
 * stores for the later arrest poses. In a run, two drivers use the same path mover: first the Dash
 * coroutine, then Update, which stands aside while the coroutine is running. OnLevelReset stops
 * the dash and the tweens and restores the recorded parent and pose, so it relies on an earlier
 * OnLevelInit.
 */
#include "minigames/traffic/streetcop/NpcController.h"

#include "core/localization/Localizator.h"
#include "core/pelko/PelkoUtils.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/traffic/streetcop/CharCatherController.h"
#include "minigames/traffic/streetcop/CharController.h"
#include "minigames/traffic/streetcop/ContrabandItemController.h"
#include "minigames/traffic/streetcop/IDCartController.h"
#include "minigames/traffic/streetcop/NpcDialogController.h"
#include "minigames/traffic/streetcop/PoliceMovementRoadController.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "progression/QuestSystem.h"

namespace CopPatrol {

void NpcController::OnLevelInit() {
    gameObject().SetActive(true);
    if (auto* partner = partnerNpc.Get()) partner->SetActive(true);
    isLastNPC = false;
    currentParent = transform().parent();
    if (isVIDEO || isRemaining)
        if (auto* root = StreetCop_GameManager::Instance())
            if (auto* icon = root->GetVidIcon()) {
                icon->SetPosition(transform().position() + engine::Vector3::up * videoIconUpAmount);
                if (auto* cam = root->levelCam.Get()) {
                    // Only the horizontal direction is used, so the icon stays upright. The half
                    // turn about y then leaves its forward axis pointing away from the camera.
                    engine::Vector3 toCam = cam->transform().position() - icon->position();
                    toCam.y = 0.0f;
                    // A camera straight above or below leaves no horizontal direction to look
                    // along, so the icon keeps its rotation.
                    if (toCam.magnitude() > 1e-5f)
                        icon->SetRotation(engine::Quaternion::LookRotation(toCam) * engine::Quaternion::Euler({0.0f, 180.0f, 0.0f}));
                }
            }
    // An animator on the first child is preferred; the object's own serves when that gives none.
    if (transform().childCount() > 0) mAnimator = transform().GetChild(0)->gameObject().GetComponent<engine::Animator>();
    if (!mAnimator) mAnimator = GetComponent<engine::Animator>();
    myCollider = GetComponent<engine::Collider>();
    runRoadController = GetComponent<PoliceMovementRoadController>();
    charCatherController = GetComponent<CharCatherController>();
    if (auto* catcher = charCatherController.Get()) catcher->OnCharCatcherINIT();
    if (auto* animator = mAnimator.Get()) animator->gameObject().SetActive(true);
    if (auto* c = myCollider.Get()) c->SetEnabled(true);
    // This local pose is what both SetToIdle and OnLevelReset return him to.
    startPos = transform().localPosition();
    startRot = transform().localRotation();
    if (auto* cuffs = handCuffs.Get()) cuffs->SetActive(false);
    for (const auto& item : myContraBands)
        if (auto* i = item.Get()) i->OnLevelInit();
    if (auto* animator = mAnimator.Get()) animator->SetBool("Face_Talk", false);
    if (auto* mover = runRoadController.Get()) mover->OnLevelReset();
    SetOutline(false);
}

void NpcController::OnLevelReset() {
    // The dash and the tweens go first, as either would move him off the restored pose.
    if (coCurrentRunRoutine.IsRunning()) StopCoroutine(coCurrentRunRoutine);
    engine::Tweens::Kill(transform());
    // He may still hang on the police cart here. The pose below is local, so his own parent must
    // be back before it is set.
    transform().SetParent(currentParent.Get(), true);
    SetOutline(false);
    if (auto* c = myCollider.Get()) c->SetEnabled(true);
    if (auto* mover = runRoadController.Get()) mover->OnLevelReset();
    transform().SetLocalPosition(startPos);
    transform().SetLocalRotation(startRot);
    for (const auto& item : myContraBands)
        if (auto* i = item.Get()) i->OnLevelReset();
}

void NpcController::SetToTalkPosition(engine::Transform& camTransform) {
    // With his collider off, he cannot be picked by the officer's search trigger during the talk.
    if (auto* c = myCollider.Get()) c->SetEnabled(false);
    if (auto* held = closeObj.Get()) held->SetActive(false);
    const engine::Vector3 cam = camTransform.position();
    // The camera's x and z with his own height: for a camera at (3, 1.7, 5) and a pedestrian at
    // height 0 the target is (3, 0, 5), so he turns without tilting.
    targetLookPos = {cam.x, transform().position().y, cam.z};
    // The target is stored before this return because FaceTargetAtOnce needs it even for those who
    // do not turn for the talk.
    if (isDontTurnToFaceCop) return;
    if (auto* animator = mAnimator.Get()) animator->SetTrigger("ToTalk");
    _turnTween.Kill();
    _turnTween = engine::Tweens::LookAt(transform(), targetLookPos, 1.0f);
}

void NpcController::OnCamFocused() {
    if (auto* card = iDCartController.Get()) card->SetIDCart(myID);
    if (auto* dialogs = npcDialogController.Get()) dialogs->SetConversationData(myDialog);
}

void NpcController::CloseContraband() {
    for (const auto& item : myContraBands)
        if (auto* i = item.Get()) i->CloseObject();
}

void NpcController::SetToIdle() {
    // The pose is local, so this puts him in his starting place only while he is under the parent
    // he had at level init.
    transform().SetLocalPosition(startPos);
    transform().SetLocalRotation(startRot);
    if (auto* animator = mAnimator.Get()) {
        animator->SetBool("Face_Talk", false);
        animator->Play("Idle");
    }
}

void NpcController::OnStartTalk() {
    if (auto* animator = mAnimator.Get()) animator->SetBool("Face_Talk", true);
}

void NpcController::SetToSearch() {
    if (auto* animator = mAnimator.Get()) {
        animator->SetTrigger("ToSearch");
        animator->SetBool("Face_Talk", false);
    }
    // Their colliders are off from level init, so the items can be found only from here on.
    for (const auto& item : myContraBands)
        if (auto* i = item.Get()) i->SetContrabandActive(true);
}

void NpcController::SetPartner() {
    // The partner stays hidden until the next OnLevelInit shows it again.
    if (auto* partner = partnerNpc.Get()) partner->SetActive(false);
}

void NpcController::FaceTargetAtOnce() {
    // The arrest may come before the one-second turn has ended; a tween left alive would go on
    // rotating him after the snap below.
    _turnTween.Kill();
    engine::Vector3 to = targetLookPos - transform().position();
    to.y = 0.0f;
    // When the target lies on his own spot there is no direction to face, and he keeps his
    // rotation.
    if (to.magnitude() > 1e-5f) transform().SetRotation(engine::Quaternion::LookRotation(to));
}

void NpcController::OnHandCuffs() {
    if (isVIDEO)
        if (auto* quests = ZeltaSDK::QuestSystem::Instance()) quests->LogQuest(ZeltaSDK::QuestEnum::QuestID_12);
    if (auto* held = closeObj.Get()) held->SetActive(false);
    FaceTargetAtOnce();
    if (auto* cuffs = handCuffs.Get()) cuffs->SetActive(true);
    if (auto* animator = mAnimator.Get()) {
        animator->Play("HandCuffPose");
        animator->SetTrigger("Face_Suprised");
    }
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Kelepce);
}

void NpcController::OnRemainingArrest() {
    // The counterpart of OnHandCuffs without cuffs, sound or quest entry: he only plays a clip,
    // drops the held object and faces the stored target.
    if (auto* animator = mAnimator.Get()) animator->Play("scare");
    if (auto* held = closeObj.Get()) held->SetActive(false);
    FaceTargetAtOnce();
}

void NpcController::SendCartMoverCop() {
    // The draw is 0, 1 or 2, and only 0 sends the cart.
    const int32_t r = engine::Random::Range(0, 3);
    auto* root = StreetCop_GameManager::Instance();
    auto* cart = root ? root->cartMoverPolice.Get() : nullptr;
    if (cart) {
        cart->gameObject().SetActive(true);
        // Tweens left from an earlier ride are finished first, or they would pull the cart away
        // from the start position set below. This happens on either route, before the draw is
        // looked at.
        engine::Tweens::Complete(*cart);
    }
    if (auto* cuffs = handCuffs.Get()) cuffs->SetActive(false);
    const engine::Vector3 f = transform().forward();
    const engine::Vector3 p = transform().position();
    if (r != 0) {
        // Two cases in three: the fighter cop's takedown, the suspect playing the paired clip.
        const std::string clip = root ? root->GetFightCop(transform(), p - f) : std::string();
        // The name is empty when there is no game manager, and his current animation then goes on.
        if (auto* animator = mAnimator.Get(); animator && !clip.empty()) animator->Play(clip);
        return;
    }
    if (!cart) return;
    // With him at the origin facing +z, the cart starts at z = -20.32, reaches z = -2.32 after one
    // second and then drives through his spot to z = 18 in three more.
    cart->SetPosition(p - f * 20.32f);
    cart->LookAt(p);
    // The callbacks run seconds later, when he or the cart may be gone, so they hold references
    // and test them. The position and direction are copied, which keeps the route fixed once he
    // starts moving with the cart.
    engine::Ref<NpcController> self(this);
    engine::Ref<engine::Transform> cartRef(cart);
    engine::Tweens::Move(*cart, p - f * 2.32f, 1.0f).OnComplete([self, cartRef, p, f] {
        if (!self || !cartRef) return;
        // Parented only once the cart has reached him, so that the second move carries him along.
        self->transform().SetParent(cartRef.Get(), true);
        if (auto* cuffs = self->handCuffs.Get()) cuffs->SetActive(false);
        if (auto* animator = self->mAnimator.Get()) animator->CrossFade("T-Pose@FallToCart", 0.1f);
        engine::Tweens::Move(*cartRef, p + f * 18.0f, 3.0f).OnComplete([self] {
            // Back under his own parent after the ride, so that the cart's next trip does not take
            // him with it.
            if (self) self->transform().SetParent(self->currentParent.Get(), true);
        });
    });
}

void NpcController::SetItemIDs(int32_t crimeID_1, int32_t crimeID_2, const std::vector<TalkingCharDialogData>& datas) {
    // Only the second and third lines of the card come from ids; npcCrime_1 keeps its editor text.
    myID.npcCrime_2 = Localizator::Localize(crimeID_1, "");
    myID.npcCrime_3 = Localizator::Localize(crimeID_2, "");
    auto& exchanges = myDialog.questionAnswerDoubles;
    // Entries are paired by index and a surplus on either side is ignored: with three exchanges
    // and two data entries, the third exchange keeps its texts.
    for (size_t i = 0; i < exchanges.size() && i < datas.size(); ++i) {
        auto& options = exchanges[i].selectableDialog;
        for (size_t j = 0; j < options.size() && j < datas[i].dialogsIDs.size(); ++j)
            options[j].dialog = Localizator::Localize(datas[i].dialogsIDs[j], "");
        // An answerID of -1 stands for no line from the NPC; GetDialogIds writes the same value
        // for an empty answer, so the two methods agree.
        exchanges[i].answer = datas[i].answerID == -1 ? std::string() : Localizator::Localize(datas[i].answerID, "");
    }
}

std::vector<int32_t> NpcController::GetCrimeIDS() const {
    // The ids are not stored but looked up from the texts. The order matches SetItemIDs: the id of
    // npcCrime_2 first, then that of npcCrime_3.
    return {Localizator::GetKeyByValue(myID.npcCrime_2), Localizator::GetKeyByValue(myID.npcCrime_3)};
}

std::vector<TalkingCharDialogData> NpcController::GetDialogIds() const {
    std::vector<TalkingCharDialogData> out;
    for (const auto& exchange : myDialog.questionAnswerDoubles) {
        TalkingCharDialogData data;
        for (const auto& option : exchange.selectableDialog) data.dialogsIDs.push_back(Localizator::GetKeyByValue(option.dialog));
        data.answerID = exchange.answer.empty() ? -1 : Localizator::GetKeyByValue(exchange.answer);
        out.push_back(data);
    }
    return out;
}

// ---- the chase ----

void NpcController::SetToRunStart() {
    // The path is set before the dash, whose steps call MoveOnPath.
    if (auto* mover = runRoadController.Get()) mover->SetRunPath();
    SetOutline(false);
    if (auto* animator = mAnimator.Get()) animator->SetBool("Face_Talk", false);
    if (auto* catcher = charCatherController.Get()) catcher->OnCharCatcherStart();
    if (auto* animator = mAnimator.Get()) animator->SetFloat("RunSpeed", 1.0f);
    if (auto* mover = runRoadController.Get()) mover->isActive = true;
    // A repeated start replaces the running dash, so that two of them never move him in the same
    // frame.
    if (coCurrentRunRoutine.IsRunning()) StopCoroutine(coCurrentRunRoutine);
    coCurrentRunRoutine = StartCoroutine(Dash(engine::Ref<NpcController>(this)));
}

engine::Routine NpcController::Dash(engine::Ref<NpcController> self) {
    // Speed falls evenly from 10 to 0 over 0.75 seconds: at 0.375 seconds a is 0.5, which gives a
    // speed of 5 and a RunSpeed of 0.5. The routine is static and holds a reference, so after each
    // wait it can tell whether the NPC still exists.
    float elapsed = 0.0f;
    while (self && elapsed < kDashTime) {
        const float a = 1.0f - elapsed / kDashTime;
        if (auto* mover = self->runRoadController.Get()) {
            mover->currentSpeed = kDashSpeed * a;
            mover->MoveOnPath();
        }
        if (auto* animator = self->mAnimator.Get()) animator->SetFloat("RunSpeed", a);
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (!self) co_return;
    if (auto* animator = self->mAnimator.Get()) animator->SetFloat("RunSpeed", 0.0f);
    // Without this, Update would take over the moment the routine ends; he stands still until
    // SetToRun activates the mover again.
    if (auto* mover = self->runRoadController.Get()) mover->isActive = false;
}

void NpcController::SetToRun() {
    SetOutline(false);
    if (auto* animator = mAnimator.Get()) animator->SetBool("Face_Talk", false);
    if (auto* catcher = charCatherController.Get()) catcher->OnCharCatcherStart();
    if (auto* animator = mAnimator.Get()) animator->SetFloat("RunSpeed", 1.0f);
    if (auto* mover = runRoadController.Get()) {
        // This speed serves the first move in Update, after which his distance from the officer
        // sets it. Unlike SetToRunStart, this method does not set a path.
        mover->currentSpeed = kDashSpeed;
        mover->isActive = true;
    }
    if (auto* c = myCollider.Get()) c->SetEnabled(true);
}

void NpcController::Update() {
    auto* mover = runRoadController.Get();
    // The dash moves him itself; afterwards, in the chase, his speed follows his lead on the officer.
    if (!mover || !mover->isActive || coCurrentRunRoutine.IsRunning()) return;
    mover->MoveOnPath();
    if (auto* officer = CharController::Instance()) {
        const float distance = engine::Vector3::Distance(transform().position(), officer->transform().position());
        // With the default limits a distance of 2 gives speed 8 and a distance of 8 gives 12, so
        // halfway, at 5, it is 10. The move above is already done, so the new speed counts from
        // the next frame.
        mover->currentSpeed = MoreUtils::PelkoUtils::Remap(distance, distanceMin, distanceMax, speedMin, speedMax, true);
    }
}

void NpcController::OnJumpCatched() {
    if (auto* catcher = charCatherController.Get()) catcher->SetJump();
    // An inactive mover makes Update return early, which leaves his movement to the catcher's
    // jump.
    if (auto* mover = runRoadController.Get()) mover->isActive = false;
}

void NpcController::OnJumpEscaped() {
    // Path following has to end first, or Update would keep moving him against the tween below.
    if (auto* mover = runRoadController.Get()) mover->isActive = false;
    // The leap covers 8 units in 2.5 seconds, along the direction he faces at this moment.
    engine::Tweens::Move(transform(), transform().position() + transform().forward() * 8.0f, 2.5f);
    if (auto* root = StreetCop_GameManager::Instance())
        if (auto* cam = root->levelCam.Get()) {
            engine::Ref<engine::Camera> camRef(cam);
            // The view widens from its current angle to 90 over 0.6 seconds; the 60 is used only
            // if the camera is gone when the tween asks for its start value.
            engine::Tweens::To([camRef] { return camRef ? camRef->fieldOfView() : 60.0f; },
                               [camRef](float v) {
                                   if (camRef) camRef->SetFieldOfView(v);
                               },
                               90.0f, 0.6f);
        }
}

}  // namespace CopPatrol
