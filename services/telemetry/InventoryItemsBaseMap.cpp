/*
 * Holds a fixed table of item ids and looks one up by category and position. Id reads the table
 * through MapValue and checks both indexes first, so a bad pair ends in an exception and not in a
 * read past a row.
 */
#include "services/telemetry/InventoryItemsBaseMap.h"

#include "engine/runtime/Errors.h"

const std::array<std::vector<std::string>, 4>& InventoryItemsBaseMap::MapValue() {
    // Built on the first call and kept for the rest of the run, so references handed out by Id
    // stay valid. The order is the lookup key: moving an entry changes the id an item reports.
    static const std::array<std::vector<std::string>, 4> table = {{
        {"base_male_police", "sheriff_police", "fbi_police", "swat_police", "masked_police", "muscle_police",
         "secret_agent_police", "base_women_police", "women_fbi_police", "women_skirt_police", "mertle_referee",
         "dravik_player"},
        {"base_labrador_dog", "doberman_dog", "shepard_dog", "pitbull_dog", "akita_dog", "corgi_dog", "dalmatian_dog",
         "husky_dog", "pug_dog", "terrier_dog"},
        {"base_classic_car", "dodge_car", "audi_car", "lambo_car", "english_car", "batman_car", "bmw_car",
         "cyberpunk_car", "robocop_car", "bugatti_car", "mercedes_car", "hummer_car"},
        {"base_pistol_gun", "pistol_2_gun", "pistol_3_gun", "machine_1_gun", "machine_2_gun", "machine_3_gun",
         "ak_1_gun", "ak_2_gun", "ak_3_gun", "shotgun_1_gun", "shotgun_2_gun", "shotgun_3_gun"},
    }};
    return table;
}

const std::string& InventoryItemsBaseMap::Id(int32_t category, int32_t position) {
    const auto& table = MapValue();
    if (category < 0 || category >= static_cast<int32_t>(table.size()))
        throw engine::IndexOutOfRange("Index was outside the bounds of the array.");
    const auto& row = table[static_cast<size_t>(category)];
    // Row lengths differ: position 10 exists in category 0, which has twelve ids, but throws in
    // category 1, which has ten.
    if (position < 0 || position >= static_cast<int32_t>(row.size()))
        throw engine::IndexOutOfRange("Index was outside the bounds of the array.");
    return row[static_cast<size_t>(position)];
}
