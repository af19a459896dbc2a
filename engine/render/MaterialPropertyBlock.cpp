/*
 * Holds property overrides in one map per value type. The Get methods hide whether a property is
 * present, while the Find methods and HasProperty reveal it, so code that layers a block over a
 * material can tell an override from a gap.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {


void MaterialPropertyBlock::SetFloat(std::string_view property, float value) { PutProperty(floats_, property, value); }
void MaterialPropertyBlock::SetColor(std::string_view property, Color value) { PutProperty(colors_, property, value); }
void MaterialPropertyBlock::SetVector(std::string_view property, Vector4 value) { PutProperty(vectors_, property, value); }
void MaterialPropertyBlock::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    PutProperty(textures_, property, std::move(texture));
}
float MaterialPropertyBlock::GetFloat(std::string_view property) const { return GetProperty(floats_, property); }
Color MaterialPropertyBlock::GetColor(std::string_view property) const { return GetProperty(colors_, property); }
Vector4 MaterialPropertyBlock::GetVector(std::string_view property) const { return GetProperty(vectors_, property); }
std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(std::string_view property) const {
    return GetProperty(textures_, property);
}

std::optional<float> MaterialPropertyBlock::FindFloat(std::string_view property) const {
    // Tells a stored 0 from no override at all: the first returns an optional holding 0, the
    // second an empty one, where GetFloat gives 0 for both.
    auto it = floats_.find(property);
    return it == floats_.end() ? std::nullopt : std::optional<float>(it->second);
}

std::optional<Color> MaterialPropertyBlock::FindColor(std::string_view property) const {
    // As with FindFloat, a colour stored as clear still counts as present.
    auto it = colors_.find(property);
    return it == colors_.end() ? std::nullopt : std::optional<Color>(it->second);
}

bool MaterialPropertyBlock::HasProperty(std::string_view property) const {
    // True when a map of any type holds the name.
    return floats_.count(property) || colors_.count(property) || vectors_.count(property) || textures_.count(property);
}

void MaterialPropertyBlock::Clear() {
    // All four maps must be emptied for isEmpty to turn true; a new property type needs a line
    // here, in isEmpty and in HasProperty.
    floats_.clear();
    colors_.clear();
    vectors_.clear();
    textures_.clear();
}

}  // namespace engine
