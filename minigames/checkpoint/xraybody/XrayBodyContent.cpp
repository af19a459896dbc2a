/*
 * Supplies the fixed tables of items and men and turns a compact plan into the stages the cabin
 * controller plays. Both tables are built on the first call and then shared by reference, while
 * the stages are built anew for each caller. Item places come from one layout rule measured from
 * the start point of the hands, so the passenger groups and the scene's hit zones agree.
 */
#include "minigames/checkpoint/xraybody/XrayBodyContent.h"

namespace XrayBody {

namespace {
using K = XrayKabinController::FindItem;
}  // namespace

// The values in a row are kind, name, text id, harmful and scale. Text ids run from 6700 to 6717
// in row order. The sword, axe, assault rifle and saw are scaled to 0.8.
const std::vector<CatalogueEntry>& Catalogue() {
    static const std::vector<CatalogueEntry> entries = {
        {K::Emzik, "Pacifier", 6700, false, 1.0f},     {K::HesapMakinesi, "Calculator", 6701, false, 1.0f},
        {K::Hamburger, "Hamburger", 6702, false, 1.0f}, {K::Ruj, "Lipstick", 6703, false, 1.0f},
        {K::Muz, "Banana", 6704, false, 1.0f},          {K::Pizza, "Pizza", 6705, false, 1.0f},
        {K::Domates, "Tomato", 6706, false, 1.0f},      {K::Kupa, "Cup", 6707, false, 1.0f},
        {K::Tren, "Toy train", 6708, false, 1.0f},      {K::Yuzuk, "Ring", 6709, false, 1.0f},
        {K::Kilic, "Sword", 6710, true, 0.8f},          {K::Balta, "Axe", 6711, true, 0.8f},
        {K::Bomba, "Bomb", 6712, true, 1.0f},           {K::Bicak, "Knife", 6713, true, 1.0f},
        {K::Tabanca, "Pistol", 6714, true, 1.0f},       {K::Keles, "Assault rifle", 6715, true, 0.8f},
        {K::ElBombasi, "Hand grenade", 6716, true, 1.0f}, {K::Testere, "Saw", 6717, true, 0.8f},
    };
    return entries;
}

// A row with only a name keeps the defaults and is not wanted. The scene builds the queue in this
// order.
const std::vector<ManEntry>& Men() {
    static const std::vector<ManEntry> men = {
        {"Oliver"}, {"Lucas"}, {"Mateo"}, {"Hugo"}, {"Viktor", true, WantedPersonEnum::Level_Xray_HapMan},
        {"Emil"},   {"Gorbleton", true, WantedPersonEnum::Xray_Gorbleton},
    };
    return men;
}

engine::Vector3 HandsStart() { return {0.222f, 1.38f, -0.028f}; }

// The slot wraps at kSlots, so any index gives a valid place. Slot 1 gives x 0.222 - 0.5 = -0.278,
// and slot 2 gives y 1.38 - 0.5 = 0.88.
engine::Vector3 ZonePlace(size_t slot) {
    // Half a unit right of the hands, half left, half below: apart enough that a drag to one
    // never brushes another.
    static const engine::Vector3 offsets[kSlots] = {{0.5f, 0, 0}, {-0.5f, 0, 0}, {0, -0.5f, 0}};
    const engine::Vector3 start = HandsStart();
    const engine::Vector3 o = offsets[slot % kSlots];
    return {start.x + o.x, start.y + o.y, start.z + o.z};
}

// An inner list is one man's items. An empty list still makes a passenger group, one with nothing
// to find.
std::vector<XrayKabinController::Stage> Stages() {
    struct Plan {
        const char* name;
        int32_t nameID;
        std::vector<std::vector<K>> men;
    };
    const std::vector<Plan> plan = {
        {"Lunch break", 7560, {{K::Hamburger, K::Kupa}, {K::Tabanca}, {}}},
        {"Holiday rush", 7561, {{K::Muz, K::Ruj}, {K::Kilic, K::Balta}, {K::Yuzuk}}},
        {"Toy fair", 7562, {{K::Testere}, {K::Pizza, K::Domates, K::Tren, K::Bomba}, {K::ElBombasi, K::Emzik}}},
        {"Night flight", 7563, {{K::HesapMakinesi}, {}, {K::Keles, K::Bicak}}},
    };
    std::vector<XrayKabinController::Stage> stages;
    for (const auto& [name, nameID, men] : plan) {
        XrayKabinController::Stage stage;
        stage.name = name;
        stage.nameID = nameID;
        for (size_t m = 0; m < men.size(); ++m) {
            XrayKabinController::ItemGroup g;
            g.name = std::string(name) + " " + std::to_string(m + 1);
            g.itemTypes = men[m];
            // The layout lists must stay as long as itemTypes, because entry i of each describes
            // the same item.
            for (size_t i = 0; i < g.itemTypes.size(); ++i) {
                g.position3D.push_back(ZonePlace(i));
                // Items 0, 1 and 2 get x -220, 0 and 220, the same places as the tablet's picture
                // slots.
                g.position2D.push_back({-220.0f + 220.0f * static_cast<float>(i % kSlots), 0, 0});
                g.rotation2D.push_back({0, 0, i % 2 == 0 ? 0.0f : 8.0f});
                g.scale2D.push_back(engine::Vector3::one);
            }
            stage.passengers.push_back(std::move(g));
        }
        stages.push_back(std::move(stage));
    }
    return stages;
}

}  // namespace XrayBody
