#pragma once
// What a checkpoint's in-level panel does for the suspect fight: the tool buttons hide the suspect
// buttons and arm the fight kit on the selected suspect; the taser and the pepper spray are priced,
// each checkpoint paying from its own gold contexts.
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/VideoButtonState.h"
#include "minigames/shared/fightkit/PricedToolPurchase.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class BatonManager;
class MoneyRVChanger;
class PepperGasManager;
class TazerManager;

class CheckpointToolsUI : public engine::Behaviour {
public:
    // Editor-set.
    std::vector<engine::Ref<engine::GameObject>> suspectButtons;
    engine::Ref<engine::GameObject> surrenderObject;
    engine::Ref<BatonManager> batonManager;
    engine::Ref<TazerManager> tazerManager;
    engine::Ref<PepperGasManager> pepperGasManager;
    engine::Ref<MoneyRVChanger> tazerChanger, pepperChanger;
    engine::Ref<engine::GameObject> tazerVideoObject, pepperVideoObject;
    // The level locks the tool buttons' views stored; a tool free today leaves its lock unset, so a
    // press never refuses a tool whose button shows it free.
    std::optional<VideoButtonState> tazerVidState, pepperVidState;
    // The suspect the tools are used on; the level's controller sets it once it exists.
    engine::Ref<engine::Animator> selectedSuspect;

    void OnBatonClick();
    void OnTazerGunClick();
    void OnPepperGasClick();

protected:
    CheckpointToolsUI(std::string tazerGoldContext, std::string pepperGoldContext);

private:
    void HideSuspectButtons();
    template <class Tool>
    void UseTool(const engine::Ref<Tool>& tool);
    // Shows the tool's video offer and runs the purchase; `use` arms the tool once it is paid for.
    void Buy(const PricedToolPurchase::Tool& tool, const engine::Ref<engine::GameObject>& videoObject,
             void (*use)(CheckpointToolsUI&));

    std::string _tazerGoldContext, _pepperGoldContext;
    PricedToolPurchase _purchase;
};
