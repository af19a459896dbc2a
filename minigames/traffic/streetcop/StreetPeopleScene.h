#pragma once
// The street patrol's level scene, built from the shipped layouts: the street with its roads and
// NPCs, the officer with his dog, the camera with the lock-on trigger, the chase road with its
// obstacles, the fight kit and the level's canvas.
namespace StreetPeopleScene {

inline constexpr const char* kSceneName = "Level_StreetPeople";

// Registers the scene's builder. Safe to call again.
void Register();

}  // namespace StreetPeopleScene
