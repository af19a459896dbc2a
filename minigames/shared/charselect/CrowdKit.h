#pragma once
// What every level with a dressed crowd builds its figures from: the team kits and skin tones the
// dresser picks among, and the renderer children a figure's looks are made of.
#include <cstddef>
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "minigames/shared/charselect/CharacterSelectorMaterials.h"

namespace engine {
class GameObject;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace CharacterSelect {
class CharacterSelector;
}

namespace CharacterSelect::CrowdKit {

// A material of one plain colour.
MaterialPtr PlainMaterial(const std::string& name, engine::Color colour);
// Nine teams' kits (shirt, shoes, shorts, socks; jester hat, scarf, cap) and three skin tones.
CharacterSelectorMaterials TeamMaterials();
engine::Ref<engine::MeshRenderer> MeshChild(engine::GameObject& parent, const std::string& name);
// A skinned renderer with `slots` material slots of one colour, for the dresser to fill.
engine::Ref<engine::SkinnedMeshRenderer> SkinnedChild(engine::GameObject& parent, const std::string& name, size_t slots,
                                                      engine::Color colour = engine::Color{0.5f, 0.5f, 0.5f, 1});
// The "Look" child of a crowd figure: the body renderers, those of the dresser's kind (its type set
// first), and `headObjectsPerKind` hidden beards, glasses, hairs and hats for the dresser to pick.
void DressLook(engine::GameObject& body, CharacterSelector& dresser, int headObjectsPerKind);

}  // namespace CharacterSelect::CrowdKit
