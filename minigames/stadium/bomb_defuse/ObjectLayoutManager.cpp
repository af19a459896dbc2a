#include "minigames/stadium/bomb_defuse/ObjectLayoutManager.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace BombDefuseLevel {

void ObjectLayoutManager::ArrangeObjects() {
    engine::Transform& row = gameObject().transform();
    int count = 0;
    for (size_t i = 0; i < row.childCount(); ++i)
        if (row.GetChild(i)->gameObject().activeInHierarchy()) ++count;
    startX = (count % 2 == 0 ? spacing / 2.0f : 0.0f) - spacing * static_cast<float>(count / 2);
    // The level shows the first N objects of a row, so the active ones are the first ones.
    for (int i = 0; i < count && static_cast<size_t>(i) < row.childCount(); ++i) {
        engine::Transform* child = row.GetChild(static_cast<size_t>(i));
        engine::Vector3 p = child->localPosition();
        p.x = startX + spacing * static_cast<float>(i);
        child->SetLocalPosition(p);
    }
}

}  // namespace BombDefuseLevel
