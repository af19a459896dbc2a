/*
 * Turns the pointer into world points, lays text on the ground, builds meshes out of quads and
 * converts colours to and from hexadecimal text. The pointer methods end in the overload that
 * takes a screen point and a camera. Quads go through WriteQuad, whose turns come from a table
 * that is filled on first use and kept. Colour texts are written channel by channel with
 * Dec01_to_Hex and read back with Hex_to_Dec01. A text or angle that cannot be used is logged and
 * replaced by a fallback.
 */
#include "minigames/stadium/grid/Halvo_Helpers.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

using engine::Vector2;
using engine::Vector3;

namespace {

bool ParseHex(std::string_view hex, uint32_t& value) {
    if (hex.empty() || hex.size() > 8) return false;
    const auto result = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // The whole text must be consumed: 0x1F stops at the x and fails, though its first digit was
    // parsed.
    return result.ec == std::errc() && result.ptr == hex.data() + hex.size();
}

int32_t RoundHalfEven(float value) {
    // Follows the current rounding mode, by default to nearest with ties to even: 126.5 gives 126
    // and 127.5 gives 128.
    const float rounded = std::nearbyint(value);
    // Written as a negated comparison so that NaN, which fails every ordered comparison, also ends
    // here; casting it to an integer would be undefined.
    if (!(rounded > -2147483648.0f)) return INT32_MIN;
    if (rounded >= 2147483648.0f) return INT32_MAX;
    return static_cast<int32_t>(rounded);
}

}  // namespace

Vector3 Halvo_Helpers::GetMouseWorldPosition(engine::Camera* camera) {
    Vector3 position = GetMouseWorldPositionWithZ(engine::Input::mousePosition(), camera ? camera : engine::Camera::main());
    // Drops the height, so the point lies on the ground plane whatever the camera returns for y.
    position.y = 0.0f;
    return position;
}

Vector3 Halvo_Helpers::GetMouseWorldPositionWithZ() {
    return GetMouseWorldPositionWithZ(engine::Input::mousePosition(), engine::Camera::main());
}

Vector3 Halvo_Helpers::GetMouseWorldPositionWithZ(engine::Camera* worldCamera) {
    return GetMouseWorldPositionWithZ(engine::Input::mousePosition(), worldCamera);
}

Vector3 Halvo_Helpers::GetMouseWorldPositionWithZ(Vector3 screenPosition, engine::Camera* worldCamera) {
    if (!worldCamera) {
        engine::Debug::LogError("Halvo_Helpers: no camera to turn the pointer into a world point");
        return Vector3zero;
    }
    return worldCamera->ScreenToWorldPoint(screenPosition);
}

Vector3 Halvo_Helpers::GetMouseWorldPositionRay() {
    Vector3 position = GetMouseWorldPositionWithZ();
    position.z = 0.0f;
    return position;
}

Vector3 Halvo_Helpers::GetDirToMouse(Vector3 fromPosition) {
    // The target is at y = 0, so a start above the ground gives a direction that points down as
    // well as across.
    return (GetMouseWorldPosition() - fromPosition).normalized();
}

engine::TextMeshPro& Halvo_Helpers::CreateWorldText(std::string text, engine::Transform* parent, Vector3 localPosition,
                                                    int32_t fontSize, std::optional<engine::Color> color,
                                                    engine::TextAnchor textAnchor,
                                                    engine::TextAlignmentOptions textAlignment, int32_t sortingOrder) {
    return CreateWorldText(parent, std::move(text), localPosition, fontSize, color.value_or(engine::Color::white),
                           textAnchor, textAlignment, sortingOrder);
}

engine::TextMeshPro& Halvo_Helpers::CreateWorldText(engine::Transform* parent, std::string text, Vector3 localPosition,
                                                    int32_t fontSize, engine::Color color, engine::TextAnchor,
                                                    engine::TextAlignmentOptions textAlignment, int32_t sortingOrder) {
    auto& go = engine::GameObject::Create("World_Text");
    auto& transform = go.transform();
    if (parent) transform.SetParent(parent, false);
    // A quarter turn about x lays the upright text flat on the ground.
    transform.SetEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    transform.SetLocalPosition(localPosition);
    auto& textMesh = go.AddComponent<engine::TextMeshPro>();
    textMesh.SetAlignment(textAlignment);
    textMesh.SetText(std::move(text));
    textMesh.SetFontSize(static_cast<float>(fontSize));
    textMesh.SetColor(color);
    go.AddComponent<engine::MeshRenderer>().SetSortingOrder(sortingOrder);
    return textMesh;
}

void Halvo_Helpers::CacheQuaternionEuler() {
    // Fills the table once. Entry i is a turn of i degrees about y, so the angle itself is the
    // index.
    if (!cachedQuaternionEulerArr.empty()) return;
    cachedQuaternionEulerArr.reserve(360);
    for (int i = 0; i < 360; ++i) cachedQuaternionEulerArr.push_back(engine::Quaternion::Euler(0.0f, static_cast<float>(i), 0.0f));
}

