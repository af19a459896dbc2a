#pragma once
// The first-person arms' animation: the base controller and one override per weapon carrying its
// "Reload" clip, whose end calls OnReloadCompleted.
#include <memory>

#include "minigames/chase/rescue/WeaponData.h"

namespace engine {
class AnimatorController;
class RuntimeAnimatorController;
}  // namespace engine

namespace RescueArms {

inline constexpr const char* kReloadEvent = "OnReloadCompleted";

// Seconds of the reload and of the single-shot fire clip of a weapon at speed 1.
float ReloadClipLength(const Rescue::WeaponData& weapon);
float FireClipLength(const Rescue::WeaponData& weapon);

std::shared_ptr<engine::AnimatorController> ArmsController();
std::shared_ptr<engine::RuntimeAnimatorController> WeaponOverride(const std::shared_ptr<engine::AnimatorController>& arms,
                                                                  const Rescue::WeaponData& weapon);

}  // namespace RescueArms
