#pragma once
// The league leaderboard's data: the 100 league bots of "LeadData.txt" (loaded at start, made anew
// for every league), the league list and its timer, and the league reward. The player's place in
// the league follows the cups the island's buildings earn.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/localization/ILocalizator.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "progression/LeadBotFile.h"

namespace engine {
struct TextAsset;
}

class AvatarManager;
class LeadItem;
class LeadSetter;
class RewardPopup;

class LeadManager : public engine::Behaviour, public ILocalizator {
public:
    static constexpr int32_t kBotCount = 100;
    static constexpr int32_t kFirstPlace = 2000;   // the place with no cups
    static constexpr int32_t kGeneratedPlace = 101;
    static constexpr int32_t kRewardPlaces = 100;  // places that earn the league's gold
    static constexpr int32_t kTextDefaultNickname = 345;

    // Editor-set.
    struct League {
        std::string name;
        int32_t localID = 0;  // text id of the name
        int32_t maxCups = 0;
        int32_t rank = 0;
        int32_t playerCount = 0;
        int32_t hours = 0;
        int32_t minutes = 0;
        int32_t seconds = 0;
        int32_t goldReward = 0;
        int32_t diamondReward = 0;
        std::string sprite;  // the league's badge
    };
    using LeadItemScore = LeadBotFile::Record;  // frame, avatar, name, rank, cups

    std::shared_ptr<const engine::TextAsset> nicknames;  // names separated by ","
    std::vector<League> leagues;
    engine::Ref<AvatarManager> avatarManager;
    engine::Ref<LeadSetter> leadSetter;
    engine::Ref<RewardPopup> rewardPopup;
    std::string fileName = "LeadData.txt";
    std::string filePath;  // empty until first built

    std::vector<std::optional<LeadItemScore>> leadScores;
    std::vector<std::string> splittedNicknames;
    int32_t kalanHours = 0;
    int32_t kalanMinutes = 0;
    int32_t kalanSeconds = 0;
    bool ligBitti = false;
    std::string ligData;  // the file's text last written or read

    int32_t KalanHours() const { return kalanHours; }
    int32_t KalanMinutes() const { return kalanMinutes; }
    int32_t KalanSeconds() const { return kalanSeconds; }
    bool LigBitti() const { return ligBitti; }
    const std::string& FilePath();
    const std::vector<std::string>* avatarSprites() const;
    const std::vector<std::string>* frameSprites() const;
    const std::vector<std::string>& GetNicknames() const { return splittedNicknames; }
    const std::vector<League>& GetLeagues() const { return leagues; }

    void Awake() override;
    void OnApplicationQuit() override;
    void ReLocalize() override {}

    // At game start: loads the league bots, or makes them.
    void OnGameINIT();
    // The leaderboard page shows.
    void OnShow();
    void SetLeaguePage();
    void SetLeagueTime();
    void CreateAndSaveBots();
    void LoadBotsFromFile();
    void SetLeadItem(LeadItem& row, int32_t index, int32_t rankNum, int32_t cups, bool isYou);
    void ShowRewardPopup();
    void PassTheNextLeague();
    void CountdownEndCallstack() {}

    // max(1, 2000 - cups / cupsPerBuilding); a cups-per-building below 1 counts as 1.
    static int32_t LeaguePlace(int32_t cups, int32_t cupsPerBuilding);
    // The cups of the bot at `rank`, the player being at `playerPlace` with `playerCups`.
    static int32_t BotCups(int32_t rank, int32_t playerPlace, int32_t playerCups);
    // The player's name on a row: the nickname, or text 345 while there is none.
    static std::string PlayerName();

private:
    void SplitNicknames();
    bool nicknamesSplit = false;
};
