#pragma once
// The airport days as the designers write them (content/Airport/Days.json): each day's passengers
// in queue order with their line, drunkenness and wanted mark.
#include <cstdint>
#include <string>
#include <vector>

namespace AirPort {

struct AirportPassengerContent {
    std::string name;
    int32_t talkID = 0;
    int32_t drunkNess = 0;
    bool isWanted = false;
    int32_t wantedPersonID = 0;
    template <class F>
    static void JsonFields(F& field) {
        field("name", &AirportPassengerContent::name);
        field("talkID", &AirportPassengerContent::talkID);
        field("drunkNess", &AirportPassengerContent::drunkNess);
        field("isWanted", &AirportPassengerContent::isWanted);
        field("wantedPersonID", &AirportPassengerContent::wantedPersonID);
    }
};

struct AirportDayContent {
    std::vector<AirportPassengerContent> passengers;
    template <class F>
    static void JsonFields(F& field) {
        field("passengers", &AirportDayContent::passengers);
    }
};

struct AirportContent {
    static constexpr const char* kResource = "Airport/Days";
    // The level ends after this many decisions, so every day needs at least so many passengers.
    static constexpr size_t kDecisions = 3;
    std::vector<AirportDayContent> days;
    template <class F>
    static void JsonFields(F& field) {
        field("days", &AirportContent::days);
    }

    static AirportContent Load();
    // What breaks the level's expectations (no day, a day short of passengers, a bad wanted id).
    std::vector<std::string> Problems() const;
    size_t LongestDay() const;
};

}  // namespace AirPort
