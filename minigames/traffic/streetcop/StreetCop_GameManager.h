#pragma once
// The street patrol's level root (also the car-ticket variant's, by isCarTicket): picks the layout
// and road of this play, starts the level's items, moves the tutorial arrow, and holds the common
// tails of the decisions, the fighter cop's takedown and the start of the foot chase. The level
// never fails on its own: every end it makes is a success panel.
#include <cstdint>
#include <string>
#include <vector>

#include "core/sound/WhichSound.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"

namespace engine {
class Animator;
class Camera;
class PathCreator;
class Slider;
class SpriteRenderer;
class Transform;
}  // namespace engine
class RandomizedRunRoadManager;

namespace CopPatrol {
class CharController;
class IDCartController;
class PoliceMovementRoadController;
class StreetCop_LevelManager;
class StreetCop_UIManager;
}  // namespace CopPatrol

class StreetCop_GameManager : public engine::Behaviour, public ILevel, public ILevelStatus {
public:
    static inline const engine::Vector3 kParking{0.0f, -5.0f, 0.0f};
    static inline const engine::Vector3 kCartParking{0.0f, -15.0f, 0.0f};
    static constexpr float kFighterVisibleTime = 5.25f;

    static StreetCop_GameManager* Instance() { return instance_.Get(); }

    // Editor-set.
    std::vector<engine::Ref<CopPatrol::StreetCop_LevelManager>> streetCop_LevelManagers;
    engine::Ref<RandomizedRunRoadManager> randomizedRunRoadManager;
    engine::Ref<engine::Transform> randomizedDodgeRoadHolder;
    engine::Ref<engine::Animator> fightherCop;
    engine::Ref<engine::Transform> policeCharReferanceObject;
    std::vector<std::string> animationNames;
    std::vector<engine::Vector3> animationOffsets;
    engine::Ref<CopPatrol::StreetCop_UIManager> streetCop_UIManager;
    engine::Ref<CopPatrol::IDCartController> iDCartController;
    engine::Ref<CopPatrol::CharController> charControllerRef;
    engine::Ref<CopPatrol::PoliceMovementRoadController> playerRoadMovementController;
    engine::Ref<engine::Camera> levelCam;
    engine::Ref<engine::Transform> cartMoverPolice;
    engine::Ref<engine::Transform> camTransformCarTicket;
    engine::Ref<engine::Transform> tutorialArrowHolder;
    float yPos = 2.6f;
    std::vector<engine::Ref<engine::PathCreator>> walkRoads, runRoads;
    engine::Ref<engine::PathCreator> startLevelWalk, startLevelRun;
    engine::Ref<engine::Transform> vidIcon;
    engine::Ref<engine::SpriteRenderer> videoIconRenderer;
    std::string videoSprite = "rewarded_video", ticketSprite = "skip_ticket";
    engine::Ref<engine::Slider> sliderP;
    bool isCarTicket = false;

    // Run time.
    int32_t currentLevel = 0;
    int32_t randomChase = 0;
    int32_t tutorialID = 0;
    ZeltaSDK::WhichSound loopSound = ZeltaSDK::WhichSound::Chase1;
    bool loopSoundPlaying = false;

    // ILevel.
    engine::GameObject* levelObj() const override;
    void OnLevelInit() override;
    void OnLevelRefresh() override {}
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override;

    // The suspect runs and the level goes on with a chase on foot.
    void OnLevelContinue();
    void OnLetGoPressed();
    void OnGiveTicketPressed();
    void OnAcceptMoneyPressed();
    void SendTutorialArrowToNext();
    std::string GetFightCop(engine::Transform& npcTransform, engine::Vector3 pos);
    CopPatrol::StreetCop_LevelManager* GetCurrentLevelManager() const;
    engine::Transform* GetCurrentLevelManagerTransform() const;
    engine::Transform* GetVidIcon() const { return vidIcon.Get(); }
    void StopLoopSound();

    // The layout of this play: the variant's counter modulo the layouts; the road of a layout.
    static int32_t LayoutIndex(int32_t counter, int32_t layoutCount);
    static int32_t RoadIndex(int32_t roadID, int32_t currentLevel, int32_t walkRoadCount);

    // What the player sees of the level as one line for the game host's screen (the officer's
    // state, the NPC in reach and the bar filling, the search, the chase); empty with no level.
    static std::string StateLine();
    std::string LevelStatusLine() const override { return StateLine(); }

    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<StreetCop_GameManager> instance_;
    void InitLayout();
    void ResetLayout();
    void AfterDecision(bool ticket);
};
