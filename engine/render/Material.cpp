/*
 * Keeps a material's properties in one map per value type, with set and get going through the
 * shared PropertyMap helpers, and its keywords in a separate set.
 */
#include "engine/render/Material.h"

namespace engine {


// Makes "_Color" exist from the start, so HasProperty finds it before any caller has set it.
Material::Material(std::string shaderName) : shader(std::move(shaderName)) { colors_.emplace("_Color", Color::white); }

void Material::SetFloat(std::string_view property, float value) { PutProperty(floats_, property, value); }
float Material::GetFloat(std::string_view property) const { return GetProperty(floats_, property); }
void Material::SetColor(std::string_view property, Color value) { PutProperty(colors_, property, value); }
Color Material::GetColor(std::string_view property) const { return GetProperty(colors_, property); }
void Material::SetVector(std::string_view property, Vector4 value) { PutProperty(vectors_, property, value); }
Vector4 Material::GetVector(std::string_view property) const { return GetProperty(vectors_, property); }
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    PutProperty(textures_, property, std::move(texture));
}
std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const { return GetProperty(textures_, property); }

bool Material::HasProperty(std::string_view property) const {
    // The type does not matter here: a name set only as a texture counts, though GetFloat would
    // still read zero for it.
    return floats_.count(property) || colors_.count(property) || vectors_.count(property) || textures_.count(property);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Looked up first because std::set erases by string_view only from C++23 on, while find
    // accepts one through std::less<>. An absent keyword is left alone.
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}

}  // namespace engine
