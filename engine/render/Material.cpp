#include "engine/render/Material.h"

namespace engine {

namespace {
template <class Map, class Value>
void Put(Map& map, std::string_view key, Value value) {
    auto it = map.find(key);
    if (it == map.end()) map.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
}
template <class Map>
auto Get(const Map& map, std::string_view key) -> typename Map::mapped_type {
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}
}  // namespace

Material::Material(std::string shaderName) : shader(std::move(shaderName)) { colors_.emplace("_Color", Color::white); }

void Material::SetFloat(std::string_view property, float value) { Put(floats_, property, value); }
float Material::GetFloat(std::string_view property) const { return Get(floats_, property); }
void Material::SetColor(std::string_view property, Color value) { Put(colors_, property, value); }
Color Material::GetColor(std::string_view property) const { return Get(colors_, property); }
void Material::SetVector(std::string_view property, Vector4 value) { Put(vectors_, property, value); }
Vector4 Material::GetVector(std::string_view property) const { return Get(vectors_, property); }
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    Put(textures_, property, std::move(texture));
}
std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const { return Get(textures_, property); }

bool Material::HasProperty(std::string_view property) const {
    return floats_.count(property) || colors_.count(property) || vectors_.count(property) || textures_.count(property);
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}

}  // namespace engine
