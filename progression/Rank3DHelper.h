#pragma once
// A rank display: two sets of objects, one per rank; ApplyValue shows, in each set, exactly the
// object at DataModel.RankIndex.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

class Rank3DHelper : public engine::Behaviour {
public:
    // Editor-set.
    std::vector<engine::Ref<engine::GameObject>> leftObjects;
    std::vector<engine::Ref<engine::GameObject>> rightObjects;

    void ApplyValue();
};
