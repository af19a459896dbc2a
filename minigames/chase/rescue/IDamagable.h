#pragma once
// What a player's bullet can hit: it takes the damage and names the impact effect to show.
#include <cstdint>

namespace Rescue {

enum class BulletMuzzleType : int32_t { wood = 0, stone = 1, metal = 2, blood = 3, sand = 4 };

class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void GetDamage(int32_t damage) = 0;
    virtual BulletMuzzleType GetMuzzleType() const = 0;
};

}  // namespace Rescue
