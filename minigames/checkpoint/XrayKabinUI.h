#pragma once
// The x-ray body cabin's in-level panel. For now what the suspect fight needs: the tool buttons
// that arm the fight kit and the end of a won fight; the cabin itself comes with its level.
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

class XrayKabinUI : public engine::Behaviour {
public:
    // Editor-set.
    std::vector<engine::Ref<engine::GameObject>> suspectButtons;
    engine::Ref<engine::GameObject> surrenderObject;
    engine::Ref<BatonManager> batonManager;
    engine::Ref<TazerManager> tazerManager;
    engine::Ref<PepperGasManager> pepperGasManager;
    engine::Ref<MoneyRVChanger> tazerChanger, pepperChanger;
    engine::Ref<engine::GameObject> tazerVideoObject, pepperVideoObject;
    // The passenger the tools are used on; the cabin controller sets it once it exists.
    engine::Ref<engine::Animator> selectedSuspect;

    void OnArrestFinish();
    void OnBatonClick();
    void OnTazerGunClick();
    void OnPepperGasClick();

private:
    void HideSuspectButtons();
    PricedToolPurchase _purchase;
};
