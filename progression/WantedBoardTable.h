#pragma once
// The shipped wanted board (content/WantedPosters/WantedPeople.json): the nine persons and the
// posters' caption ids, which the main scene gives its WantedPosterSystem.
#include <cstdint>
#include <string>
#include <vector>

#include "progression/WantedPerson.h"

struct WantedBoardTable {
    static constexpr const char* kResource = "WantedPosters/WantedPeople";

    int32_t wantedLocalizedID = 0;
    int32_t rewardLocalizedID = 0;
    std::vector<WantedPerson> wantedPeoples;

    template <class F>
    static void JsonFields(F& field) {
        field("wantedLocalizedID", &WantedBoardTable::wantedLocalizedID);
        field("rewardLocalizedID", &WantedBoardTable::rewardLocalizedID);
        field("wantedPeoples", &WantedBoardTable::wantedPeoples);
    }

    // Empty, with a logged error, when the file is missing or unreadable: the board is then empty.
    static WantedBoardTable Load();
    std::vector<std::string> Problems() const;
};
