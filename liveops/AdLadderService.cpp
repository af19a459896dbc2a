/*
 * Runs the ad ladder: it picks the chain of steps, maps an ever-growing position onto it, pays the
 * head step and stores the progress. Remote text is parsed, checked for playability and handed to
 * Initialize, which puts the built-in chain in place of anything rejected. Awake loads the stored
 * position before it installs a chain, so listeners of the install already see the right head. A
 * claim runs from PayHeadReward, which grants, advances and saves, to AnnounceClaim, which tells
 * the listeners.
 */
#include "liveops/AdLadderService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/objects/Ref.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/TypeName.h"
#include "flow/currency/ResourceManager.h"
#include "services/remoteconfig/FirebaseManager.h"

namespace {

engine::Ref<AdLadderService> g_instance;

constexpr const char* kContext = "ad_ladder";

// Stays at the maximum, since adding one there would be signed overflow, which is undefined.
int32_t SaturatingIncrement(int32_t value) { return value == std::numeric_limits<int32_t>::max() ? value : value + 1; }

bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A text that is JSON null asks for the built-in chain as plainly as an empty one does.
bool ReadsAsNull(const std::string& text) {
    // With exceptions off, malformed text yields a discarded value, which does not count as null
    // here.
    const auto document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    return document.is_null() && !document.is_discarded();
}

// The remote text now, or nothing (with the warning) when the client cannot answer.
std::optional<std::string> RemoteText() {
    try {
        return ZeltaSDK::FirebaseManager::GetValue(AdLadderService::REMOTE_CONFIG_KEY).StringValue();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(fmt::format("[AdLadder] Firebase fetch failed ({}: {}); using fallback ladder.",
                                              engine::DemangledTypeName(e), e.what()));
        return std::nullopt;
    }
}

// Why a chain read from the remote text cannot be played, or nothing. A chain with no step would
// leave the panel empty, and a step that grants nothing or takes a currency away is no reward.
std::optional<std::string> Unplayable(const AdLadderRemoteConfig& config) {
    // One bad step rejects the whole chain: 100 coins with -1 gems fails even though the step
    // grants something. The loop start is not checked here because GetLoopedIndex clamps it.
    if (config.rewards.empty()) return std::string("has no step");
    if (config.displayCount < 1) return fmt::format("shows {} steps at once", config.displayCount);
    for (size_t i = 0; i < config.rewards.size(); ++i) {
        const AdLadderRewardDefinition& step = config.rewards[i];
        if (step.coins < 0 || step.gems < 0 || step.badge < 0 || step.itemAmount < 0)
            return fmt::format("has a negative amount at step {}", i + 1);
        if (!step.HasAnyReward()) return fmt::format("grants nothing at step {}", i + 1);
    }
    return std::nullopt;
}

// The chain read from the remote text when it can be played; otherwise nothing, with one warning,
// so that the built-in ladder is installed instead.
std::optional<AdLadderRemoteConfig> Playable(std::optional<AdLadderRemoteConfig> config) {
    // Nothing passes through without a second warning; ParseConfig has already logged a text it
    // could not read.
    if (!config) return config;
    if (const auto why = Unplayable(*config)) {
        engine::Debug::LogWarning(fmt::format("[AdLadder] The remote chain {}; using the built-in ladder.", *why));
        return std::nullopt;
    }
    return config;
}

}  // namespace

AdLadderService* AdLadderService::Instance() { return g_instance.Get(); }

std::optional<AdLadderRemoteConfig> AdLadderService::FetchConfigFromFirebase() {
    // Only parses the value: nothing is installed, Playable is not applied, and an exception from
    // the client reaches the caller, unlike in RemoteText.
    const std::string text = ZeltaSDK::FirebaseManager::GetValue(REMOTE_CONFIG_KEY).StringValue();
    if (text.empty()) return std::nullopt;
    return ParseConfig(text);
}

std::optional<AdLadderRemoteConfig> AdLadderService::ParseConfig(const std::string& json) {
    if (json.empty()) return std::nullopt;
    try {
        return engine::Json::FromJson<AdLadderRemoteConfig>(json);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[AdLadder] JSON deserialize failed: ") + e.what());
        return std::nullopt;
    }
}

