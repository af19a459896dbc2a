#pragma once
// Pointer-to-world conversions, world texts, a cache of rotations about the vertical axis, quad-mesh
// builders and hex colour texts, for the grid toolkit and its drawing components.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextMeshPro.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class Halvo_Helpers {
public:
    static constexpr engine::Vector3 Vector3zero{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 Vector3one{1.0f, 1.0f, 1.0f};
    static constexpr engine::Vector3 Vector3yDown{0.0f, -1.0f, 0.0f};
    static constexpr int32_t sortingOrderDefault = 5000;

    // Pointer and world text. Without a camera (none given and no main camera) the conversions log an
    // error and give the zero vector.
    static engine::Vector3 GetMouseWorldPosition(engine::Camera* camera = nullptr);
    static engine::Vector3 GetMouseWorldPositionWithZ();
    static engine::Vector3 GetMouseWorldPositionWithZ(engine::Camera* worldCamera);
    static engine::Vector3 GetMouseWorldPositionWithZ(engine::Vector3 screenPosition, engine::Camera* worldCamera);
    static engine::Vector3 GetMouseWorldPositionRay();
    static engine::Vector3 GetDirToMouse(engine::Vector3 fromPosition);

    // A "World_Text" object lying in the ground plane, facing up. The anchor is not used.
    static engine::TextMeshPro& CreateWorldText(std::string text, engine::Transform* parent = nullptr,
                                                engine::Vector3 localPosition = Vector3zero, int32_t fontSize = 40,
                                                std::optional<engine::Color> color = std::nullopt,
                                                engine::TextAnchor textAnchor = engine::TextAnchor::UpperLeft,
                                                engine::TextAlignmentOptions textAlignment = engine::TextAlignmentOptions::Center,
                                                int32_t sortingOrder = sortingOrderDefault);
    static engine::TextMeshPro& CreateWorldText(engine::Transform* parent, std::string text,
                                                engine::Vector3 localPosition, int32_t fontSize, engine::Color color,
                                                engine::TextAnchor textAnchor,
                                                engine::TextAlignmentOptions textAlignment, int32_t sortingOrder);

    // Rotations by whole degrees about Y, built once for the life of the process.
    static void CacheQuaternionEuler();
    // Rounded to whole degrees (halves to even), reduced into 0..359. A value that is not finite logs an
    // error and gives entry 0.
    static engine::Quaternion GetQuaternionEuler(float rotFloat);

    static void CreateEmptyMeshArrays(int32_t quadCount, std::vector<engine::Vector3>& vertices,
                                      std::vector<engine::Vector2>& uvs, std::vector<int>& triangles);
    // Writes quad `index`: four corners around `pos` turned by `rot` degrees about Y, uvs from uv00 and
    // uv11, indices 0, 3, 1, 1, 3, 2 of its corners.
    static void AddToMeshArrays(std::vector<engine::Vector3>& vertices, std::vector<engine::Vector2>& uvs,
                                std::vector<int>& triangles, int32_t index, engine::Vector3 pos, float rot,
                                engine::Vector3 baseSize, engine::Vector2 uv00, engine::Vector2 uv11);
    static std::shared_ptr<engine::Mesh> CreateEmptyMesh();
    static std::shared_ptr<engine::Mesh> CreateMesh(engine::Vector3 pos, float rot, engine::Vector3 baseSize,
                                                    engine::Vector2 uv00, engine::Vector2 uv11);
    // Appends one quad (a new empty mesh when `mesh` is null) and returns the mesh.
    static std::shared_ptr<engine::Mesh> AddToMesh(std::shared_ptr<engine::Mesh> mesh, engine::Vector3 pos, float rot,
                                                   engine::Vector3 baseSize, engine::Vector2 uv00, engine::Vector2 uv11);

    // Hex texts: upper case, two digits per channel at least.
    static std::string Dec_to_Hex(int32_t value);
    // A text that is not hexadecimal (or longer than 8 digits) logs an error and gives 0.
    static int32_t Hex_to_Dec(std::string_view hex);
    static std::string Dec01_to_Hex(float value);
    static float Hex_to_Dec01(std::string_view hex);
    static std::string GetStringFromColor(engine::Color color);
    static std::string GetStringFromColorWithAlpha(engine::Color color);
    static void GetStringFromColor(engine::Color color, std::string& red, std::string& green, std::string& blue,
                                   std::string& alpha);
    static std::string GetStringFromColor(float r, float g, float b);
    static std::string GetStringFromColor(float r, float g, float b, float a);
    // "RRGGBB" or "RRGGBBAA" (alpha 1 when the text has 7 characters or fewer). A text shorter than six
    // characters logs an error and gives opaque black.
    static engine::Color GetColorFromString(std::string_view color);

private:
    static void WriteQuad(std::vector<engine::Vector3>& vertices, std::vector<engine::Vector2>& uvs,
                          std::vector<int>& triangles, int32_t index, engine::Vector3 pos, float rot,
                          engine::Vector3 baseSize, engine::Vector2 uv00, engine::Vector2 uv11, bool equalSides);
    static inline std::vector<engine::Quaternion> cachedQuaternionEulerArr;
};
