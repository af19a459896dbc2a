#pragma once
// One driver of a pull-over day as the designers write it (content/PullOver/DayDrivers.json).
#include <cstdint>
#include <string>
#include <vector>

namespace Levels::PullOver {

struct PullOverDriverData {
    // "Normal", "Drunk", "Druged" or "Aggressive": the editor's role label.
    std::string kind = "Normal";
    std::string inspectorName;
    bool isRuner = false;
    int32_t weight = 1;
    std::vector<int32_t> speeds;
    int32_t dialogId = 0;
    float drunkness = 0.0f;
    bool IsWeedUser = false;
    bool shouldSearched = false;
    bool isMuscleMan = false;
    bool isWanted = false;
    int32_t wantedPersonID = 0;
    int32_t faceAnimState = 0;
    // What the frisk finds on this driver: the item's text id and whether it is dangerous.
    int32_t searchItemId = 0;
    bool searchItemDangerous = false;

    template <class F>
    static void JsonFields(F& field) {
        field("kind", &PullOverDriverData::kind);
        field("inspectorName", &PullOverDriverData::inspectorName);
        field("isRuner", &PullOverDriverData::isRuner);
        field("weight", &PullOverDriverData::weight);
        field("speeds", &PullOverDriverData::speeds);
        field("dialogId", &PullOverDriverData::dialogId);
        field("drunkness", &PullOverDriverData::drunkness);
        field("IsWeedUser", &PullOverDriverData::IsWeedUser);
        field("shouldSearched", &PullOverDriverData::shouldSearched);
        field("isMuscleMan", &PullOverDriverData::isMuscleMan);
        field("isWanted", &PullOverDriverData::isWanted);
        field("wantedPersonID", &PullOverDriverData::wantedPersonID);
        field("faceAnimState", &PullOverDriverData::faceAnimState);
        field("searchItemId", &PullOverDriverData::searchItemId);
        field("searchItemDangerous", &PullOverDriverData::searchItemDangerous);
    }
};

}  // namespace Levels::PullOver
