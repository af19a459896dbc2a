/*
 * Shows one multiplier zone by storing its factor, tinting its arrow and printing the factor times
 * the level's amount.
 */
#include "flow/result/MultiplyManager.h"

#include <limits>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

void MultiplyManager::SetToX(int32_t x) {
    currentXMultiply = x;
    if (engine::Image* image = arrow.Get()) {
        if (x == 2)
            image->color = ColorX2;
        else if (x == 3)
            image->color = ColorX3;
        else if (x == 5)
            image->color = ColorX5;
    }
    if (engine::UIText* text = amountText.Get()) {
        // Kept within int, as the game's amounts are.
        const int64_t amount = static_cast<int64_t>(x) * endGameAmount;
        // The product is made in 64 bits so that it can be compared before narrowing: x = 5 with
        // 500000000 gives 2500000000, which is shown as 2147483647.
        const int64_t shown = amount > std::numeric_limits<int32_t>::max()   ? std::numeric_limits<int32_t>::max()
                              : amount < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min()
                                                                              : amount;
        text->SetText("GET " + std::to_string(shown));
    }
}
