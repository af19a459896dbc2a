#pragma once
// What the chase levels share: the reset protocol over their resettable parts, placing a vehicle on
// its road by distance, the pursuers' wake-up, slow motion with the physics step following, the
// radio-cheer windows, the tutorial's hiding, and the result routine that ends every chase in the
// game's success or fail panel exactly once per play.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/tolvi/ETransform.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "flow/result/FailNewsTitle.h"

namespace engine {
class Component;
class GameObject;
class PathCreator;
class Transform;
}  // namespace engine
namespace TolviHelper {
class IResetable;
}

namespace ChaseLevel {

// Every resettable part under a chase root, collected once (inactive objects included, in hierarchy
// order) and kept; parts added later are not reset. A part destroyed meanwhile is skipped.
class Resetables {
public:
    bool collected() const { return collected_; }
    void Collect(engine::GameObject& root);
    void ResetEach() const;
    size_t size() const { return parts_.size(); }

private:
    bool collected_ = false;
    std::vector<engine::Ref<engine::Component>> parts_;
};

// The first accepted end of a play; later ones are ignored until the next reset, the first of them
// with a log line (a gun that keeps hitting a beaten car must not flood the log).
// A chase's own state returns to its playing value while its panel routine runs, so the state
// alone cannot keep a second result out.
class ResultLatch {
public:
    bool ended() const { return ended_; }
    // True for the first end since the last Clear.
    bool Accept(std::string_view what, const engine::Object* context);
    void Clear() { ended_ = refusalLogged_ = false; }

private:
    bool ended_ = false;
    bool refusalLogged_ = false;
};

// Puts a vehicle at the road's point at `distance` turned to the road's rotation there; past either
// end it stays at that end (the end rule Stop).
void PlaceOnPath(engine::Transform& vehicle, engine::PathCreator& road, float distance);

// A pursuer starts once its fleeing car has passed `startDistance` + 10 units of its road.
inline constexpr float kPursuerWakeDistance = 10.0f;
bool PursuerWakes(bool isCop, bool canMove, float fleeingDistance, float startDistance = 0.0f);

// Each transform of `trs` back to the local position and rotation recorded at the same index.
void RestorePoses(const std::vector<engine::Ref<engine::Transform>>& trs,
                  const std::vector<TolviHelper::ETransform>& transforms);

// Sets the time scale with the physics step following it: step = start step x scale.
void SetTimeScale(float scale, float startFixedDelta);

// A figure for a status line with `decimals` places: one that rounds to zero shows as 0, never -0.
float Tidy(float value, int decimals);

// A radio cheer is due while value mod `modulo` lies strictly between `low` and `high`.
bool InCheerWindow(float value, float modulo, float low, float high);

// The tutorial overlay hides 3 s (scaled) after the first touch since the last reset; a touch while
// the timer runs does not restart it.
inline constexpr float kTutorialHideSeconds = 3.0f;
void StartCloseTutorial(engine::Behaviour& owner, bool& tutorialCorStarted, engine::Ref<engine::GameObject> tutorial);

// How a chase's result routine reports (one row per chase).
struct PanelRule {
    bool stopSiren = true;
    float wait = 0.2f;            // before the report, scaled time
    FailNewsTitle failTitle = FailNewsTitle::Tank;
    bool levelZeroBecomesOne = false;  // a fail at CurrentLevel 0 leaves it at 1
    float afterWin = 1.0f;        // before the state returns, after a win's report
    float afterFail = 0.0f;       // the same after a fail's
};
enum class Chase : int32_t { Tank, CarRush, Motorcycle, Helicopter };
const PanelRule& PanelRuleFor(Chase chase);

// The result routine: the siren stops, the rule's wait, then the success panel (`success`, shown
// after 1 s) or the fail headline and panel; after the rule's second wait `restore` runs (the
// state back to its playing value) and the time scale returns to 1 with the start step. Nothing
// after the first wait runs once the owner is gone.
engine::Routine ShowPanel(engine::Ref<engine::Behaviour> owner, PanelRule rule, bool isWin, float success,
                          float startFixedDelta, std::function<void()> restore);

}  // namespace ChaseLevel
