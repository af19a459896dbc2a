#pragma once
// The inventory data: which skin of each tab (0 officers, 1 dogs, 2 cars, 3 guns) is owned, what it
// still costs and which is equipped. The state and amount operations are plain data operations on
// DataModel and need no inventory screen; the selection and the gun dressing use this instance's
// tables (officer health, weapon records, gun models).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tween.h"
#include "minigames/chase/rescue/WeaponData.h"

class InventoryDataManager : public Singleton<InventoryDataManager> {
public:
    // One 3D gun of the rack: the material it wears now.
    struct GunModel {
        std::string material;
    };

    // Showcase objects that float up when the page opens: the objects, their rest heights, the rise
    // and each one's running tween.
    std::vector<engine::Ref<engine::Transform>> objsToLevitate;
    std::vector<float> objToYs;
    float yDifference = 0.0f;
    std::vector<engine::Tween> objTwns;

    // The rack by family, each in item order: pistols 0-2, semi-automatics 3-5, rifles 6-8, shotguns 9-11.
    std::vector<GunModel> pistolSprt, semigunSprt, akmSprt, shotgunSprt;
    std::vector<Rescue::WeaponData> weaponData;  // by gun item
    std::vector<float> policeHealths{100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320};
    std::string activeGunMat = "gun_active";
    std::string passiveGunMat = "gun_passive";
    std::vector<engine::Vector3> gunCamPositions;  // one camera position per gun item
    std::vector<bool> gun3DSelectedOutlines;  // shown flag of each gun's outline

    // Owned: one of the tab's three premium items, or marked in InventoryStates. An item outside
    // the stored rows logs and reads as not owned.
    static bool GetSkinItemState(int32_t tabIndex, int32_t itemIndex);
    // Marks the item owned or not; an item not owned before counts the tab's first-skin quest. An
    // item outside the stored rows logs and changes nothing.
    static void SetSkinItemState(int32_t tabIndex, int32_t itemIndex, bool value);
    // The unlock amount (price, videos left, level); 0 with a log line outside the rows.
    static int32_t GetSkinItemAmount(int32_t tabIndex, int32_t itemIndex);
    static void SetSkinItemAmount(int32_t tabIndex, int32_t itemIndex, int32_t value);

    // The equipped item of a tab (-1 for no tab); the officer tab refreshes the equipped health, the
    // gun tab the rack.
    int32_t GetSelectedSkin(int32_t tabIndex);
    // Equips (unless fake): writes the tab's selection, and the officer's health or the gun's weapon
    // id. Returns -1.
    int32_t SetSelectedSkin(int32_t tabIndex, int32_t itemIndex, bool isFakeSelect);
    // Element reads; outside the tables nothing (weapon) or the first health, with a log line.
    std::optional<Rescue::WeaponData> GetWeaponData(int32_t weaponIndex) const;
    float GetPoliceHealth(int32_t policeIndex) const;

    // Dress the 3D guns; -1 means no preview (materials) or the persisted selection (outline).
    void SetGunMat(int32_t gunIndex);
    void SetGunOutline(int32_t gunIndex);
    // The float-up of the showcase, from the page's second opening on.
    void OnShow();
};
