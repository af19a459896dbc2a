// Every wanted person of the board stands in the shipped content of the level his enumerator names,
// on a character whose right arrest reports him; and every name on the board has its text.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/json/Json.h"
#include "engine/resources/ContentPath.h"
#include "minigames/checkpoint/airport/AirportContent.h"
#include "minigames/checkpoint/xraybody/XrayBodyContent.h"
#include "minigames/traffic/carplate/CarPlateContent.h"
#include "minigames/traffic/streetcop/StreetPatrolContent.h"
#include "progression/WantedBoardTable.h"
#include "progression/WantedPosterSystem.h"

namespace {

using CopPatrol::StreetPatrolContent;

// A missing file gives "", so each caller checks the parsed result or the text itself.
std::string Read(std::string_view relative) { return engine::ReadContentText(relative).value_or(""); }

// Where each wanted person was found, as "level: character".
std::multimap<int, std::string> Placements() {
    // A multimap, because one person may be placed several times. The value must begin with the
    // level kind, since the test below matches it as a prefix.
    std::multimap<int, std::string> out;
    const auto street = engine::Json::FromJson<StreetPatrolContent>(Read(std::string(StreetPatrolContent::kResourcePath) + ".json"));
    // Expected and not asserted: a level that fails to parse is reported, and the remaining levels
    // are still collected.
    EXPECT_TRUE(street.has_value());
    if (street)
        for (const auto& layout : street->layouts)
            for (const auto& npc : layout.npcs) {
                if (!npc.isWanted) continue;
                // A remaining suspect ends in a fight, never in the arrest that reports him.
                EXPECT_TRUE(npc.isCriminal && !npc.isRemaining) << npc.name;
                // One option of type 2, the arrest, in any exchange is enough for the person to
                // pass.
                bool arrest = false;
                for (const auto& exchange : npc.exchanges)
                    for (const auto& option : exchange.options) arrest |= option.selectionType == 2;
                EXPECT_TRUE(arrest) << npc.name << " can never be arrested";
                out.emplace(npc.wantedID, "street patrol: " + npc.name);
            }

    const auto plates = engine::Json::FromJson<CarPlateContent>(Read(std::string(CarPlateContent::kResource) + ".json"));
    EXPECT_TRUE(plates.has_value());
    if (plates)
        for (size_t v = 0; v < plates->variants.size(); ++v)
            for (size_t d = 0; d < plates->variants[v].drivers.size(); ++d) {
                const auto& driver = plates->variants[v].drivers[d];
                if (!driver.isWanted) continue;
                // Status 0 is the driver without an offence, so any other status is accepted here.
                EXPECT_NE(driver.status, 0) << "a wanted driver is an offender: variant " << v << " driver " << d;
                out.emplace(driver.wantedPersonID, "car plate: " + driver.plate);
            }

    // This file is searched as plain text and not parsed. The pattern needs the key in quotes, a
    // colon and exactly one space, as in "wantedPersonID": 4, so a change of formatting would hide
    // the entries. Each person is added at most once, however often he appears.
    const std::string pullOver = Read("PullOver/DayDrivers.json");
    EXPECT_FALSE(pullOver.empty());
    for (int person = 0; person < WantedPosterSystem::kPersonCount; ++person)
        if (pullOver.find("\"wantedPersonID\": " + std::to_string(person)) != std::string::npos)
            out.emplace(person, "pull-over");

    for (const auto& day : AirPort::AirportContent::Load().days)
        for (const auto& passenger : day.passengers)
            if (passenger.isWanted) {
                EXPECT_EQ(passenger.drunkNess, 1) << passenger.name << ": only a drunk passenger's arrest reports";
                out.emplace(passenger.wantedPersonID, "airport: " + passenger.name);
            }

    for (const auto& man : XrayBody::Men())
        if (man.wanted) out.emplace(static_cast<int>(man.wantedPerson), std::string("x-ray body: ") + man.name);
    return out;
}

// Goes from the person to his placements: for every pair in the table, at least one placement must
// be in the named level. Further placements in other levels are allowed.
TEST(WantedPersonsContent, EachPersonStandsInTheLevelHisNameTells) {
    // The level kind each enumerator names.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "car plate"},     {1, "x-ray body"},    {2, "street patrol"}, {3, "street patrol"}, {4, "pull-over"},
        {5, "street patrol"}, {6, "street patrol"}, {7, "x-ray body"},    {8, "street patrol"},
    };
    const auto placed = Placements();
    for (const auto& [person, level] : cases) {
        SCOPED_TRACE(WantedPosterSystem::PersonName(person));
        // For a person placed nowhere both iterators are equal, the loop does not run and the
        // check below fails.
        const auto [first, last] = placed.equal_range(person);
        bool inHisLevel = false;
        // rfind with position 0 can match only at the very start, so this is a prefix test:
        // "street patrol: X" matches "street patrol", but the same words later in the text would
        // not.
        for (auto it = first; it != last; ++it) inHisLevel |= it->second.rfind(level, 0) == 0;
        EXPECT_TRUE(inHisLevel) << "nobody in the " << level << " is wanted person " << person;
    }
    // The table above looks up only the persons it lists, so an id outside the range, such as -1,
    // would go unnoticed without this pass over all placements.
    for (const auto& [person, where] : placed) {
        EXPECT_GE(person, 0) << where;
        EXPECT_LT(person, WantedPosterSystem::kPersonCount) << where;
    }
}

TEST(WantedPersonsContent, TheNamesOnTheBoardAreTranslatedNotTheEnglishEverywhere) {
    const WantedBoardTable board = WantedBoardTable::Load();
    ASSERT_EQ(board.wantedPeoples.size(), 9u);
    const auto english = Localizator::Parse(Read("Localization/00English.json"));
    const auto russian = Localizator::Parse(Read("Localization/05Russian.json"));
    ASSERT_TRUE(english && english->localizationEntries && russian && russian->localizationEntries);
    // Lookups below use operator[], which adds an empty string for an unknown id, so a missing
    // text shows up as "" instead of an exception.
    std::map<int, std::string> en, ru;
    for (const auto& r : *english->localizationEntries) en[r.id] = r.value;
    for (const auto& r : *russian->localizationEntries) ru[r.id] = r.value;
    std::set<int> ids;
    for (const WantedPerson& person : board.wantedPeoples) {
        SCOPED_TRACE(person.personName);
        // insert() reports false in second when the id was already in the set.
        EXPECT_TRUE(ids.insert(person.personNameID).second) << "two persons share a name id";
        // The English text is the name the table falls back to.
        EXPECT_EQ(en[person.personNameID], person.personName);
        // A language of another script writes every name in its own letters.
        ASSERT_FALSE(ru[person.personNameID].empty());
        // An absent text would be "" and would also differ from the name, which is why emptiness
        // is ruled out first.
        EXPECT_NE(ru[person.personNameID], person.personName);
    }
}

}  // namespace
