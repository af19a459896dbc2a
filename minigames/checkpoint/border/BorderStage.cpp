/*
 * Small helpers that the hiding-place mechanics use to record, reset, show and hide their objects
 * and to read the pointer. They work on Refs and skip one that yields null, so an unassigned part
 * does not stop the rest of its list. The touch switch of a contraband piece sits here too, and
 * SetColliders applies it to a whole list.
 */
#include "minigames/checkpoint/border/BorderStage.h"

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/checkpoint/border/MalEvent.h"

void MalEvent::SetCollider(bool state) {
    if (auto* box = boxCollider.Get()) box->SetEnabled(state);
}

void BorderStage::RecordOrRestore(const Parts& parts, std::vector<engine::Vector3>& positions,
                                  std::vector<engine::Vector3>& eulerAngles, bool& initialized) {
    if (!initialized) {
        // Both lists get one slot per part, null parts included, so that index i means the same
        // part on later calls.
        positions.assign(parts.size(), engine::Vector3::zero);
        eulerAngles.assign(parts.size(), engine::Vector3::zero);
        for (size_t i = 0; i < parts.size(); ++i)
            if (auto* part = parts[i].Get()) {
                positions[i] = part->transform().localPosition();
                eulerAngles[i] = part->transform().localEulerAngles();
            }
        initialized = true;
        return;
    }
    // The second bound covers a list that grew after recording: with 2 poses stored and 3 parts,
    // the third part keeps its pose.
    for (size_t i = 0; i < parts.size() && i < positions.size(); ++i)
        if (auto* part = parts[i].Get()) {
            part->transform().SetLocalPosition(positions[i]);
            part->transform().SetLocalEulerAngles(eulerAngles[i]);
        }
}

void BorderStage::SetColliders(const Pieces& pieces, bool state) {
    for (const auto& piece : pieces)
        if (auto* p = piece.Get()) p->SetCollider(state);
}

void BorderStage::ShowPieces(const Pieces& pieces, bool state) {
    for (const auto& piece : pieces)
        if (auto* p = piece.Get()) p->gameObject().SetActive(state);
}

void BorderStage::ShowAll(const Parts& parts, bool state) {
    for (const auto& part : parts) Show(part, state);
}

void BorderStage::Show(const engine::Ref<engine::GameObject>& object, bool state) {
    if (auto* o = object.Get()) o->SetActive(state);
}

engine::Vector2 BorderStage::Pointer() {
    const engine::Vector3 p = engine::Input::mousePosition();
    return {p.x, p.y};
}
