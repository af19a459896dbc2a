#pragma once
// One hand-authored puzzle: builds its floor, chairs and fans from the pools, counts the moves
// left and decides the result: every fan on its seat wins, a stop with no move left and a fan
// off its seat loses. One result per build.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Transform;
class UIText;
}  // namespace engine
class CharMovements;
class SelectiveManager;
class StadiumJamEnvironmentGet;
class StadiumJamIPoolObjects;
class StadiumJamMovementManager;
class StadiumJamPoolSystem;
class StadiumJam_TutorialSelector;

class StadiumJamSubLevel : public engine::Behaviour {
public:
    static constexpr int32_t kInfoTextId = 1321;

    engine::Ref<SelectiveManager> selectiveManager;
    engine::Ref<StadiumJamMovementManager> pathfindingManager;
    engine::Ref<StadiumJamEnvironmentGet> envGet;
    engine::Ref<StadiumJamPoolSystem> poolSystem;
    engine::Ref<StadiumJam_TutorialSelector> tutorialObject;
    engine::Ref<engine::Transform> groundParent;
    engine::Ref<engine::Transform> chairParent;
    engine::Ref<engine::Transform> spawnContainer;
    int32_t SpawnCount = 0;
    int32_t tutorialNumber = 0;
    std::vector<engine::Ref<CharMovements>> chars;
    std::vector<engine::Vector3> positions;
    std::vector<std::pair<int32_t, int32_t>> charTarget;
    std::vector<std::pair<float, float>> chiarLocation;
    std::vector<std::string> targetVisual;
    int32_t moveCount = 10;
    int32_t successMove = 1;
    std::vector<engine::Ref<StadiumJamIPoolObjects>> grounds;
    std::vector<engine::Ref<StadiumJamIPoolObjects>> chairs;
    int32_t moveCountHolder = 0;
    int32_t holderSpawnCount = 0;
    engine::Ref<engine::UIText> infoText;
    bool tutorialComplete = false;

    void Init();
    void DeInit();
    void CheckStatus();
    void SetMoveCount();
    void CreateGrounds();
    void CreateChairs();
    int32_t MoveCount() const { return moveCount; }
    SelectiveManager* SelectManager() const { return selectiveManager.Get(); }
    StadiumJamMovementManager* PathManager() const { return pathfindingManager.Get(); }
    void GetPositions();
    void GetPositions2();

    // The result of this build so far: none, won or lost.
    enum class Result { None, Won, Lost };
    Result result() const { return result_; }
    // Fans the data can spawn: SpawnCount, less when a data list is shorter.
    int32_t UsableSpawnCount() const;

private:
    static engine::Routine Delay(engine::Ref<StadiumJamSubLevel> self);
    Result result_ = Result::None;
};
