#pragma once
// The developer panels of the main scene (developer builds only): both panels and their invisible
// buttons on a canvas above every other one.
namespace engine {
class Scene;
}  // namespace engine

namespace MainSceneNew {

inline constexpr const char* kDeveloperCanvasName = "DeveloperCanvas";
// Above the transition cover (100), so the invisible buttons take taps on every screen.
inline constexpr int kDeveloperCanvasOrder = 200;

void BuildDeveloperPanels(engine::Scene& scene);

}  // namespace MainSceneNew
