#include "services/consent/LGPDManager.h"

#include <memory>

#include "engine/culture/AsciiText.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/net/HttpRequest.h"
#include "services/consent/ConsentSettings.h"

namespace {

struct State {
    std::optional<std::string> cachedCountryCode;
    bool isGeoIpCheckStarted = false;
    bool isGeoIpCheckFinished = false;
};

State& S() {
    static State state;
    return state;
}

// Tells this run's lookup from one of an earlier (test) run whose routine ends late.
uint64_t& Generation() {
    static uint64_t generation = 0;
    return generation;
}

// Marks the lookup finished however its routine ends: at its end, or when it is stopped with its
// component (the frame is destroyed then, possibly while the runtime is torn down, so this touches
// nothing but the lookup's own state).
class LookupScope {
public:
    LookupScope() : generation_(Generation()) {}
    ~LookupScope() {
        if (generation_ == Generation()) S().isGeoIpCheckFinished = true;
    }
    LookupScope(const LookupScope&) = delete;
    LookupScope& operator=(const LookupScope&) = delete;

private:
    uint64_t generation_;
};

void ReadCountry(const std::string& reply) {
    std::string_view rest = reply;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (!line.starts_with("loc=")) continue;
        std::string code = LGPDManager::NormaliseCountryCode(line.substr(4));
        if (code.empty()) {
            // Outside input: never echoed into the log.
            engine::Debug::LogWarning("LGPD GeoIP: The reply's loc= value is not a two-letter country code; it is ignored.");
            return;
        }
        S().cachedCountryCode = code;
        engine::Debug::Log("LGPD GeoIP: Country resolved as " + code);
        return;
    }
}

std::string DeviceRegion() { return LGPDManager::NormaliseCountryCode(engine::Device::Facts().region); }

// The lookup's code when it finished with one; else the device region, with the fallback warning.
std::string CountryForRules(const char* fallbackWarning) {
    const State& s = S();
    if (s.isGeoIpCheckFinished && s.cachedCountryCode && !s.cachedCountryCode->empty()) return *s.cachedCountryCode;
    engine::Debug::LogWarning(fallbackWarning);
    return DeviceRegion();
}

}  // namespace

const std::set<std::string, std::less<>>& LGPDManager::GdprCountryCodes() {
    static const std::set<std::string, std::less<>> codes{
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
        "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB"};
    return codes;
}

const std::optional<std::string>& LGPDManager::cachedCountryCode() { return S().cachedCountryCode; }
bool LGPDManager::IsGeoIpCheckFinished() { return S().isGeoIpCheckFinished; }
bool LGPDManager::IsGeoIpCheckStarted() { return S().isGeoIpCheckStarted; }
const std::string& LGPDManager::GeoIpUrl() { return ConsentSettings::Current().geoIpUrl; }

engine::Routine LGPDManager::PrefetchGeoIpRoutine() {
    if (S().isGeoIpCheckStarted) co_return;
    S().isGeoIpCheckStarted = true;
    const ConsentSettings& settings = ConsentSettings::Current();
    if (settings.geoIpUrl.empty()) {
        // Not configured: finished without a country, as a failed lookup ends, but nothing is sent.
        engine::Debug::Log("LGPD GeoIP: No lookup address is configured; the device region decides.");
        S().isGeoIpCheckFinished = true;
        co_return;
    }
    auto request = engine::HttpRequest::Get(settings.geoIpUrl);
    request->SetTimeout(settings.geoIpTimeoutSeconds);
    LookupScope scope;
    request->Send();
    // A named wait: g++ 12 mishandles a temporary awaitable that owns captures.
    engine::WaitUntil replied{[request] { return request->isDone(); }};
    co_await replied;
    if (request->result() == engine::HttpResult::Success) {
        ReadCountry(request->text());
    } else {
        engine::Debug::LogWarning("LGPD GeoIP: Request failed - " + request->error());
    }
}

void LGPDManager::StartPrefetching() { StartCoroutine(PrefetchGeoIpRoutine()); }

bool LGPDManager::IsBrazil() {
    return CountryForRules("LGPD: Geo-IP pending/failed. Using RegionInfo fallback.") == "BR";
}

bool LGPDManager::IsInGDPRRegion() {
    return GdprCountryCodes().contains(CountryForRules("GDPR: Geo-IP pending/failed. Using RegionInfo fallback."));
}

bool LGPDManager::IsOutsideGDPRByLookup() {
    const State& s = S();
    return s.isGeoIpCheckFinished && s.cachedCountryCode && !GdprCountryCodes().contains(*s.cachedCountryCode);
}

std::string LGPDManager::NormaliseCountryCode(std::string_view text) {
    std::string_view trimmed = engine::ascii::Trim(text);
    if (trimmed.size() != 2) return {};
    std::string code;
    for (char c : trimmed) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') return {};
        code.push_back(c);
    }
    return code;
}

void LGPDManager::ResetForTests() {
    S() = State{};
    ++Generation();
}

void LGPDManager::SetLookupResultForTests(std::optional<std::string> code) {
    ResetForTests();
    S().isGeoIpCheckStarted = true;
    S().isGeoIpCheckFinished = true;
    S().cachedCountryCode = std::move(code);
}