AdLadderRemoteConfig AdLadderService::CreateFallbackConfig() {
    AdLadderRemoteConfig config;
    config.enabled = true;
    config.displayCount = 6;
    // After the 30 steps the last ten repeat, indices 20 to 29. Ten is even and index 20 is free,
    // so free and video steps keep alternating across the wrap from 29 to 20.
    config.loopStartIndex = 20;
    // Even indices are free, odd ones need a video; every item step gives one item.
    struct Step {
        int32_t coins, gems, badge;
        const char* itemId;
        bool isVault;
    };
    static constexpr Step kSteps[] = {
        {100, 0, 0, "", false},    {0, 0, 0, "Spray", false},      {0, 2, 0, "", false},     {250, 0, 0, "", false},
        {200, 1, 25, "", true},    {0, 5, 0, "", false},           {500, 0, 0, "", false},   {0, 0, 0, "Helicopter", false},
        {0, 5, 0, "", false},      {500, 2, 25, "", true},         {800, 0, 0, "", false},   {0, 10, 0, "", false},
        {1000, 0, 0, "", false},   {0, 0, 0, "Motorcycle", false}, {800, 4, 50, "", true},   {0, 15, 0, "", false},
        {1600, 0, 0, "", false},   {0, 0, 0, "Teaser", false},     {0, 20, 0, "", false},    {1000, 8, 100, "", true},
        {1500, 0, 0, "", false},   {0, 15, 0, "", false},          {1500, 0, 0, "", false},  {0, 0, 0, "Motorcycle", false},
        {800, 5, 100, "", true},   {0, 15, 0, "", false},          {1500, 0, 0, "", false},  {0, 0, 0, "Teaser", false},
        {0, 20, 0, "", false},     {1000, 5, 100, "", true},
    };
    for (size_t i = 0; i < std::size(kSteps); ++i) {
        const Step& s = kSteps[i];
        AdLadderRewardDefinition step;
        step.coins = s.coins;
        step.gems = s.gems;
        step.badge = s.badge;
        step.itemId = s.itemId;
        // Item-less steps get amount 0, so the amount agrees with the empty name.
        step.itemAmount = step.itemId.empty() ? 0 : 1;
        step.requiresAd = i % 2 == 1;
        step.isVault = s.isVault;
        config.rewards.push_back(std::move(step));
    }
    return config;
}

void AdLadderService::InstallRemoteConfigOnce() {
    AdLadderService* service = Instance();
    // The flag is also set when Awake read a non-blank text, so that chain is not installed a
    // second time.
    if (!service || service->_remoteInstalled) return;
    const std::optional<std::string> text = RemoteText();
    // An absent or empty key keeps the chain installed at creation.
    if (!text || Blank(*text)) return;
    // Set before the install and whatever its outcome: a text that turns out unplayable still uses
    // up the one attempt and leaves the built-in chain.
    service->_remoteInstalled = true;
    service->InitializeFromJson(*text);
}

void AdLadderService::Initialize(std::optional<AdLadderRemoteConfig> config) {
    // Replaces the stored chain, so pointers from GetRewardAtDisplayIndex must not be kept across
    // this call. The position is untouched and now points into the new chain.
    _config = config ? std::move(config) : CreateFallbackConfig();
    _isInitialized = true;
    // Invoked last, so listeners find the new chain and the initialized flag already in place.
    OnConfigUpdated.Invoke();
}

void AdLadderService::InitializeFromJson(const std::string& json) {
    std::optional<AdLadderRemoteConfig> parsed = ParseConfig(json);
    // JSON null is a request for the built-in chain, so it skips the warning that unreadable text
    // gets below.
    if (!parsed && ReadsAsNull(json)) {
        Initialize(std::nullopt);
        return;
    }
    if (!parsed) {
        engine::Debug::LogWarning("[AdLadder] Failed to parse remote config JSON, falling back to default ladder.");
        Initialize(std::nullopt);
        return;
    }
    parsed = Playable(std::move(parsed));
    if (!parsed) {
        Initialize(std::nullopt);
        return;
    }
    // Logged before the move below, which leaves the parsed chain's contents unspecified.
    engine::Debug::Log(fmt::format("[AdLadder] Loaded config from Firebase: enabled={}, rewards={}, loopStartIndex={}",
                                   parsed->enabled ? "True" : "False", parsed->rewards.size(), parsed->loopStartIndex));
    Initialize(std::move(parsed));
}

// Maps an endless position onto the chain: the first pass runs straight through, later ones repeat
// from the loop start. With 30 steps and loop start 20, position 29 gives 29, 30 gives 20, 39
// gives 29 and 40 gives 20 again.
int32_t AdLadderService::GetLoopedIndex(int64_t absoluteIndex) const {
    const int64_t n = _config ? static_cast<int64_t>(_config->rewards.size()) : 0;
    if (n == 0) return 0;
    if (absoluteIndex < n) return static_cast<int32_t>(absoluteIndex);
    // Clamping to n - 1 keeps the divisor below at 1 or more. A loop start of 50 in a 30-step
    // chain becomes 29, so the last step repeats.
    const int64_t s = std::clamp<int64_t>(_config->loopStartIndex, 0, n - 1);
    return static_cast<int32_t>(s + (absoluteIndex - n) % (n - s));
}

