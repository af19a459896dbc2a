/*
 * Applies a caller's choice of materials and visible objects to one character's renderers. The
 * three public dressings share the same small helpers: accessories are switched on or off, kit
 * parts get a material, and skin and head objects go through SetSkin and SetHeadObjects. Missing
 * renderers and objects are skipped, so a partly wired character can still be dressed. The index
 * helpers at the end let a caller draw a head object before it calls a dressing.
 */
#include "minigames/shared/charselect/CharacterSelector.h"

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace CharacterSelect {

namespace {

// The size test comes first, so a short or empty usage list reads as false instead of being read
// past its end.
bool Used(const AccessoryUsage& usage, size_t i) { return i < usage.size() && usage[i]; }

// Shown or hidden by the flag, and given the material either way (a hidden one keeps it for later).
void Accessory(const engine::Ref<engine::MeshRenderer>& renderer, bool used, const MaterialPtr& material) {
    if (!renderer) return;
    renderer->gameObject().SetActive(used);
    renderer->SetSharedMaterial(material);
}

void Give(const engine::Ref<engine::SkinnedMeshRenderer>& renderer, const MaterialPtr& material) {
    if (renderer) renderer->SetSharedMaterial(material);
}

// Replaces one slot of the renderer's material list and leaves the others; a list too short grows to it.
void GiveSlot(const engine::Ref<engine::SkinnedMeshRenderer>& renderer, size_t slot, const MaterialPtr& material) {
    if (!renderer) return;
    std::vector<MaterialPtr> list = renderer->sharedMaterials();
    // Slots added here start as null materials: writing slot 1 of an empty list gives a null slot
    // 0 and the material in slot 1.
    if (list.size() <= slot) list.resize(slot + 1);
    list[slot] = material;
    // The edits so far touched a local copy; this call puts them on the renderer.
    renderer->SetSharedMaterials(std::move(list));
}

void OpenOne(const std::vector<engine::Ref<engine::GameObject>>& list, int32_t index) {
    // Every entry is set, so the object shown by an earlier dressing is hidden again. In a list of
    // three, index 1 shows the middle one, while -1 or 3 hides them all. The sign test keeps a
    // negative index from being cast to a huge unsigned one.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]) list[i]->SetActive(index >= 0 && static_cast<size_t>(index) == i);
}

}  // namespace

void CharacterSelector::SetDefault(const AccessoryUsage& usage, const AccessoryMaterials& accessories) {
    Accessory(defRef.jester, Used(usage, 0), accessories.jesters);
    Accessory(defRef.scarf, Used(usage, 1), accessories.scarfs);
    Accessory(defRef.cap, Used(usage, 2), accessories.caps);
}

void CharacterSelector::SetFan(const AccessoryUsage& usage, const AccessoryMaterials& accessories,
                               const TeamBodyMaterials& bodyMats, const BodyColorMaterials& bodyColors,
                               const HeadObjectSelection& headObjIndex) {
    Accessory(fanRef.jester, Used(usage, 0), accessories.jesters);
    Accessory(fanRef.scarf, Used(usage, 1), accessories.scarfs);
    Accessory(fanRef.cap, Used(usage, 2), accessories.caps);
    Give(fanRef.forma, bodyMats.formas);
    SetSkin(bodyColors);
    SetHeadObjects(headObjIndex);
}

void CharacterSelector::SetFootballer(const TeamBodyMaterials& bodyMats, const BodyColorMaterials& bodyColors,
                                      const HeadObjectSelection& headObjIndex) {
    Give(footRef.forma, bodyMats.formas);
    Give(footRef.shoe, bodyMats.shoes);
    Give(footRef.shorts, bodyMats.shorts);
    // Only slot 1 takes the sock colour; slot 0 keeps the material it has.
    GiveSlot(footRef.sock, 1, bodyMats.socks);
    SetSkin(bodyColors);
    SetHeadObjects(headObjIndex);
}

void CharacterSelector::SetSkin(const BodyColorMaterials& bodyColors) {
    GiveSlot(bodyRef.lowerBody, 0, bodyColors.lowerBody);
    Give(bodyRef.upperBody, bodyColors.upperBody);
    Give(bodyRef.head, bodyColors.head);
}

void CharacterSelector::SetHeadObjects(const HeadObjectSelection& selection) {
    OpenOne(headObjects.beards, selection.beardIndex);
    OpenOne(headObjects.hats, selection.hatIndex);
    OpenOne(headObjects.glasses, selection.glassesIndex);
    OpenOne(headObjects.hairs, selection.hairIndex);
}

const std::vector<engine::Ref<engine::GameObject>>* CharacterSelector::ListOf(HeadObjectType kind) const {
    switch (kind) {
    case HeadObjectType::Beards: return &headObjects.beards;
    case HeadObjectType::Glasses: return &headObjects.glasses;
    case HeadObjectType::Hairs: return &headObjects.hairs;
    case HeadObjectType::Hats: return &headObjects.hats;
    }
    // Reached only by a number cast to the enum from outside its four kinds; callers must test for
    // null.
    return nullptr;
}

int32_t CharacterSelector::GetHeadObjectsLenght(HeadObjectType kind) const {
    const auto* list = ListOf(kind);
    return list ? static_cast<int32_t>(list->size()) : 0;
}

int32_t CharacterSelector::GetRandomHeadObject(HeadObjectType kind) const {
    if (!ListOf(kind)) return 0;
    // With three objects the draw is one of eight values, -5 to 2, so one shows three times in
    // eight. An empty list gives -5 to -1, which shows none.
    return engine::Random::Range(-5, GetHeadObjectsLenght(kind));
}

}  // namespace CharacterSelect
