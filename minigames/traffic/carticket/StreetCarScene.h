#pragma once
// The car-ticket street's level scene: the street patrol's rig (officer, camera, canvas) with the
// car-ticket switch on, the parked-car layouts, the car ID card, the ticket slip, the money panel
// and the tow truck.
namespace StreetCarScene {

inline constexpr const char* kSceneName = "Level_StreetCar";

// Registers the scene's builder. Safe to call again.
void Register();

}  // namespace StreetCarScene