engine::Quaternion Halvo_Helpers::GetQuaternionEuler(float rotFloat) {
    CacheQuaternionEuler();
    if (!std::isfinite(rotFloat)) {
        engine::Debug::LogError(fmt::format("Halvo_Helpers: the rotation {} is not a number of degrees", rotFloat));
        return cachedQuaternionEulerArr[0];
    }
    // Reduced in floating point, so a huge angle never overflows an int.
    double degrees = std::fmod(static_cast<double>(std::nearbyint(rotFloat)), 360.0);
    // fmod keeps the sign, so -270 becomes 90 here. Fractions are already rounded off: 44.7 turns
    // by 45, and 359.6 becomes 360, then 0.
    if (degrees < 0) degrees += 360.0;
    return cachedQuaternionEulerArr[static_cast<size_t>(degrees) % 360];
}

void Halvo_Helpers::CreateEmptyMeshArrays(int32_t quadCount, std::vector<Vector3>& vertices, std::vector<Vector2>& uvs,
                                          std::vector<int>& triangles) {
    // A negative count is taken as none. Three quads give 12 vertices, 12 uvs and 18 indices; the
    // zeroed indices make triangles without area, so slots not yet written draw nothing.
    const size_t quads = quadCount > 0 ? static_cast<size_t>(quadCount) : 0;
    vertices.assign(4 * quads, Vector3{});
    uvs.assign(4 * quads, Vector2{});
    triangles.assign(6 * quads, 0);
}

void Halvo_Helpers::WriteQuad(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs, std::vector<int>& triangles,
                              int32_t index, Vector3 pos, float rot, Vector3 baseSize, Vector2 uv00, Vector2 uv11,
                              bool equalSides) {
    // The last element of the quad has to fit, not only the first: index 2 uses vertices 8 to 11
    // and triangle entries 12 to 17.
    if (index < 0 || 4 * static_cast<size_t>(index) + 3 >= vertices.size() ||
        4 * static_cast<size_t>(index) + 3 >= uvs.size() || 6 * static_cast<size_t>(index) + 5 >= triangles.size()) {
        engine::Debug::LogError(fmt::format("Halvo_Helpers: quad {} does not fit the mesh arrays", index));
        return;
    }
    const size_t v = 4 * static_cast<size_t>(index);
    const Vector3 h = baseSize * 0.5f;
    if (equalSides) {
        // Turns one half-diagonal by four angles a quarter turn apart, which gives the corners of
        // a square but not of a longer rectangle. At rot 0 with a half size of 1 they come out in
        // x and z as (1, -1), (-1, -1), (-1, 1) and (1, 1).
        vertices[v + 0] = pos + GetQuaternionEuler(rot - 270.0f) * h;
        vertices[v + 1] = pos + GetQuaternionEuler(rot - 180.0f) * h;
        vertices[v + 2] = pos + GetQuaternionEuler(rot - 90.0f) * h;
        vertices[v + 3] = pos + GetQuaternionEuler(rot) * h;
    } else {
        // Unequal sides: the rectangle's own corners, in the order the equal-sided rule gives at 0 degrees.
        const engine::Quaternion turn = GetQuaternionEuler(rot);
        vertices[v + 0] = pos + turn * Vector3(h.x, h.y, -h.z);
        vertices[v + 1] = pos + turn * Vector3(-h.x, h.y, -h.z);
        vertices[v + 2] = pos + turn * Vector3(-h.x, h.y, h.z);
        vertices[v + 3] = pos + turn * Vector3(h.x, h.y, h.z);
    }
    uvs[v + 0] = Vector2(uv00.x, uv11.y);
    uvs[v + 1] = Vector2(uv00.x, uv00.y);
    uvs[v + 2] = Vector2(uv11.x, uv00.y);
    uvs[v + 3] = Vector2(uv11.x, uv11.y);
    const size_t t = 6 * static_cast<size_t>(index);
    const int first = static_cast<int>(v);
    // The triangles share the diagonal from corner 1 to corner 3 and run round in the same
    // direction, so both face the same side; reordering one would turn it over.
    triangles[t + 0] = first + 0;
    triangles[t + 1] = first + 3;
    triangles[t + 2] = first + 1;
    triangles[t + 3] = first + 1;
    triangles[t + 4] = first + 3;
    triangles[t + 5] = first + 2;
}

// Overwrites one slot of arrays that must already be large enough, as CreateEmptyMeshArrays makes
// them; nothing grows here.
void Halvo_Helpers::AddToMeshArrays(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs,
                                    std::vector<int>& triangles, int32_t index, Vector3 pos, float rot,
                                    Vector3 baseSize, Vector2 uv00, Vector2 uv11) {
    WriteQuad(vertices, uvs, triangles, index, pos, rot, baseSize, uv00, uv11, baseSize.x == baseSize.z);
}

