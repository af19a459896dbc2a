/*
 * Builds the materials and the object tree that a crowd figure is dressed from. TeamMaterials
 * fills the sets that are later looked up by enum number, so the order of its tables matters.
 * DressLook creates the renderers and hidden head objects under a figure and stores references to
 * them in its CharacterSelector, which can then change their materials and visibility. The
 * dresser's type must be set before DressLook, since it decides which parts are made.
 */
#include "minigames/shared/charselect/CrowdKit.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "core/scenekit/SceneWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "minigames/shared/charselect/CharacterSelector.h"

namespace CharacterSelect::CrowdKit {

using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RefOf;

// Each call makes a new material, so recolouring one later does not affect another of the same
// colour.
MaterialPtr PlainMaterial(const std::string& name, engine::Color colour) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    m->SetColor(colour);
    return m;
}

CharacterSelectorMaterials TeamMaterials() {
    // The order is that of FootballTeams, whose value is the index: France is 3 here, in the
    // colours below and in both lists filled from them. A new team has to be added at the same
    // place in each.
    static const char* teams[9] = {"Argentina", "Brazil", "England", "France", "German", "Nether", "Portugal", "Spain", "Turkey"};
    static const engine::Color kits[9] = {{0.5f, 0.8f, 1, 1},    {1, 0.9f, 0.1f, 1},  {1, 1, 1, 1},
                                          {0.1f, 0.2f, 0.7f, 1}, {0.9f, 0.9f, 0.9f, 1}, {1, 0.5f, 0, 1},
                                          {0.7f, 0, 0.1f, 1},    {0.8f, 0.1f, 0.1f, 1}, {0.9f, 0, 0, 1}};
    CharacterSelectorMaterials mats;
    for (int i = 0; i < 9; ++i) {
        const std::string t = teams[i];
        // The values fill the struct by position: name, shirt, shoes, shorts, socks. Reordering
        // the fields of TeamBodyMaterials would swap materials without a compile error.
        mats.teamBody.push_back({t, PlainMaterial(t + " shirt", kits[i]), PlainMaterial(t + " shoes", kits[i]),
                                 PlainMaterial(t + " shorts", kits[i]), PlainMaterial(t + " socks", kits[i])});
        mats.accessories.push_back({t, PlainMaterial(t + " jester hat", kits[i]), PlainMaterial(t + " scarf", kits[i]),
                                    PlainMaterial(t + " cap", kits[i])});
    }
    // The same rule holds for the tones, which follow BodyColor: Normal 0, Brown 1, Dark 2.
    const char* tones[3] = {"Normal", "Brown", "Dark"};
    const engine::Color skin[3] = {{1, 0.85f, 0.75f, 1}, {0.7f, 0.5f, 0.35f, 1}, {0.35f, 0.25f, 0.2f, 1}};
    for (int i = 0; i < 3; ++i) {
        const std::string t = tones[i];
        mats.bodyColor.push_back(
            {t, PlainMaterial(t + " head", skin[i]), PlainMaterial(t + " legs", skin[i]), PlainMaterial(t + " torso", skin[i])});
    }
    return mats;
}

engine::Ref<engine::MeshRenderer> MeshChild(engine::GameObject& parent, const std::string& name) {
    return RefOf(Child(parent, name).AddComponent<engine::MeshRenderer>());
}

engine::Ref<engine::SkinnedMeshRenderer> SkinnedChild(engine::GameObject& parent, const std::string& name, size_t slots,
                                                      engine::Color colour) {
    auto& r = Child(parent, name).AddComponent<engine::SkinnedMeshRenderer>();
    std::vector<MaterialPtr> mats;
    // Every slot gets its own material, named by part and number, such as "LowerBody 0" and
    // "LowerBody 1".
    for (size_t i = 0; i < slots; ++i) mats.push_back(PlainMaterial(fmt::format("{} {}", name, i), colour));
    r.SetSharedMaterials(std::move(mats));
    return RefOf(r);
}

void DressLook(engine::GameObject& body, CharacterSelector& dresser, int headObjectsPerKind) {
    engine::GameObject& look = Child(body, "Look");
    // The lower body needs two slots because the dresser recolours only the first as skin and
    // leaves the second alone.
    dresser.bodyRef = {SkinnedChild(look, "Head", 1), SkinnedChild(look, "LowerBody", 2), SkinnedChild(look, "UpperBody", 1)};
    if (dresser.type == CharacterType::Default)
        dresser.defRef = {MeshChild(look, "JesterHat"), MeshChild(look, "Scarf"), MeshChild(look, "Cap")};
    if (dresser.type == CharacterType::Fan)
        dresser.fanRef = {MeshChild(look, "JesterHat"), MeshChild(look, "Scarf"), MeshChild(look, "Cap"), SkinnedChild(look, "Shirt", 1)};
    // The socks have two slots, as the dresser puts the sock colour in the second.
    if (dresser.type == CharacterType::Football)
        dresser.footRef = {SkinnedChild(look, "Shirt", 1), SkinnedChild(look, "Shoes", 1), SkinnedChild(look, "Shorts", 1),
                           SkinnedChild(look, "Socks", 2)};
    engine::GameObject& head = Child(look, "HeadObjects", {0, 1.6f, 0});
    const char* kinds[4] = {"Beard", "Glasses", "Hair", "Hat"};
    // This order must match the names above, because one counter k picks both the name and the
    // list.
    std::vector<engine::Ref<engine::GameObject>>* lists[4] = {&dresser.headObjects.beards, &dresser.headObjects.glasses,
                                                              &dresser.headObjects.hairs, &dresser.headObjects.hats};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < headObjectsPerKind; ++i) {
            engine::GameObject& item = Child(head, fmt::format("{}_{}", kinds[k], i));
            item.SetActive(false);
            // The position in the list is the index a HeadObjectSelection uses, so "Hat_2" is hat
            // 2. Entries are appended, so a dresser should come here once, with its lists empty.
            lists[k]->push_back(RefOf(item));
        }
}

}  // namespace CharacterSelect::CrowdKit
