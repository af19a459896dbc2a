#pragma once
// One zone marker of a multiplier bar: its multiplier, an arrow coloured by it, and the amount it
// would give.
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class Image;
class UIText;
}  // namespace engine

class MultiplyManager : public engine::Behaviour {
public:
    int32_t currentXMultiply = 0;
    // Editor-set.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> arrow;
    engine::Color ColorX2;
    engine::Color ColorX3;
    engine::Color ColorX5;
    engine::Ref<engine::UIText> amountText;
    int32_t endGameAmount = 0;

    // Stores x; x = 2, 3 or 5 colours the arrow (other values keep its colour); the amount text
    // reads "GET " and x times endGameAmount.
    void SetToX(int32_t x);
};
