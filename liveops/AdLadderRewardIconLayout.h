#pragma once
// Lays the bubble's shown pairs out on a small centred grid: one in the middle, two side by side,
// three as two over one, four as a square, five or more in two columns with an odd last one centred.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"

namespace engine {
class RectTransform;
}

class AdLadderRewardIconLayout : public engine::Behaviour {
public:
    float horizontalSpacing = 200.0f;
    float verticalSpacing = 200.0f;
    // Only children carrying an AdLadderRewardIcon take part.
    bool requireIconComponent = true;
    bool applyWhenEnabled = true;

    void Apply();
    // Moves the rectangle's centre to (x, y) about its parent's centre, re-anchoring it there first
    // (its size kept) when it is anchored elsewhere.
    static void Set(engine::RectTransform& rect, float x, float y);

    void OnEnable() override;

private:
    static std::vector<engine::RectTransform*> _buf;
    static const engine::Vector2 _center;
};
