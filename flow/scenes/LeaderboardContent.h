#pragma once
// The leaderboard tab's page: the mode buttons, title, league countdown and league road, the nine
// rows around the player's place with the player's own row, and the league reward popup; the league
// data and list view on the managers object.
#include <string>
#include <vector>

#include "progression/LeadManager.h"

namespace engine {
class GameObject;
}
class GameManager;
class HomeLayoutManager;
class MainPageManager;

namespace MainSceneNew {

// The shipped leagues (content/Leaderboard/Leagues.json), in order; empty with a logged error when
// the file is missing or broken.
struct LeagueTable {
    static constexpr const char* kResource = "Leaderboard/Leagues";
    static constexpr const char* kNicknames = "Leaderboard/Nicknames";

    struct Row {
        std::string name;
        int32_t localID = 0;
        int32_t hours = 0;
        int32_t minutes = 0;
        int32_t seconds = 0;
        int32_t goldReward = 0;
        std::string sprite;
        template <class F>
        static void JsonFields(F& field) {
            field("name", &Row::name);
            field("localID", &Row::localID);
            field("hours", &Row::hours);
            field("minutes", &Row::minutes);
            field("seconds", &Row::seconds);
            field("goldReward", &Row::goldReward);
            field("sprite", &Row::sprite);
        }
    };
    std::vector<Row> leagues;
    template <class F>
    static void JsonFields(F& field) {
        field("leagues", &LeagueTable::leagues);
    }

    static std::vector<LeadManager::League> Load();
};

inline constexpr int kLeaderboardRows = 9;

// Places the league data and the list view on `managers`, fills `page` (the bottom bar's leaderboard
// page) and binds the page's show event.
LeadManager& BuildLeaderboard(engine::GameObject& managers, engine::GameObject& page, HomeLayoutManager& tabs,
                              MainPageManager& mainPage, GameManager& game);

}  // namespace MainSceneNew
