/*
 * Supplies the bots of the global leaderboard and turns the player's score into a place.
 * Initialize loads the saved bot list or generates one, and restores the last known place.
 * GetBotData then answers by rank from that list, reusing its records for ranks beyond it and
 * saving the file again when it replaces a placeholder name. The player's place comes from the
 * score alone, and the stored copy is rewritten only when it changes.
 */
#include "progression/GlobalDataHandler.h"

#include <algorithm>

#include "core/runtime/ZeltaLogger.h"
#include "engine/math/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "persistence/DataModel.h"
#include "progression/AvatarManager.h"
#include "progression/LeadManager.h"

using ZeltaSDK::DataModel;
using Zelta::Utils::ZeltaLogger;

// A file that exists is only loaded, never regenerated, even if reading it fails; GetBotData then
// works with placeholders.
void GlobalDataHandler::Initialize(LeadManager* leadManager, AvatarManager* avatarManager) {
    initialized = true;
    filePath = (engine::Application::persistentDataPath() / fileName).string();
    if (LeadBotFile::Exists(fileName)) LoadGlobalBots();
    else CreateAndSaveGlobalBots(leadManager, avatarManager);
    playerGlobalRank = engine::PlayerPrefs::GetInt(kRankKey, kLastPlace);
}

void GlobalDataHandler::LoadGlobalBots() {
    std::string error;
    const auto text = LeadBotFile::Read(fileName, error);
    if (!text) {
        ZeltaLogger::LogError("GlobalDataHandler: Error loading data. " + error);
        return;
    }
    if (text->empty()) return;
    LeadBotFile::Parsed parsed = LeadBotFile::Parse(*text);
    // Records are taken over before the error is looked at, so whatever the parser could still
    // read is kept.
    botDatas = std::move(parsed.records);
    if (!parsed.error.empty()) ZeltaLogger::LogError("GlobalDataHandler: Error loading data. " + parsed.error);
}

void GlobalDataHandler::CreateAndSaveGlobalBots(LeadManager* leadManager, AvatarManager* avatarManager) {
    const int32_t frames = avatarManager ? static_cast<int32_t>(avatarManager->FrameSprites().size()) : kPicturesWithoutScreen;
    const int32_t avatars = avatarManager ? static_cast<int32_t>(avatarManager->AvatarSprites().size()) : kPicturesWithoutScreen;
    static const std::vector<std::string> kNoNames;
    const std::vector<std::string>& names = leadManager ? leadManager->GetNicknames() : kNoNames;
    engine::RandomSource random = LeadBotFile::BotRandom(0x610bu);
    botDatas.clear();
    botDatas.reserve(kBotCount);
    for (int32_t i = 0; i < kBotCount; ++i) {
        GlobalBotData bot;
        bot.frameIndex = random.Range(0, frames);
        bot.avatarIndex = random.Range(0, avatars);
        // Names repeat when there are fewer than bots: with 150 names, bot 150 takes name 0 again.
        // Without names the bots become "Player 1" to "Player 200".
        bot.nickName = names.empty() ? kPlaceholderName + std::to_string(i + 1) : names[static_cast<size_t>(i) % names.size()];
        bot.rank = i + 1;
        bot.value = kTopScore - 10 * i;
        botDatas.emplace_back(std::move(bot));
    }
    SaveGlobalBotsToFile();
}

void GlobalDataHandler::SaveGlobalBotsToFile() {
    std::string error;
    if (!LeadBotFile::Save(fileName, LeadBotFile::Write(botDatas), error)) ZeltaLogger::LogError("GlobalDataHandler: " + error);
}

GlobalDataHandler::GlobalBotData GlobalDataHandler::GetBotData(int32_t rank, LeadManager* leadManager) {
    GlobalBotData shown;
    shown.rank = rank;
    // Ranks share the 200 records: rank 201 gives 200 % 200 = 0, the record of rank 1. Rank 0
    // gives -1, which the next line moves to slot 0. An empty list keeps -1 and ends in the
    // placeholder answer.
    int32_t slot = botDatas.empty() ? -1 : (rank - 1) % kBotCount;
    if (slot < 0 && !botDatas.empty()) slot = 0;
    std::optional<GlobalBotData>* record =
        slot >= 0 && slot < static_cast<int32_t>(botDatas.size()) && botDatas[static_cast<size_t>(slot)]
            ? &botDatas[static_cast<size_t>(slot)]
            : nullptr;
    if (!record) {
        shown.nickName = kPlaceholderName + std::to_string(rank);
        shown.value = 0;
        return shown;
    }
    GlobalBotData& bot = **record;
    const std::vector<std::string>* names = leadManager ? &leadManager->GetNicknames() : nullptr;
    if (bot.nickName.rfind(kPlaceholderName, 0) == 0 && names && !names->empty()) {
        const int32_t count = static_cast<int32_t>(names->size());
        // Adding count before the second remainder keeps the index in range for ranks below 1:
        // rank 0 with 150 names gives -1, then 149.
        const int32_t at = ((rank - 1) % count + count) % count;
        bot.nickName = (*names)[static_cast<size_t>(at)];
        SaveGlobalBotsToFile();
    }
    shown.frameIndex = bot.frameIndex;
    shown.avatarIndex = bot.avatarIndex;
    shown.nickName = bot.nickName;
    // Computed from the asked rank, not the stored value, so ranks sharing a record still differ:
    // rank 1 shows 149990, rank 201 shows 147990, and from 15000 on it is 0.
    shown.value = std::max(0, kTopScore - 10 * rank);
    return shown;
}

int32_t GlobalDataHandler::GlobalPlace(int32_t score) { return score < kTopScore ? kLastPlace - score / 10 : 1; }

int32_t GlobalDataHandler::PlayerScore() {
    // The sum is done unsigned because signed overflow is undefined in C++.
    const auto xp = static_cast<uint32_t>(static_cast<int32_t>(DataModel::XP().Value()));
    const auto badges = static_cast<uint32_t>(DataModel::UsedBadgeAmount().Value());
    return static_cast<int32_t>(xp + badges);
}

// Seeding with the rank gives a bot the same step on each call. With 1000 points the player is at
// place 14900, so rank 14000 is 900 places ahead; a step of 10 gives 1000 + 9000 = 10000. The
// 64-bit arithmetic lets the clamp see the true result before narrowing.
int32_t GlobalDataHandler::FallbackScore(int32_t rank, int32_t playerScore) {
    engine::RandomSource steps(rank * 777);
    const int64_t step = steps.Range(10, 25);
    const int64_t score = int64_t{playerScore} + step * (int64_t{kLastPlace} - playerScore / 10 - rank);
    return static_cast<int32_t>(std::clamp<int64_t>(score, 0, INT32_MAX));
}

int32_t GlobalDataHandler::GetPlayerRank(int32_t currentScore) {
    const int32_t place = GlobalPlace(currentScore);
    if (place != playerGlobalRank) {
        playerGlobalRank = place;
        engine::PlayerPrefs::SetInt(kRankKey, place);
    }
    return place;
}
