#pragma once
// The frisk hands' body, as the levels with a frisk place it: the animator, the trigger that meets
// the search spots, a kinematic body, the two hidden gloves and the drag box in the XY plane.
namespace engine {
class GameObject;
}

namespace HandSearch {

class HandSearchBase;

// `hands` is the frisk already on `handsObject`; the drag stays within [xMin, xMax] x [yMin, yMax]
// around where the hands start.
void BuildSearchHands(engine::GameObject& handsObject, HandSearchBase& hands, const char* controllerFile, float radius,
                      float xMin, float xMax, float yMin, float yMax);

}  // namespace HandSearch
