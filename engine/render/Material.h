#pragma once
// A material as recorded state: a shader name and named float, colour, vector and texture
// properties. A property exists once it has been set; reading one that does not gives zero (clear
// for colours, null for textures). A new material has "_Color" white.
#include "engine/render/PropertyMap.h"
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

class Material {
public:
    explicit Material(std::string shaderName = "Standard");

    std::string name;
    std::string shader;
    int renderQueue = 2000;

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { SetTexture("_MainTex", std::move(texture)); }

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    Vector4 GetVector(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

private:
    PropertyMap<float> floats_;
    PropertyMap<Color> colors_;
    PropertyMap<Vector4> vectors_;
    PropertyMap<std::shared_ptr<Texture2D>> textures_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
