#pragma once
// The passport levels as shipped (content/Passport/Levels.json) and what the level's code expects of
// them: three passengers or more per level, figures the scene holds, known texts.
#include <string>
#include <vector>

#include "minigames/checkpoint/passport/PassportLevel.h"

namespace EPassportLevel {

struct PassportContent {
    static constexpr const char* kResource = "Passport/Levels";
    static constexpr size_t kPassengers = 3;
    // Figures 0-28 are dressed by range; the scene holds this many.
    static constexpr int32_t kFigures = 29;

    std::vector<PassportLevel> levels;
    template <class F>
    static void JsonFields(F& field) {
        field("levels", &PassportContent::levels);
    }

    static PassportContent Load();
    // Every broken expectation, one sentence each; `known` tells whether a text id exists.
    template <class Known>
    std::vector<std::string> Problems(Known known) const;
};

}  // namespace EPassportLevel

#include "minigames/checkpoint/passport/PassportContentProblems.h"
