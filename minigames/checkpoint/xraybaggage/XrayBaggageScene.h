#pragma once
// The baggage-scanner scene "Level_XrayBaggage": the queue of 28 dressable passengers, the bags, the
// band with its scanner, the officer of the takedowns, and the screen with the x-ray pictures, the
// object names, the quota dots and the decision buttons.
namespace engine {
class Scene;
}

namespace XrayBaggage::XrayBaggageScene {

inline constexpr const char* kSceneName = "Level_XrayBaggage";

void Build(engine::Scene& scene);
void Register();

}  // namespace XrayBaggage::XrayBaggageScene
