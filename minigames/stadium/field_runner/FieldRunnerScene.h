#pragma once
// The field-invader scene "Level_Field_Runner" (level type 13): the pitch with its runner paths and
// runner figures, an officer figure per selectable character, standing figures, the chase and catch
// cameras, the countdown, the tutorial and the on-screen joystick.
#include <vector>

#include "minigames/stadium/field_runner/CrBotData.h"

namespace engine {
class Scene;
}

namespace FieldRunnerScene {

inline constexpr const char* kSceneName = "Level_Field_Runner";
inline constexpr int kOfficers = 12;
inline constexpr float kTimerSeconds = 30.0f;

// The runner records, played in turn by the persisted counter.
const std::vector<CrBotData>& Records();

void Build(engine::Scene& scene);
void Register();

}  // namespace FieldRunnerScene
