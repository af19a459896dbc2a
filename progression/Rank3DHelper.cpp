#include "progression/Rank3DHelper.h"

#include <cstddef>

#include "engine/objects/GameObject.h"
#include "persistence/DataModel.h"

void Rank3DHelper::ApplyValue() {
    const auto rank = static_cast<std::ptrdiff_t>(ZeltaSDK::DataModel::RankIndex().Value());
    for (auto* set : {&leftObjects, &rightObjects})
        for (size_t i = 0; i < set->size(); ++i)
            if (engine::GameObject* o = (*set)[i].Get()) o->SetActive(static_cast<std::ptrdiff_t>(i) == rank);
}
