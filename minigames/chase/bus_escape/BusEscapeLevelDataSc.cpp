/*
 * Reads the levels from a JSON resource into the structs the game plays from. Private records
 * mirror the JSON, each naming its fields through JsonFields, and LoadBusEscapeLevels copies them
 * over in file order, turning plain numbers into engine vectors and quaternions. The records exist
 * only during the load.
 */
#include "minigames/chase/bus_escape/BusEscapeLevelDataSc.h"

#include "engine/resources/JsonResource.h"

namespace BusEscape {

namespace {

struct Vec3Record {
    float x = 0, y = 0, z = 0;
    template <class F>
    static void JsonFields(F& field) {
        field("x", &Vec3Record::x);
        field("y", &Vec3Record::y);
        field("z", &Vec3Record::z);
    }
};

struct QuatRecord {
    // The defaults form the identity rotation; all zeros would have no length to normalise by.
    float x = 0, y = 0, z = 0, w = 1;
    template <class F>
    static void JsonFields(F& field) {
        field("x", &QuatRecord::x);
        field("y", &QuatRecord::y);
        field("z", &QuatRecord::z);
        field("w", &QuatRecord::w);
    }
};

// One shape serves both of a level's lists, mens and PeopleCounts.
struct RunRecord {
    PuzzleColorType ColorType = PuzzleColorType::Null;
    int32_t PeopleCount = 0;
    template <class F>
    static void JsonFields(F& field) {
        field("ColorType", &RunRecord::ColorType);
        field("PeopleCount", &RunRecord::PeopleCount);
    }
};

struct CarRecord {
    PuzzleColorType ColorType = PuzzleColorType::Null;
    Vec3Record LocalPos;
    QuatRecord LocalRot;
    // Copied on without a range check; the car pool accepts 0 to 2, and logs and leaves out
    // anything else.
    int32_t CarModel = 0;
    template <class F>
    static void JsonFields(F& field) {
        field("ColorType", &CarRecord::ColorType);
        field("LocalPos", &CarRecord::LocalPos);
        field("LocalRot", &CarRecord::LocalRot);
        field("CarModel", &CarRecord::CarModel);
    }
};

struct LevelRecord {
    int32_t LevelID = 0;
    std::vector<RunRecord> mens;
    std::vector<RunRecord> PeopleCounts;
    std::vector<CarRecord> Cars;
    template <class F>
    static void JsonFields(F& field) {
        field("LevelID", &LevelRecord::LevelID);
        field("mens", &LevelRecord::mens);
        field("PeopleCounts", &LevelRecord::PeopleCounts);
        field("Cars", &LevelRecord::Cars);
    }
};

// The root of the JSON is an object with a levels array, not a bare array.
struct LevelsRecord {
    std::vector<LevelRecord> levels;
    template <class F>
    static void JsonFields(F& field) {
        field("levels", &LevelsRecord::levels);
    }
};

}  // namespace

std::vector<BusEscapeLevelDataSc> LoadBusEscapeLevels(const std::string& resource) {
    std::vector<BusEscapeLevelDataSc> out;
    const auto record = engine::LoadJsonResource<LevelsRecord>(resource, "BusEscape");
    // A resource that gives no record yields an empty list, so callers must be ready for no
    // levels.
    if (!record) return out;
    for (const LevelRecord& level : record->levels) {
        BusEscapeLevelDataSc data;
        data.LevelID = level.LevelID;
        for (const RunRecord& run : level.mens) data.mens.push_back({run.ColorType, run.PeopleCount});
        for (const RunRecord& run : level.PeopleCounts) data.PeopleCounts.push_back({run.ColorType, run.PeopleCount});
        // The rotation is normalised because rounded decimals are slightly off unit length: (0,
        // 0.7071, 0, 0.7071) has a squared length of about 0.99998. The values in braces must stay
        // in the order the car struct expects.
        for (const CarRecord& car : level.Cars)
            data.Cars.push_back({car.ColorType,
                                 {car.LocalPos.x, car.LocalPos.y, car.LocalPos.z},
                                 engine::Quaternion(car.LocalRot.x, car.LocalRot.y, car.LocalRot.z, car.LocalRot.w)
                                     .normalized(),
                                 car.CarModel});
        // Moved, so the three lists just filled are not copied again.
        out.push_back(std::move(data));
    }
    return out;
}

// Gives names for log messages. A switch with a default lets a stray number from a level file come
// out as "none", where a table lookup would need its own bounds check.
const char* ColorName(PuzzleColorType color) {
    switch (color) {
        case PuzzleColorType::Blue: return "blue";
        case PuzzleColorType::Red: return "red";
        case PuzzleColorType::Green: return "green";
        case PuzzleColorType::Yellow: return "yellow";
        case PuzzleColorType::Purple: return "purple";
        case PuzzleColorType::Turquoise: return "turquoise";
        default: return "none";
    }
}

}  // namespace BusEscape
