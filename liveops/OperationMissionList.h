#pragma once
// The mission list of an operation: its rows, its panel and its main-menu button. The bus-escape
// and stadium lists are twins; each names its persisted values, its rows and what differs
// (BombUIManager, ShooterUIManager). T is the list's own class, Item its row class.
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "liveops/MissionNeed.h"

namespace engine {
class GameObject;
class Image;
class UIText;
}  // namespace engine

// Closes both operation lists, without a click: a mission that starts leaves none over its level.
void CloseOperationMissionLists();

template <class T, class Item>
class OperationMissionList : public Singleton<T> {
public:
    using MissionNeed = ::MissionNeed;

    // Editor-set.
    std::vector<engine::Ref<Item>> missionUIItems;  // top to bottom
    std::vector<std::string> missionBackSprites;    // by mission index modulo their count
    engine::Ref<engine::GameObject> shooterPanelObj;
    engine::Color passiveSeritColor = engine::Color::white;
    engine::Color activeSeritColor = engine::Color::white;
    engine::Ref<engine::GameObject> mainBtn;
    engine::Ref<engine::UIText> lvlTxt;
    engine::Ref<engine::Image> btnImg;
    std::string passiveSprite;
    std::string activeSprite;
    engine::Ref<engine::GameObject> lockObj;
    std::vector<engine::Ref<engine::GameObject>> unlockObjs;
    std::vector<engine::Ref<engine::Image>> iconImgs;

    std::vector<MissionNeed> _freeMissionNeeds = MissionNeed::FreeTable();
    std::vector<MissionNeed> _missionNeeds = MissionNeed::PaidTable();

    // Unlocked: CurrentLevel has reached the list's show level.
    static bool State();
    static int32_t CurrentRankIndex();
    static int32_t CurrentGoldAmount();
    static int32_t CurrentDiamondAmount();
    static int32_t CurrentMissionIndex();
    static void SetCurrentMissionIndex(int32_t value);
    // The free table while the operation is free, else the paid one.
    const std::vector<MissionNeed>& MissionNeeds() const;
    // need(k): entry k, or the last entry past the end.
    MissionNeed NeedAt(int32_t k) const { return MissionNeed::At(MissionNeeds(), k); }

    // Refreshes the main-menu button: lock, greyed icons, picture and the unlock level label.
    void ButtonCheck();
    // Opens the list while it is unlocked (the operation's open handler).
    void OpenList();
    void OnCloseBtnClick();
    void SetMissions();
    void SetActive(Item& item, int32_t index, bool isCurrent, MissionNeed need);
    void SetPassive(Item& item, int32_t index, bool isCurrent, MissionNeed need);
    void SetComplete(Item& item, int32_t index, MissionNeed need);

    void OnEnable() override;

protected:
    // The stadium list's first-time step at a refresh that finds it unlocked.
    virtual void OnUnlockedButtonCheck() {}

private:
    void FillRow(Item& item, int32_t index, MissionNeed need);
};