std::shared_ptr<engine::Mesh> Halvo_Helpers::CreateEmptyMesh() { return std::make_shared<engine::Mesh>(); }

std::shared_ptr<engine::Mesh> Halvo_Helpers::CreateMesh(Vector3 pos, float rot, Vector3 baseSize, Vector2 uv00,
                                                        Vector2 uv11) {
    return AddToMesh(nullptr, pos, rot, baseSize, uv00, uv11);
}

std::shared_ptr<engine::Mesh> Halvo_Helpers::AddToMesh(std::shared_ptr<engine::Mesh> mesh, Vector3 pos, float rot,
                                                       Vector3 baseSize, Vector2 uv00, Vector2 uv11) {
    if (!mesh) mesh = CreateEmptyMesh();
    // Works on copies and hands them back at the end. A mesh that was passed in is itself changed
    // and returned, not duplicated.
    std::vector<Vector3> vertices = mesh->vertices();
    std::vector<Vector2> uvs = mesh->uv();
    std::vector<int> triangles = mesh->triangles();
    // A mesh whose arrays disagree is squared up to its whole quads first.
    const size_t quads = std::min(vertices.size() / 4, std::min(uvs.size() / 4, triangles.size() / 6));
    // Cuts off leftovers and makes room for one more quad: 9 vertices, 8 uvs and 12 indices count
    // as 2 quads, become 12, 12 and 18, and the new quad takes index 2.
    vertices.resize(4 * quads + 4);
    uvs.resize(4 * quads + 4);
    triangles.resize(6 * quads + 6);
    WriteQuad(vertices, uvs, triangles, static_cast<int32_t>(quads), pos, rot, baseSize, uv00, uv11,
              baseSize.x == baseSize.y);
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Pads to two digits but does not cut longer values: 5 gives 05, 300 gives 12C and -1 gives
// FFFFFFFF.
std::string Halvo_Helpers::Dec_to_Hex(int32_t value) { return fmt::format("{:02X}", static_cast<uint32_t>(value)); }

int32_t Halvo_Helpers::Hex_to_Dec(std::string_view hex) {
    uint32_t value = 0;
    if (!ParseHex(hex, value)) {
        engine::Debug::LogError(fmt::format("Halvo_Helpers: \"{}\" is not a hexadecimal number; read as 0", hex));
        return 0;
    }
    // Eight digits can set the top bit, so FFFFFFFF comes back as -1.
    return static_cast<int32_t>(value);
}

// A channel in 0..1 gives two digits: 0.5 becomes 127.5, then 128, then 80. Values outside are not
// clamped, and 2.0 gives the three digits 1FE.
std::string Halvo_Helpers::Dec01_to_Hex(float value) { return Dec_to_Hex(RoundHalfEven(value * 255.0f)); }

float Halvo_Helpers::Hex_to_Dec01(std::string_view hex) { return static_cast<float>(Hex_to_Dec(hex)) / 255.0f; }

std::string Halvo_Helpers::GetStringFromColor(engine::Color color) {
    return Dec01_to_Hex(color.r) + Dec01_to_Hex(color.g) + Dec01_to_Hex(color.b);
}

std::string Halvo_Helpers::GetStringFromColorWithAlpha(engine::Color color) {
    return GetStringFromColor(color) + Dec01_to_Hex(color.a);
}

void Halvo_Helpers::GetStringFromColor(engine::Color color, std::string& red, std::string& green, std::string& blue,
                                       std::string& alpha) {
    red = Dec01_to_Hex(color.r);
    green = Dec01_to_Hex(color.g);
    blue = Dec01_to_Hex(color.b);
    alpha = Dec01_to_Hex(color.a);
}

std::string Halvo_Helpers::GetStringFromColor(float r, float g, float b) {
    return Dec01_to_Hex(r) + Dec01_to_Hex(g) + Dec01_to_Hex(b);
}

std::string Halvo_Helpers::GetStringFromColor(float r, float g, float b, float a) {
    return GetStringFromColor(r, g, b) + Dec01_to_Hex(a);
}

engine::Color Halvo_Helpers::GetColorFromString(std::string_view color) {
    if (color.size() < 6) {
        engine::Debug::LogError(fmt::format("Halvo_Helpers: \"{}\" is not a colour text; read as black", color));
        return engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    }
    // Each pair is read by itself, so a pair with a wrong digit becomes 0 and the other channels
    // still count.
    const float red = Hex_to_Dec01(color.substr(0, 2));
    const float green = Hex_to_Dec01(color.substr(2, 2));
    const float blue = Hex_to_Dec01(color.substr(4, 2));
    // Alpha needs both of its digits: with six or seven characters the colour is opaque.
    const float alpha = color.size() > 7 ? Hex_to_Dec01(color.substr(6, 2)) : 1.0f;
    return engine::Color(red, green, blue, alpha);
}
