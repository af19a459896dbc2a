/*
 * Switches one list on before the other off, so an object in both ends up hidden; empty entries
 * are skipped.
 */
#include "flow/mainmenu/SetMainPageObjects.h"

#include "engine/objects/GameObject.h"

void SetMainPageObjects::SetMainPageObjectsMethod() {
    for (const auto& object : shouldActive)
        if (engine::GameObject* go = object.Get()) go->SetActive(true);
    for (const auto& object : shouldPassive)
        if (engine::GameObject* go = object.Get()) go->SetActive(false);
}
