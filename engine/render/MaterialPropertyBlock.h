#pragma once
// Per-renderer overrides of material properties. A renderer keeps its own copy of the block it was
// given; changing the block afterwards changes nothing until it is set again.
#include "engine/render/PropertyMap.h"
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, Color value);
    void SetVector(std::string_view property, Vector4 value);
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    // Zero (clear, null) for a property the block does not hold.
    float GetFloat(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    Vector4 GetVector(std::string_view property) const;
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    std::optional<float> FindFloat(std::string_view property) const;
    std::optional<Color> FindColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    void Clear();
    bool isEmpty() const { return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty(); }

private:
    PropertyMap<float> floats_;
    PropertyMap<Color> colors_;
    PropertyMap<Vector4> vectors_;
    PropertyMap<std::shared_ptr<Texture2D>> textures_;
};

}  // namespace engine
