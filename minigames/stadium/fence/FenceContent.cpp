/*
 * Supplies the officers' colours from one shared table and the upgrade prices as a fresh list on
 * each call.
 */
#include "minigames/stadium/fence/FenceContent.h"

#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace FenceLevel::FenceContent {

// Built on the first call and kept for the rest of the program, so the reference stays valid.
// Position is identity here: inserting an entry in the middle shifts the looks of those after it.
const std::vector<Officer>& Officers() {
    static const std::vector<Officer> officers = {
        {{0.10f, 0.15f, 0.45f, 1}, {1.00f, 0.85f, 0.75f, 1}}, {{0.10f, 0.15f, 0.45f, 1}, {0.70f, 0.50f, 0.35f, 1}},
        {{0.15f, 0.15f, 0.20f, 1}, {0.35f, 0.25f, 0.20f, 1}}, {{0.20f, 0.30f, 0.55f, 1}, {1.00f, 0.85f, 0.75f, 1}},
        {{0.05f, 0.05f, 0.10f, 1}, {0.70f, 0.50f, 0.35f, 1}}, {{0.25f, 0.35f, 0.25f, 1}, {1.00f, 0.85f, 0.75f, 1}},
        {{0.40f, 0.40f, 0.45f, 1}, {0.35f, 0.25f, 0.20f, 1}}, {{0.10f, 0.20f, 0.60f, 1}, {1.00f, 0.80f, 0.70f, 1}},
        {{0.55f, 0.10f, 0.10f, 1}, {0.70f, 0.50f, 0.35f, 1}}, {{0.10f, 0.10f, 0.10f, 1}, {1.00f, 0.85f, 0.75f, 1}},
        {{0.30f, 0.25f, 0.15f, 1}, {0.35f, 0.25f, 0.20f, 1}}, {{0.20f, 0.20f, 0.30f, 1}, {0.60f, 0.75f, 0.55f, 1}},
    };
    return officers;
}

// Index 0 has its own list and any other index gets the second one. The third step costs 350 for
// index 0 and 300 otherwise.
std::vector<int32_t> Prices(int32_t index) {
    if (index == 0) return {100, 200, 350, 500, 750, 1000};
    return {80, 160, 300, 450, 650, 900};
}

}  // namespace FenceLevel::FenceContent
