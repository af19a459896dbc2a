#pragma once
// A pooled world text: a column letter or a row number beside the grid.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/stadium/stadium_jam/IPooledObject.h"

namespace engine {
class TextMeshPro;
}

class StadiumJamWordPooled : public engine::Behaviour, public IPooledObject {
public:
    engine::Ref<engine::Transform> oldParent;
    engine::Ref<engine::TextMeshPro> textMesh;

    void OnObjectSpawn(StadiumJamPoolSystem* pool, engine::Transform* pooledParent, std::function<void()> onSpawned,
                       std::function<void()> onDestroy) override;
    void OnObjectDestroy() override;
    void SetText(const std::string& text);
};
