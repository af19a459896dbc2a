#pragma once
// The tribune mission list of the main menu: its button's lock, which the remote configuration
// refreshes, and the panel's short window of missions: the last one won, the current one with its
// play button, the coming ones locked.
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UIText.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class TribuneMissionUIItem;

class TribuneUIManager : public Singleton<TribuneUIManager> {
public:
    static constexpr int32_t kMissionTextId = 941;

    // Editor-set.
    std::vector<engine::Ref<TribuneMissionUIItem>> missionUIItems;  // in display order
    std::vector<std::string> missionBackSprites;                      // by mission number
    engine::Ref<engine::GameObject> tribunePanelObj;
    engine::Color passiveSeritColor = engine::Color::white;
    engine::Color activeSeritColor = engine::Color::white;
    engine::Ref<engine::GameObject> mainBtn;
    engine::Ref<engine::UIText> lvlTxt;       // the unlock level on the button
    engine::Ref<engine::Image> btnImg;
    std::string passiveSprite;
    std::string activeSprite;
    engine::Ref<engine::GameObject> lockObj;  // the lock badge
    std::vector<engine::Ref<engine::GameObject>> unlockObjs;
    std::vector<engine::Ref<engine::Image>> iconImgs;

    // Unlocked: CurrentLevel >= TribuneMissionShowLevelIndex.
    bool State() const;
    static int32_t CurrentMissionIndex();
    static void SetCurrentMissionIndex(int32_t value);
    // The lock badge, the greyed icons and the face while locked, and "Lvl. " with the unlock level
    // as the player counts it.
    void ButtonCheck();
    void OnTribuneBtnClick();
    void OnCloseBtnClick();
    void SetMissions();
    void SetComplete(TribuneMissionUIItem& item, int32_t index);
    void SetActive(TribuneMissionUIItem& item, int32_t index);
    void SetLocked(TribuneMissionUIItem& item, int32_t index);
    void ApplyBackSprite(TribuneMissionUIItem& item, int32_t index);

    void OnEnable() override;
};
