/*
 * Ties a world text to its pool: spawning records the parent to go back to, and destroying returns
 * the object there and switches it off for reuse.
 */
#include "minigames/stadium/stadium_jam/StadiumJamWordPooled.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/TextMeshPro.h"

void StadiumJamWordPooled::OnObjectSpawn(StadiumJamPoolSystem*, engine::Transform* pooledParent,
                                         std::function<void()>, std::function<void()>) {
    oldParent = engine::Ref<engine::Transform>(pooledParent);
    // Looked up only while the Ref is empty, so a text that is already set is kept.
    if (!textMesh) textMesh = engine::Ref<engine::TextMeshPro>(gameObject().GetComponent<engine::TextMeshPro>());
}

void StadiumJamWordPooled::OnObjectDestroy() {
    if (engine::Transform* home = oldParent.Get()) transform().SetParent(home, false);
    gameObject().SetActive(false);
}

void StadiumJamWordPooled::SetText(const std::string& text) {
    if (engine::TextMeshPro* mesh = textMesh.Get()) mesh->SetText(text);
}
