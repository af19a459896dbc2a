#include "minigames/stadium/fence/FenceContent.h"

#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace FenceLevel::FenceContent {

namespace {
CharacterSelect::MaterialPtr Mat(const std::string& name, engine::Color colour) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    m->SetColor(colour);
    return m;
}
}  // namespace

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

std::vector<int32_t> Prices(int32_t index) {
    if (index == 0) return {100, 200, 350, 500, 750, 1000};
    return {80, 160, 300, 450, 650, 900};
}

CharacterSelect::CharacterSelectorMaterials Materials() {
    static const char* teams[9] = {"Argentina", "Brazil", "England", "France", "German", "Nether", "Portugal", "Spain", "Turkey"};
    static const engine::Color kits[9] = {{0.5f, 0.8f, 1, 1},    {1, 0.9f, 0.1f, 1},  {1, 1, 1, 1},
                                          {0.1f, 0.2f, 0.7f, 1}, {0.9f, 0.9f, 0.9f, 1}, {1, 0.5f, 0, 1},
                                          {0.7f, 0, 0.1f, 1},    {0.8f, 0.1f, 0.1f, 1}, {0.9f, 0, 0, 1}};
    CharacterSelect::CharacterSelectorMaterials mats;
    for (int i = 0; i < 9; ++i) {
        const std::string t = teams[i];
        mats.teamBody.push_back({t, Mat(t + " shirt", kits[i]), Mat(t + " shoes", kits[i]), Mat(t + " shorts", kits[i]),
                                 Mat(t + " socks", kits[i])});
        mats.accessories.push_back({t, Mat(t + " jester hat", kits[i]), Mat(t + " scarf", kits[i]), Mat(t + " cap", kits[i])});
    }
    const char* tones[3] = {"Normal", "Brown", "Dark"};
    const engine::Color skin[3] = {{1, 0.85f, 0.75f, 1}, {0.7f, 0.5f, 0.35f, 1}, {0.35f, 0.25f, 0.2f, 1}};
    for (int i = 0; i < 3; ++i) {
        const std::string t = tones[i];
        mats.bodyColor.push_back({t, Mat(t + " head", skin[i]), Mat(t + " legs", skin[i]), Mat(t + " torso", skin[i])});
    }
    return mats;
}

}  // namespace FenceLevel::FenceContent
