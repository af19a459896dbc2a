#pragma once
// The insignia one police character model wears: the holders on each side and one insignia per rank
// on each side (ranks 0-6 on the arm, 7-12 on the shoulder). Only the current rank's pair shows.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Rank3DHelper : public engine::Behaviour {
public:
    // Editor-set.
    std::vector<engine::Ref<engine::GameObject>> parentL, parentR;
    std::vector<engine::Ref<engine::GameObject>> itemsL, itemsR;  // 13 each, by rank

    // Shows the stored rank's insignia and sizes the holders up.
    void OnEnable() override;
    // In each side, only the entry at the stored RankIndex shows.
    void ApplyValue();
    // Hides every insignia of the chosen sides.
    void CloseSelected(bool left, bool right);
    // The right-side insignia of a rank; null outside the list.
    engine::Transform* GetItemR(int index) const;
};
