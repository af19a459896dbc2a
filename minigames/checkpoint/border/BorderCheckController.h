#pragma once
// The border check's root: the level's editor data (the stage tools, one car model per car type, the
// possible check stages), the level counter's stage, the success percentage, and the hand-off from
// a find to the stage mechanic. The car flow itself is BorderCarManager's.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/checkpoint/border/DogRotater.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Image;
}  // namespace engine

class BorderCarManager;
class BorderStage;

class BorderCheckController : public engine::Behaviour, public ILevel, public ILevelStatus {
public:
    static constexpr float kStartFieldOfView = 60.0f;
    static constexpr float kLowestSuccess = 0.1f;

    enum class ToolType : int32_t { Kanirtma = 0, Canavar = 1, Falcata = 2 };
    enum class FoundItemType : int32_t {
        Madde = 0,
        BottleWater = 1,
        Money = 2,
        Toy = 3,
        Diamond = 4,
        Mermi = 5,
        Multeci = 6,
        Sugar = 7,
        Stone = 8
    };
    enum class AracTipi : int32_t {
        Crossover = 0,
        Cargo = 1,
        Hatchback = 2,
        LuxuryCar = 3,
        Minivan = 4,
        Sedan = 5,
        Stationwagon = 6
    };
    enum class HidePoint : int32_t {
        KapiSaci = 0,
        AynaKapagi = 1,
        Lastik = 2,
        Kaput = 3,
        Camurluk = 4,
        Gogus = 5,
        Vites = 6,
        Direksiyon = 7,
        ArkaHavalandirma = 8,
        Koltuk = 9,
        Egzos = 10
    };

    struct CheckTool {
        std::string name;
        ToolType toolType = ToolType::Kanirtma;
        engine::Ref<engine::GameObject> tool;
    };
    struct BorderCar {
        std::string name;
        AracTipi aracTipi = AracTipi::Crossover;
        float stopPosZ = 0.0f;
        engine::Ref<engine::GameObject> obj;
    };
    struct FoundItem {
        FoundItemType itemType = FoundItemType::Madde;
        ToolType toolType = ToolType::Kanirtma;
        std::string sprite;
        bool isHarmful = false;
        engine::Vector3 glowOrbPosition;
        float dogStopPoint = 0.0f;
        engine::Vector3 camAngle;
        engine::Vector3 camPosition;
        float fieldOfView = 60.0f;
    };
    struct CheckStage {
        std::string name;
        AracTipi aracTipi = AracTipi::Crossover;
        HidePoint hidePoint = HidePoint::KapiSaci;
        engine::Ref<BorderStage> stage;
        FoundItem item;
        std::vector<engine::Ref<engine::Animator>> wheels;
        std::vector<DogRotater::SearchTool> searchTools;
        std::vector<AracTipi> gelenAraclar;
    };

    // Editor-set.
    engine::Vector3 camStartPoint;
    engine::Vector3 camStartRotation;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> dogParent;
    std::vector<CheckTool> checkTools;
    std::vector<BorderCar> borderCars;
    std::vector<CheckStage> checkStages;
    std::vector<engine::Ref<engine::GameObject>> tutorials;
    std::vector<bool> _resisterPatterns{true, false, true, false, false, true, true, false, false, false};
    engine::Ref<BorderCarManager> carManager;
    engine::Ref<engine::Camera> levelCamera;

    // The first live controller; never cleared.
    static BorderCheckController* instance();

    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override;
    void OnLevelRefresh() override { OnLevelInit(); }
    void OnLevelClose() override {}
    engine::Camera* GetLevelCamera() override { return levelCamera.Get(); }
    std::string LevelStatusLine() const override;

    void Awake() override;

    // The stage of this level: checkStages at BorderCheckNumber modulo its length. Asserts on an
    // empty array (the content test refuses one).
    const CheckStage& checkStage() const;
    bool SelectedResisterPattern() const;
    bool IsGameReady() const { return _isGameReady; }
    void SetIsGameReady(bool value) { _isGameReady = value; }
    float GameSuccessPercentage() const { return _gameSuccessPercentage; }
    // Values of 0 or less become the lowest success.
    // The border UI's copy follows.
    void SetGameSuccessPercentage(float value);

    const BorderCar* GetCar(AracTipi aracTipi) const;
    void SetCarReady(const CheckStage& stage);
    static void SetWheels(bool state, const CheckStage& stage);
    void SetWheels(bool state);
    void StartStage();

    static const char* AracTipiName(AracTipi type);
    // A find has handed the level to its stage mechanic.
    bool StageStarted() const { return _stageStarted; }

private:
    std::string StageStatus(const CheckStage& stage) const;
    std::string DecisionStatus() const;

    bool _isGameReady = false;
    bool _stageStarted = false;
    // The stage handed over, kept for the console once a decision has advanced the counter.
    size_t _startedStage = 0;
    float _gameSuccessPercentage = 1.0f;
};
