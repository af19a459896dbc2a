#pragma once
// The bomb level's root: picks the record to play, has it built and the attempt prepared.
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "core/tolvi/IResetable.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"
#include "minigames/stadium/bomb_defuse/RopeData.h"

namespace engine {
class Camera;
class GameObject;
}

namespace BombDefuseLevel {

class RopeGameManager;
class RopeLevelEditor;

class RopeLevelManager : public Singleton<RopeLevelManager>, public ILevel, public ILevelStatus {
public:
    // Test mode: the level loads itself at the start and the countdown never runs.
    bool isTest = false;
    // Authoring mode: the untangled test never runs, so a layout can be posed by hand.
    bool isLevelCreate = false;
    std::vector<RopeData> levels;
    engine::Ref<RopeLevelEditor> editor;
    engine::Ref<RopeGameManager> gameManager;
    engine::Ref<engine::Camera> gameCamera;
    std::vector<TolviHelper::IResetable*> resetables;  // gathered from the root, inactive ones too
    engine::Ref<engine::GameObject> rankupPanel;
    std::vector<engine::GameObject*> levelHolderPrefabs;
    int fakeLevelValue = 0;

    engine::GameObject* levelObj() const override;
    void OnLevelInit() override { LoadLevel(); }
    void OnLevelRefresh() override {}
    void OnLevelClose() override {}
    engine::Camera* GetLevelCamera() override { return gameCamera.Get(); }

    void Start() override;
    // False when there is no record to play: nothing starts.
    bool LoadLevel();
    void CloseRopes();
    // The state, the countdown, the keypad and each rope with where a finger finds its plug.
    std::string LevelStatusLine() const override;

private:
    void CollectResetables();
};

}  // namespace BombDefuseLevel
