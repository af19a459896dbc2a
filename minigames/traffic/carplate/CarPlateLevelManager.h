/*
 * Fronts the list of variant controllers so that callers need not know which one is in play.
 * OnLevelInit selects it, and the other calls act on that selection.
 */
#pragma once
// Picks the car-plate level variant from the level counter and answers for it.
#include <cstdint>
#include <vector>

#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/traffic/carplate/CarPlaceCharData.h"

namespace engine {
class Transform;
}
class CarPlateLevelController;

class CarPlateLevelManager : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static CarPlateLevelManager* Instance();

    // Order matters: the level counter, modulo the list size, is the index into it.
    std::vector<engine::Ref<CarPlateLevelController>> carPlateLevelControllers;
    int32_t currentLevel = 0;

    void OnDestroy() override;
    void OnLevelInit() override;
    void OnLevelReset() override {}

    CarPlaceCharData GetLevelChar() const;
    engine::Transform* GetLevelNPC() const;
    void SetLevelSuccessAmount(float amount);
    void OnCharPass();
    bool IsLevelEnd() const;
    float GetLevelSuccess() const;
    // Null when the index is out of range or the entry is empty, so check it.
    CarPlateLevelController* Current() const;

private:
    static inline engine::Ref<CarPlateLevelManager> instance_;
};
