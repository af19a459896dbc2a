#pragma once
// The 32 named layers. Layers 0, 1, 2, 4 and 5 have their engine names; content names the rest.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    static constexpr int kUILayer = 5;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view layerName);
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    static void SetLayerName(int layer, std::string layerName);
    // Back to the engine's built-in names only.
    static void ResetNames();

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }
};

}  // namespace engine
