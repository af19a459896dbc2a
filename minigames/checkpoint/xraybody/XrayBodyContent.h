#pragma once
// What the body cabin's scene holds: the item catalogue (one entry per kind, its text id, whether it
// is harmful), the men of the queue and the cabin stages with each man's items and where they lie.
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/checkpoint/XrayKabinController.h"
#include "progression/WantedPersonEnum.h"

namespace XrayBody {

struct CatalogueEntry {
    XrayKabinController::FindItem kind;
    const char* name;
    int32_t textId;
    bool harmful;
    float scale;
};

struct ManEntry {
    const char* name;
    bool wanted = false;
    WantedPersonEnum wantedPerson = WantedPersonEnum{};
};

// The slots the cabin lays items into: tablet pictures and hit zones alike.
inline constexpr size_t kSlots = 3;

const std::vector<CatalogueEntry>& Catalogue();
const std::vector<ManEntry>& Men();
// Each stage's passenger groups, with their layouts filled in.
std::vector<XrayKabinController::Stage> Stages();
// Where the frisk hands start on the cabin's spot, and the hit-zone place of item slot i for a man.
engine::Vector3 HandsStart();
engine::Vector3 ZonePlace(size_t slot);

}  // namespace XrayBody
