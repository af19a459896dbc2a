#pragma once
// The item unlocker with its reward and unlock popups on a canvas of its own (it outlives the main
// scene), and the shipped game items.
namespace engine {
class Scene;
}  // namespace engine

namespace MainSceneNew {

void BuildItemUnlocker(engine::Scene& scene);

}  // namespace MainSceneNew
