#pragma once
// The border check's in-level panel. For now what the suspect fight needs: the tool buttons that
// arm the fight kit and the end of a won fight; the border check itself comes with its level.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/shared/fightkit/PricedToolPurchase.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class BatonManager;
class MoneyRVChanger;
class PepperGasManager;
class TazerManager;

class BorderUI : public engine::Behaviour {
public:
    static constexpr float kSuccessDelay = 4.0f;

    // Editor-set.
    std::vector<engine::Ref<engine::GameObject>> suspectButtons;
    engine::Ref<engine::GameObject> surrenderObject;
    engine::Ref<BatonManager> batonManager;
    engine::Ref<TazerManager> tazerManager;
    engine::Ref<PepperGasManager> pepperGasManager;
    engine::Ref<MoneyRVChanger> tazerChanger, pepperChanger;
    engine::Ref<engine::GameObject> tazerVideoObject, pepperVideoObject;
    // The suspect the tools are used on, and the score the check reports; the check controller
    // sets both once it exists.
    engine::Ref<engine::Animator> selectedSuspect;
    float successPercentage = 1.0f;

    void OnArrestFinish();
    void OnBatonClick();
    void OnTazerGunClick();
    void OnPepperGasClick();

private:
    void HideSuspectButtons();
    PricedToolPurchase _purchase;
};
