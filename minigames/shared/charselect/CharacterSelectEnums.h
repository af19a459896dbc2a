#pragma once
// The kinds a crowd character can be dressed as, and the choices its dressing takes.
#include <cstdint>

namespace CharacterSelect {

enum class CharacterType : int32_t { Default = 0, Fan = 1, Football = 2 };

enum class BodyColor : int32_t { Normal = 0, Brown = 1, Dark = 2 };

enum class FootballTeams : int32_t {
    Argentina = 0,
    Brazil = 1,
    England = 2,
    France = 3,
    German = 4,
    Nether = 5,
    Portugal = 6,
    Spain = 7,
    Turkey = 8,
};

enum class HeadObjectType : int32_t { Beards = 0, Glasses = 1, Hairs = 2, Hats = 3 };

}  // namespace CharacterSelect
