#pragma once
// The upgrade shop: car, officer and dog, each one level up per gold payment. An item's level is the
// equipped index of its inventory row, so an upgrade equips the row's next item without owning it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

class UpgradeManager : public engine::Behaviour {
public:
    enum class UpgradeItemType : int32_t { Car = 0, Policeman = 1, Dog = 2 };

    struct UpgradeLevel {
        int32_t price = 0;  // gold to reach this level
        bool obj = false;   // this level's object shows
    };

    struct UpgradeItem {
        UpgradeItemType itemType = UpgradeItemType::Car;
        std::string buttonImg;      // the price button's colour
        bool buttonShown = false;   // the price button
        std::string artiButtonImg;  // the plus button's colour
        bool artiShown = false;     // the plus button
        std::string buttonTxt;
        engine::Vector3 objToStick{};
        engine::Vector3 buttonScreenPos{};  // where both buttons sit on screen
        std::vector<UpgradeLevel> upgradeLevels;
        int32_t currentPrice = 0;
        bool canClickToButton = true;
        bool effectShown = false;
        int32_t effectPlays = 0;
    };

    struct LevelInfo {
        UpgradeLevel* current = nullptr;
        int32_t level = 0;
        bool canUpgrade = false;
        UpgradeLevel* next = nullptr;
    };

    static UpgradeManager* instance;

    std::vector<UpgradeItem> upgradeItems;
    bool artiCancelBackground = false;
    std::string buttonPassiveColor = "passive", buttonActiveColor = "active", buttonArtiActiveColor = "arti_active";
    int32_t activeUpgrade = -1;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override { SetUpgradePos(0); }
    void Update() override;

    // A level index outside the item's list counts as its last level, with an error log.
    LevelInfo GetLevel(UpgradeItem& item);
    void SetUpgradePos(int32_t effectAc);
    void SetSelectedLevel(UpgradeItemType itemType, int32_t amount);
    void OnArtiButtonClick(int32_t index);
    void OnUpgradeButtonClick(int32_t index);
    void OnUpradeCancelButtonClick();
    void CloseUpgradeButton();
};
