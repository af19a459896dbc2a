#pragma once
// The seven-day login calendar in the main scene: its popup (six day cells and the larger seventh),
// its button with the "!" marker and its two fly-ins on the main page, wired to the request queue.
namespace engine {
class GameObject;
}  // namespace engine

namespace MainSceneNew {

// `managers` holds the request queue; `page` is the main page.
void BuildDailyAttendance(engine::GameObject& canvas, engine::GameObject& managers, engine::GameObject& page);

}  // namespace MainSceneNew
