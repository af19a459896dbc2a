#pragma once
// The border check as the designers write it (content/Border/Level.json): the cars with their stop
// positions, the check stages (the suspect car, its hiding place, the find and the tools that find
// it, the queue), the quota and the card texts. Vectors are [x, y, z].
#include <cstdint>
#include <string>
#include <vector>

namespace Border {

struct BorderCarContent {
    int32_t aracTipi = 0;
    float stopPosZ = 0.0f;
    template <class F>
    static void JsonFields(F& field) {
        field("aracTipi", &BorderCarContent::aracTipi);
        field("stopPosZ", &BorderCarContent::stopPosZ);
    }
};

struct FoundItemContent {
    int32_t itemType = 0;
    int32_t toolType = 0;
    std::string sprite;
    bool isHarmful = false;
    std::vector<float> glowOrbPosition;
    float dogStopPoint = 0.0f;
    std::vector<float> camAngle;
    std::vector<float> camPosition;
    float fieldOfView = 60.0f;
    template <class F>
    static void JsonFields(F& field) {
        field("itemType", &FoundItemContent::itemType);
        field("toolType", &FoundItemContent::toolType);
        field("sprite", &FoundItemContent::sprite);
        field("isHarmful", &FoundItemContent::isHarmful);
        field("glowOrbPosition", &FoundItemContent::glowOrbPosition);
        field("dogStopPoint", &FoundItemContent::dogStopPoint);
        field("camAngle", &FoundItemContent::camAngle);
        field("camPosition", &FoundItemContent::camPosition);
        field("fieldOfView", &FoundItemContent::fieldOfView);
    }
};

struct CheckStageContent {
    std::string name;
    int32_t aracTipi = 0;
    int32_t hidePoint = 0;
    FoundItemContent item;
    std::vector<int32_t> searchTools;
    std::vector<int32_t> gelenAraclar;
    // The hiding place's opening: "seat", "gear", "grinder" or "prybar"; its contraband pieces; the
    // pry bar's rocking axis (0 x, 1 y, 2 z).
    std::string mechanic;
    int32_t pieces = 0;
    int32_t rotateDirection = 1;
    template <class F>
    static void JsonFields(F& field) {
        field("name", &CheckStageContent::name);
        field("aracTipi", &CheckStageContent::aracTipi);
        field("hidePoint", &CheckStageContent::hidePoint);
        field("item", &CheckStageContent::item);
        field("searchTools", &CheckStageContent::searchTools);
        field("gelenAraclar", &CheckStageContent::gelenAraclar);
        field("mechanic", &CheckStageContent::mechanic);
        field("pieces", &CheckStageContent::pieces);
        field("rotateDirection", &CheckStageContent::rotateDirection);
    }
};

// The stage tool a mechanic opens with (the pry bar, the grinder, the cutter); -1 for an unknown one.
int32_t MechanicTool(const std::string& mechanic);

struct BorderContent {
    static constexpr const char* kResource = "Border/Level";
    int32_t carQuota = 1;
    int32_t cards = 3;
    float carStartPosZ = 0.0f;
    float carGoPosZ = 0.0f;
    std::vector<int32_t> positiveLocalID;
    std::vector<int32_t> negativeLocalID;
    std::vector<BorderCarContent> cars;
    std::vector<CheckStageContent> stages;
    // The flying icons of the contraband counter, and the suspect models.
    int32_t iconPool = 0;
    int32_t suspects = 0;
    template <class F>
    static void JsonFields(F& field) {
        field("carQuota", &BorderContent::carQuota);
        field("cards", &BorderContent::cards);
        field("carStartPosZ", &BorderContent::carStartPosZ);
        field("carGoPosZ", &BorderContent::carGoPosZ);
        field("positiveLocalID", &BorderContent::positiveLocalID);
        field("negativeLocalID", &BorderContent::negativeLocalID);
        field("cars", &BorderContent::cars);
        field("stages", &BorderContent::stages);
        field("iconPool", &BorderContent::iconPool);
        field("suspects", &BorderContent::suspects);
    }

    static BorderContent Load();
    // What breaks the level's expectations: no stage, a quota outside 1 .. a queue's length, a queue
    // car without a stage or a model, too few card texts, a stage no tool can search, a find window
    // that the walk's first frame already lies in, a vector without three values, a stage without
    // pieces or an unknown mechanic or one whose tool cannot open it, fewer icons than a stage's
    // pieces, no suspect model.
    std::vector<std::string> Problems() const;
};

}  // namespace Border
