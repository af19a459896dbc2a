#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace TolviHelper {

class Helper {
public:
    // The object at `index` active and every other inactive; an index outside the array (-1 by
    // convention) leaves them all inactive. A null element is a MissingReference.
    static void OpenOne(const std::vector<engine::GameObject*>& arr, int index);
    static void OpenOne(const std::vector<engine::Transform*>& arr, int index);
    // All inactive, then the listed positions active; a position outside the array is IndexOutOfRange.
    static void OpenArray(const std::vector<engine::Transform*>& arr, const std::vector<int>& indexes);
    // output1 + (currentValue - limit1) / (limit2 - limit1) x (output2 - output1), not clamped.
    static float Remap(float currentValue, float limit1, float limit2, float output1, float output2) {
        return output1 + (currentValue - limit1) / (limit2 - limit1) * (output2 - output1);
    }
    // The squared distance, for comparing with squared thresholds.
    static float FakeDistance(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude(); }
};

}  // namespace TolviHelper
