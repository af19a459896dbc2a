/*
 * Looks layer names up in one process-wide table of 32 strings, built on first use and shared by
 * every LayerMask, and folds layer numbers into bit masks.
 */
#include "engine/objects/LayerMask.h"

#include <array>

#include "engine/runtime/Errors.h"

namespace engine {

namespace {
std::array<std::string, 32> BuiltIn() {
    std::array<std::string, 32> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = BuiltIn();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (layerName.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[i] == layerName) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    int mask = 0;
    for (auto n : layerNames) {
        int layer = NameToLayer(n);
        // Unknown names add no bit. With the built-in names, Water and UI give 16 | 32 = 48.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string layerName) {
    if (layer < 0 || layer >= 32) throw ArgumentError("A layer is 0 to 31.");
    Names()[layer] = std::move(layerName);
}

void LayerMask::ResetNames() { Names() = BuiltIn(); }

}  // namespace engine
