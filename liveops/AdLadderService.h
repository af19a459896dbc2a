#pragma once
// The ad ladder: an endless chain of numbered reward steps claimed strictly in order, free or after
// a rewarded video. The service owns the chain (the remote key "ad_ladder_config", else a built-in
// 30-step chain) and the player's position, kept in two direct preference entries that are flushed
// after every change. It grants a claimed step through ResourceManager and tells its listeners.
// One per scene; main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "liveops/AdLadderRemoteConfig.h"

class AdLadderService : public engine::Behaviour {
public:
    static constexpr const char* REMOTE_CONFIG_KEY = "ad_ladder_config";
    static constexpr const char* SAVE_ID = "adladder";
    static constexpr const char* CURRENT_INDEX_KEY = "adladder_CurrentIndex";
    static constexpr const char* CLAIMED_COUNT_KEY = "adladder_ClaimedCount";

    // After every successful claim, once the new position is stored.
    engine::Event<> OnRewardClaimed;
    // When a chain is installed and when the progress is reset.
    engine::Event<> OnConfigUpdated;
    // When a claimed step carries an item: its name and amount.
    engine::Event<const std::string&, int32_t> OnItemGranted;

    static AdLadderService* Instance();
    static bool HasInstance() { return Instance() != nullptr; }

    // The remote chain as the remote-configuration client holds it now; nothing for an empty value.
    static std::optional<AdLadderRemoteConfig> FetchConfigFromFirebase();
    // Nothing for an empty text, for JSON null, and (logged) for a text that cannot be read.
    static std::optional<AdLadderRemoteConfig> ParseConfig(const std::string& json);
    static AdLadderRemoteConfig CreateFallbackConfig();
    // The start-up's last step: this run's remote chain, when the key holds one, installed once on
    // the service (which was created before the values were active). The stored position is kept.
    static void InstallRemoteConfigOnce();

    // Null until a chain is installed.
    const AdLadderRemoteConfig* Config() const { return _config ? &*_config : nullptr; }
    // The absolute index of the head step; grows by one a claim and never wraps.
    int32_t CurrentIndex() const { return _currentIndex; }
    int32_t TotalClaimedCount() const { return _totalClaimedCount; }
    bool IsInitialized() const { return _isInitialized; }

    // Installs the chain, the built-in one for nothing.
    void Initialize(std::optional<AdLadderRemoteConfig> config);
    void InitializeFromJson(const std::string& json);
    int32_t GetLoopedIndex(int64_t absoluteIndex) const;
    // The step shown at display position d (0 = the head), or null without steps. Valid until the
    // next install.
    const AdLadderRewardDefinition* GetRewardAtDisplayIndex(int32_t displayIndex) const;
    bool CanClaimHead() const;
    bool HeadRequiresAd() const;
    // Grants the head step and advances. Shows no ad: the caller has had it watched, or the step is free.
    void ClaimHeadReward();
    // ClaimHeadReward in two halves, for a panel that animates between them: the grant and the
    // advance are saved in one commit when the price is paid (false: nothing was due), and the
    // listeners hear of the claim once the animation ends, or at once when it cannot run.
    bool PayHeadReward();
    void AnnounceClaim() { OnRewardClaimed.Invoke(); }
    void ResetProgress();

    void Awake() override;
    void OnDestroy() override;

private:
    void SaveProgress() const;

    std::optional<AdLadderRemoteConfig> _config;
    int32_t _currentIndex = 0;
    int32_t _totalClaimedCount = 0;
    bool _isInitialized = false;
    bool _remoteInstalled = false;
};
