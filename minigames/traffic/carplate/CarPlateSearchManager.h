#pragma once
// The car-plate check's level root: starts its parts in order, stages the capture officer for an
// arrest, and advances the level counter when the level closes.
#include <string>
#include <vector>

#include "core/pelko/ILevelItem.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Transform;
}  // namespace engine

class CarPlateSearchManager : public engine::Behaviour, public ILevel, public ILevelStatus {
public:
    std::vector<engine::Ref<engine::GameObject>> levelItems;
    engine::Ref<engine::Animator> capturePolice;
    std::vector<std::string> animationNames;
    std::vector<engine::Vector3> animationOffsets;
    // The component of each level item that is its ILevelItem, found on the first start.
    std::vector<engine::Ref<engine::Behaviour>> iLevelItems;
    engine::Ref<engine::Camera> levelCam;

    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override;
    void OnLevelRefresh() override {}
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override { return levelCam.Get(); }

    std::string SetCapturePolice(engine::Transform& npcTransform);

    // The cars ahead, the beam and its bar, the card, and the buttons on screen.
    std::string LevelStatusLine() const override;

private:
    void EachItem(void (PelkoInterfaces::ILevelItem::*call)());
    bool _itemsFound = false;
};
