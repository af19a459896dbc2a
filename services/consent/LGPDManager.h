#pragma once
// The country lookup behind the privacy rules: once per run, from the first frame, a GET of the
// lookup endpoint (ConsentSettings) whose plain-text reply carries a "loc=<country>" line. Its result
// answers the Brazil (LGPD) and GDPR-country tests; while the lookup is pending or found nothing,
// the tests fall back to the device's region. The state is process-wide, the component only runs
// the lookup. Main thread only.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"

class LGPDManager : public engine::Behaviour {
public:
    // The 27 member states of the European Union, then IS, LI, NO and GB.
    static const std::set<std::string, std::less<>>& GdprCountryCodes();

    // The country the lookup found, two upper-case letters; empty until then, and when it found none.
    static const std::optional<std::string>& cachedCountryCode();
    // The lookup has ended, with or without a country.
    static bool IsGeoIpCheckFinished();
    // The lookup was started in this run; one that never starts never finishes.
    static bool IsGeoIpCheckStarted();
    static const std::string& GeoIpUrl();

    // The lookup, as a routine for whichever component runs it. A second start in the same run ends
    // at once. Stopped early (its component gone), it counts as finished without a country.
    static engine::Routine PrefetchGeoIpRoutine();
    // Runs the lookup on this component.
    void StartPrefetching();

    static bool IsBrazil();
    static bool IsInGDPRRegion();
    // True only when the lookup found a country and it is not a GDPR country: the one case in
    // which the player's region is known to be outside the GDPR.
    static bool IsOutsideGDPRByLookup();

    // "de" -> "DE"; empty unless the text, trimmed, is exactly two ASCII letters.
    static std::string NormaliseCountryCode(std::string_view text);

    static void ResetForTests();
    // A finished lookup that found this country (or none).
    static void SetLookupResultForTests(std::optional<std::string> code);
};
