#pragma once
// The level race: its manager and countdown, the starter panel, the race panel with five bars and
// its claim and fail panels, the gold fly-in; wired to the main page's RaceButton (with its
// exclamation badge and time left).
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class MainPageManager;

namespace MainSceneNew {

// `page` is the main page holding RaceButton and the gold counter.
void BuildRace(engine::Scene& scene, engine::GameObject& page, MainPageManager& mainPage);

}  // namespace MainSceneNew
