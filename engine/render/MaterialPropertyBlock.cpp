#include "engine/render/MaterialPropertyBlock.h"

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

void MaterialPropertyBlock::SetFloat(std::string_view property, float value) { Put(floats_, property, value); }
void MaterialPropertyBlock::SetColor(std::string_view property, Color value) { Put(colors_, property, value); }
void MaterialPropertyBlock::SetVector(std::string_view property, Vector4 value) { Put(vectors_, property, value); }
void MaterialPropertyBlock::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    Put(textures_, property, std::move(texture));
}
float MaterialPropertyBlock::GetFloat(std::string_view property) const { return Get(floats_, property); }
Color MaterialPropertyBlock::GetColor(std::string_view property) const { return Get(colors_, property); }
Vector4 MaterialPropertyBlock::GetVector(std::string_view property) const { return Get(vectors_, property); }
std::shared_ptr<Texture2D> MaterialPropertyBlock::GetTexture(std::string_view property) const {
    return Get(textures_, property);
}

std::optional<float> MaterialPropertyBlock::FindFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? std::nullopt : std::optional<float>(it->second);
}

std::optional<Color> MaterialPropertyBlock::FindColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? std::nullopt : std::optional<Color>(it->second);
}

bool MaterialPropertyBlock::HasProperty(std::string_view property) const {
    return floats_.count(property) || colors_.count(property) || vectors_.count(property) || textures_.count(property);
}

void MaterialPropertyBlock::Clear() {
    floats_.clear();
    colors_.clear();
    vectors_.clear();
    textures_.clear();
}

}  // namespace engine
