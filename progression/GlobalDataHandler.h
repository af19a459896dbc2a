#pragma once
// The global leaderboard's data: the 200 bots of "GlobalLeadData.txt" (made once, afterwards only
// their placeholder names repaired) and the player's place by score, kept in the preference
// "GlobalPlayerRank".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "progression/LeadBotFile.h"

class AvatarManager;
class LeadManager;

class GlobalDataHandler {
public:
    static constexpr int32_t kBotCount = 200;
    static constexpr int32_t kTopScore = 150000;  // the score of place 1
    static constexpr int32_t kLastPlace = 15000;  // the place of score 0
    static constexpr int32_t kPicturesWithoutScreen = 6;
    static constexpr const char* kRankKey = "GlobalPlayerRank";
    static constexpr const char* kPlaceholderName = "Player ";

    using GlobalBotData = LeadBotFile::Record;  // frame, avatar, name, rank, score

    std::string fileName = "GlobalLeadData.txt";
    std::string filePath;
    std::vector<std::optional<GlobalBotData>> botDatas;
    int32_t playerGlobalRank = kLastPlace;

    void Initialize(LeadManager* leadManager, AvatarManager* avatarManager);
    bool IsInitialized() const { return initialized; }
    // The bot shown at `rank`, its score from the rank.
    GlobalBotData GetBotData(int32_t rank, LeadManager* leadManager);
    int32_t GetPlayerRank(int32_t currentScore);
    void CreateAndSaveGlobalBots(LeadManager* leadManager, AvatarManager* avatarManager);
    void LoadGlobalBots();
    void SaveGlobalBotsToFile();

    // 15000 - score / 10 below 150000, 1 from there on.
    static int32_t GlobalPlace(int32_t score);
    // XP narrowed to 32 bits plus the used badges, wrapping as the 32-bit sum does.
    static int32_t PlayerScore();
    // The score shown for a bot at `rank` whose own score is 0, the player having `playerScore`.
    static int32_t FallbackScore(int32_t rank, int32_t playerScore);

private:
    bool initialized = false;
};