const AdLadderRewardDefinition* AdLadderService::GetRewardAtDisplayIndex(int32_t displayIndex) const {
    if (!_config || _config->rewards.empty()) return nullptr;
    // Added in 64 bits, because a position near the int32 maximum plus a display offset would
    // overflow.
    const int32_t index = GetLoopedIndex(static_cast<int64_t>(_currentIndex) + displayIndex);
    // A negative sum, such as head 0 with display index -1, comes back from GetLoopedIndex
    // unchanged and is refused here.
    if (index < 0 || static_cast<size_t>(index) >= _config->rewards.size()) return nullptr;
    return &_config->rewards[static_cast<size_t>(index)];
}

// Does not look at the steps; PayHeadReward checks separately that a head exists.
bool AdLadderService::CanClaimHead() const { return _isInitialized && _config && _config->enabled; }

bool AdLadderService::HeadRequiresAd() const {
    const AdLadderRewardDefinition* head = GetRewardAtDisplayIndex(0);
    // False also when there is no head, so this alone does not mean a free claim is possible.
    return head && head->requiresAd;
}

void AdLadderService::ClaimHeadReward() {
    if (PayHeadReward()) AnnounceClaim();
}

bool AdLadderService::PayHeadReward() {
    if (!CanClaimHead()) return false;
    const AdLadderRewardDefinition* head = GetRewardAtDisplayIndex(0);
    if (!head) return false;
    // A copy: a listener may install another chain.
    const AdLadderRewardDefinition step = *head;
    // The rewards and the step's advance land together, or a crash between them pays twice.
    engine::SaveBatch oneStep;
    if (step.coins > 0) ResourceManager::SetGoldCount(step.coins, kContext);
    if (step.gems > 0) ResourceManager::SetDiamondCount(step.gems, kContext);
    if (step.badge > 0) ResourceManager::SetRozetCount(step.badge, kContext);
    // The item is handed to the listeners, not granted here. They run before the advance, so
    // CurrentIndex still names the step being paid.
    if (step.HasItem()) OnItemGranted.Invoke(step.itemId, step.itemAmount);
    _currentIndex = SaturatingIncrement(_currentIndex);
    _totalClaimedCount = SaturatingIncrement(_totalClaimedCount);
    SaveProgress();
    return true;
}

void AdLadderService::ResetProgress() {
    _currentIndex = 0;
    _totalClaimedCount = 0;
    // Stored before the event, so listeners that redraw see progress that is already saved.
    SaveProgress();
    OnConfigUpdated.Invoke();
}

void AdLadderService::SaveProgress() const {
    engine::PlayerPrefs::SetInt(CURRENT_INDEX_KEY, _currentIndex);
    engine::PlayerPrefs::SetInt(CLAIMED_COUNT_KEY, _totalClaimedCount);
    // Flushes after both entries are set, so the position and the count are written out together.
    engine::PlayerPrefs::Save();
}

void AdLadderService::Awake() {
    // A second service destroys itself before it reads the progress or installs a chain, leaving
    // the first one in charge.
    if (g_instance && g_instance.Get() != this) {
        engine::Object::Destroy(this);
        return;
    }
    g_instance = engine::Ref<AdLadderService>(this);
    _currentIndex = engine::PlayerPrefs::GetInt(CURRENT_INDEX_KEY, 0);
    _totalClaimedCount = engine::PlayerPrefs::GetInt(CLAIMED_COUNT_KEY, 0);
    // The head counts up from 0; a damaged negative entry starts the ladder over instead of reading
    // before the first step.
    if (_currentIndex < 0) {
        engine::Debug::LogWarning(
            fmt::format("[AdLadder] The stored position {} is negative; the ladder starts from step 1.", _currentIndex), this);
        _currentIndex = 0;
    }
    std::optional<AdLadderRemoteConfig> config;
    if (const std::optional<std::string> text = RemoteText(); text && !text->empty()) {
        // A blank text leaves the flag unset, so InstallRemoteConfigOnce may still install a chain
        // later.
        _remoteInstalled = !Blank(*text);
        config = Playable(ParseConfig(*text));
    }
    Initialize(std::move(config));
}

void AdLadderService::OnDestroy() {
    // The check keeps a destroyed duplicate from clearing the reference to the live service.
    if (g_instance.Get() == this) g_instance = engine::Ref<AdLadderService>();
}
