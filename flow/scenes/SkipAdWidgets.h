#pragma once
// The skip-ad marks of a scene's rewarded-video buttons, for the main scene and the level scenes.
#include <vector>

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class SkipAdSceneHolder;

namespace MainSceneNew::Widgets {

// The keeper of a scene's rewarded-video marks, on `on`: each mark shows the skip-ad ticket with a
// "+N" text (added under it) while the player holds tickets, else the video icon.
SkipAdSceneHolder& AddSkipAdHolder(engine::GameObject& on, const std::vector<engine::Image*>& marks);

}  // namespace MainSceneNew::Widgets
