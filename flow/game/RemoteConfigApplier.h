#pragma once
// The remote-configuration row table of the start-up: every remote key in its order, each row on its
// own (a missing or unusable value keeps its target and never stops the later rows). JSON tables are
// read whole and checked before anything is written. GameManager::SetFirebaseRemoteConfigDatas runs
// it when the fetched values arrive.
#include <optional>

class GameManager;
class RemoteConfigReader;
struct GameEconomy;

class RemoteConfigApplier {
public:
    explicit RemoteConfigApplier(GameManager& game) : game_(game) {}

    void Apply(const RemoteConfigReader& remote);

private:
    void ApplyAnalyticsStart(const RemoteConfigReader& remote);
    void ApplyVideoButtonStates(const RemoteConfigReader& remote);
    static void ApplyButtonGoldAmounts(const RemoteConfigReader& remote);
    static std::optional<GameEconomy> ApplyGameEconomy(const RemoteConfigReader& remote);
    void ApplyRankTargets(const GameEconomy& economy);
    void ApplyDailyRewards(const RemoteConfigReader& remote);
    static void ApplyCaptainShowplace(const RemoteConfigReader& remote);
    static void ApplyTribuneRewards(const RemoteConfigReader& remote);
    static void ApplyFenceLevelDatas(const RemoteConfigReader& remote);
    static void ApplyFenceLevelRewards(const RemoteConfigReader& remote);
    static void ApplyIslandBuildingDatas(const RemoteConfigReader& remote);

    GameManager& game_;
};
