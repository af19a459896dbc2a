/*
 * Runs the level from its root: opening turns the fog on, parks the officer and starts the parts,
 * while closing turns the fog off, raises the level counter by one and resets the same parts. The
 * parts are looked up on the first opening and kept, so later changes to levelItems have no
 * effect. SetCapturePolice stages an arrest and returns the name of the clip it started, or an
 * empty string if it cannot.
 */
#include "minigames/traffic/carplate/CarPlateSearchManager.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/RenderSettings.h"
#include "persistence/DataModel.h"

void CarPlateSearchManager::OnLevelInit() {
    engine::RenderSettings::SetFog(true);
    if (capturePolice) capturePolice->transform().SetPosition({0.0f, -15.0f, 0.0f});
    if (!_itemsFound) {
        _itemsFound = true;
        iLevelItems.clear();
        for (auto& item : levelItems) {
            PelkoInterfaces::ILevelItem* found = item ? item->GetComponent<PelkoInterfaces::ILevelItem>() : nullptr;
            if (!found) engine::Debug::LogError("[CarPlate] a level item has no ILevelItem", this);
            // A failed lookup leaves an empty entry, which EachItem skips.
            iLevelItems.emplace_back(dynamic_cast<engine::Behaviour*>(found));
        }
    }
    EachItem(&PelkoInterfaces::ILevelItem::OnLevelInit);
}

void CarPlateSearchManager::EachItem(void (PelkoInterfaces::ILevelItem::*call)()) {
    for (auto& item : iLevelItems)
        if (auto* levelItem = dynamic_cast<PelkoInterfaces::ILevelItem*>(item.Get())) (levelItem->*call)();
}

void CarPlateSearchManager::OnLevelClose() {
    engine::RenderSettings::SetFog(false);
    ZeltaSDK::DataModel::CarPlateSearchLevelData().SetValue(ZeltaSDK::DataModel::CarPlateSearchLevelData().Value() + 1);
    EachItem(&PelkoInterfaces::ILevelItem::OnLevelReset);
}

std::string CarPlateSearchManager::SetCapturePolice(engine::Transform& npcTransform) {
    const size_t count = std::min(animationNames.size(), animationOffsets.size());
    if (count == 0 || !capturePolice) {
        engine::Debug::LogError("[CarPlate] no capture officer clips", this);
        return "";
    }
    const size_t a = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(count)));
    engine::Transform& officer = capturePolice->transform();
    // Standing one unit behind the driver makes LookAt face the officer the way the driver faces.
    // The move below keeps that rotation; its offset is added along world axes and does not turn
    // with the driver.
    officer.SetPosition(npcTransform.position() - npcTransform.forward());
    officer.LookAt(npcTransform);
    officer.SetPosition(npcTransform.position() + animationOffsets[a]);
    capturePolice->Play(animationNames[a]);
    return animationNames[a];
}
