/*
 * Looks up the parts of a figure by index to animate it, set its rig weight or dress it. Each call
 * that takes an index goes through At, directly or by way of Selector, so an index without an
 * entry does nothing or gives null instead of reading past a list. The lists are separate and may
 * differ in length, so a figure can have a body but no rig.
 */
#include "minigames/checkpoint/passport/CharacterManager.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace EPassportLevel {

namespace {
// Null stands for a negative index, one past the end and an empty entry alike. The sign is tested
// before the cast, as -1 turned into size_t would be a huge number.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].Get() : nullptr;
}
}  // namespace

// Hidden figures keep their place in the lists, so their IDs stay valid after a reset.
void CharacterManager::Reseting() {
    for (auto& c : characters) {
        if (!c) continue;
        c->gameObject().SetActive(false);
        c->SetLocalEulerAngles({0, 180, 0});
    }
    for (auto& rig : rigs)
        if (rig) rig->SetWeight(0.0f);
}

engine::Transform* CharacterManager::GetCharacter(int32_t characterID) const { return At(characters, characterID); }
engine::Transform* CharacterManager::GetRigTargets(int32_t characterID) const { return At(rigTargets, characterID); }

void CharacterManager::PlayAnimation(const std::string& animName, int32_t index) {
    if (auto* animator = At(animations, index)) animator->CrossFadeInFixedTime(animName, kCrossFade);
}

void CharacterManager::SetRigWeight(int32_t index, float weight) {
    if (auto* rig = At(rigs, index)) rig->SetWeight(weight);
}

// A missing dresser is logged on each request, and the null makes the caller leave the figure's
// look unchanged.
CharacterSelect::CharacterSelector* CharacterManager::Selector(int32_t index) const {
    auto* selector = At(selectors, index);
    if (!selector) engine::Debug::LogWarning("[Passport] figure " + std::to_string(index) + " has no dresser; it stays as it is");
    return selector;
}

void CharacterManager::SetDefaultChar(int32_t index, const CharacterSelect::AccessoryUsage& accUsage,
                                      const CharacterSelect::AccessoryMaterials& accessories) {
    if (auto* s = Selector(index)) s->SetMaterials(accUsage, accessories);
}

void CharacterManager::SetFanChar(int32_t index, const CharacterSelect::AccessoryUsage& usage,
                                  const CharacterSelect::AccessoryMaterials& accessories,
                                  const CharacterSelect::TeamBodyMaterials& bodyMats,
                                  const CharacterSelect::BodyColorMaterials& bodyColors,
                                  const CharacterSelect::HeadObjectSelection& head) {
    if (auto* s = Selector(index)) s->SetMaterials(usage, accessories, bodyMats, bodyColors, head);
}

// Dresses body, body colour and head without accessories; the argument list picks the SetMaterials
// overload.
void CharacterManager::SetFootballChar(int32_t index, const CharacterSelect::TeamBodyMaterials& bodyMats,
                                       const CharacterSelect::BodyColorMaterials& bodyColors,
                                       const CharacterSelect::HeadObjectSelection& head) {
    if (auto* s = Selector(index)) s->SetMaterials(bodyMats, bodyColors, head);
}

}  // namespace EPassportLevel
