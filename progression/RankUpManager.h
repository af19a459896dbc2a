#pragma once
// The rank-up ceremony the main page's request queue shows after a rank's gifts: the station set,
// the selected officer posed before the ceremony camera, the new rank's insignia flying onto the
// officer's right side, confetti, and a reward button offering 1000 gold.
#include <functional>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UIText.h"
#include "progression/Rank3DHelper.h"
#include "progression/RankModel.h"

class RankManager;

class RankUpManager : public Singleton<RankUpManager> {
public:
    float waitStartRot = 0.5f;  // from the start to the insignia flight
    float rankMoveTime = 0.6f;  // the flight
    float waitEnd = 3.0f;       // not read
    engine::Ref<engine::GameObject> policeStation;
    std::vector<engine::Ref<engine::GameObject>> stationCloseObjects;
    engine::Ref<RankManager> rankManager;
    engine::Ref<engine::UIText> rankName;
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> rewardButton;
    engine::Ref<engine::GameObject> cam;
    std::vector<engine::Ref<engine::GameObject>> shadows;
    engine::Ref<engine::GameObject> policeRef;
    engine::Ref<engine::Animator> levelUpAnim;
    engine::Ref<engine::ParticleSystem> armParticle;
    std::vector<engine::Ref<engine::GameObject>> closeObjects;
    std::vector<engine::Ref<engine::Animator>> polices;  // by SelectedCharacter
    std::vector<RankModel> rankModels;                   // by rank
    std::vector<engine::Ref<Rank3DHelper>> rankTarget;   // by SelectedCharacter
    std::vector<engine::Ref<engine::ParticleSystem>> confetties;
    engine::Ease easeType = engine::Ease::OutQuad;
    engine::Ref<engine::GameObject> bombUI, swatUI;
    engine::Ref<engine::UIText> rewardText, continueText;

    bool inRankUp = false;    // a ceremony is on screen
    bool isRankUped = false;  // a ceremony has started since launch
    engine::Vector3 policeTargetPos{0.0f, 2.0f, -7.0f};
    engine::Vector3 policeTargetRot{0.0f, 135.0f, 0.0f};
    engine::Vector3 policeOldPos{0.19f, 0.042f, -0.75f};
    engine::Vector3 policeOldRot{0.0f, 195.0f, 0.0f};

    void Start() override;
    void OnDestroy() override;

    // Builds `polices` and `rankTarget`. The posed officers are hundreds of objects that only a
    // ceremony shows, so the main scene waits for the first one to build them.
    std::function<void(RankUpManager&)> buildOfficers;
    void EnsureOfficers();

    // The queue's turn: (re)starts the ceremony.
    void RankUp();
    // Ends a ceremony without a reward; every level load calls it, also when none runs.
    void StopRankup();
    void OnContinueButtonClicked();
    void OnGetRewardButtonClicked();
    // A tutorial cut-out over the ceremony is closed.
    void CheckFocuser();

private:
    static engine::Routine RankUpRoutine(engine::Ref<RankUpManager> self);
    void OnRankUpStart();
    void OnRankUpLanded(int32_t rank);
    // The continue steps, shared by both buttons.
    void EndCeremony();
    // One owed ceremony fewer in the save.
    static void SettleOwed();
    void StartInsigniaFlight(int32_t sel, int32_t rank);
    void OnOpenPlayRankUpClose();
    void ResetSet(bool showCloseObjects, bool resetModels);
    void PoliceAnimator(int32_t sel, const char* trigger);

public:
    // The arm bursts played since launch, one per landed insignia or insignia part.
    int32_t armBursts = 0;

private:
    engine::Coroutine routine_;
    engine::Ref<engine::Transform> landingTarget_;
    bool operationsHidden_ = false;
    bool bombWasShown_ = false, swatWasShown_ = false;  // where the insignia lands
};
