/*
 * Keeps a league of bots around the player: it loads or makes the bot list, works out places, cups
 * and remaining time, and pays the reward. OnGameINIT chooses between the saved file and new bots;
 * either way leadScores holds the records and ligData the matching text, which is written again on
 * quit. SetLeadItem takes names and pictures from the records but computes bot cups from the
 * player's own standing. ShowRewardPopup ends by clearing the "set" flag, so the next OnGameINIT
 * makes a new league.
 */
#include "progression/LeadManager.h"

#include <algorithm>

#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/math/Random.h"
#include "engine/resources/TextAsset.h"
#include "engine/runtime/Application.h"
#include "engine/time/DateTime.h"
#include "flow/currency/ResourceManager.h"
#include "flow/game/GameManager.h"
#include "persistence/DataModel.h"
#include "progression/AvatarManager.h"
#include "progression/LeadItem.h"
#include "progression/LeadSetter.h"
#include "progression/RewardPopup.h"

using ZeltaSDK::DataModel;
using Zelta::Utils::ZeltaLogger;

namespace {

// Two salts, because the name shuffle and the bot draws may run on the same shared generator state
// and would otherwise get the same seed.
constexpr uint32_t kShuffleSalt = 0x5a17u;
constexpr uint32_t kLeagueSalt = 0x1ea9u;

// Clamps the index, so one saved with a longer picture list still finds a picture: with 10
// sprites, 12 gives the last and -1 the first. The pointer refers into the list and lasts only as
// long as the list is unchanged.
const std::string* PictureAt(const std::vector<std::string>* sprites, int32_t index) {
    if (!sprites || sprites->empty()) return nullptr;
    const int32_t last = static_cast<int32_t>(sprites->size()) - 1;
    return &(*sprites)[static_cast<size_t>(std::clamp(index, 0, last))];
}

}  // namespace

const std::string& LeadManager::FilePath() {
    if (filePath.empty()) filePath = (engine::Application::persistentDataPath() / fileName).string();
    return filePath;
}

const std::vector<std::string>* LeadManager::avatarSprites() const {
    const AvatarManager* avatars = avatarManager.Get();
    return avatars ? &avatars->AvatarSprites() : nullptr;
}

const std::vector<std::string>* LeadManager::frameSprites() const {
    const AvatarManager* avatars = avatarManager.Get();
    return avatars ? &avatars->FrameSprites() : nullptr;
}

void LeadManager::Awake() {
    FilePath();
    // An existing file is left alone, since it may hold the current league. The empty file made
    // otherwise is read by LoadBotsFromFile as "make new bots".
    if (LeadBotFile::Exists(fileName)) return;
    std::string error;
    if (!LeadBotFile::Save(fileName, "", error)) ZeltaLogger::LogError("LeadManager: " + error, this);
}

void LeadManager::OnApplicationQuit() {
    // Nothing read or made this run: writing would empty the file and cost the player the league.
    if (ligData.empty()) return;
    std::string error;
    if (!LeadBotFile::Save(fileName, ligData, error)) ZeltaLogger::LogError("LeadManager: " + error, this);
}

void LeadManager::SplitNicknames() {
    if (nicknamesSplit) return;
    // Set before the list is checked, so a missing list is warned about once and the names are
    // shuffled only once.
    nicknamesSplit = true;
    splittedNicknames.clear();
    if (!nicknames) {
        ZeltaLogger::LogWarning("LeadManager: no nickname list; bots are called \"Player\" and their rank.", this);
        return;
    }
    const std::string& text = nicknames->text;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // Cutting at commas also ensures that no name contains the bot file's record separator.
        splittedNicknames.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    engine::RandomSource random = LeadBotFile::BotRandom(kShuffleSalt);
    LeadBotFile::Shuffle(splittedNicknames, random);
}

void LeadManager::OnGameINIT() {
    // Has to come first: CreateAndSaveBots takes its names from the split list.
    SplitNicknames();
    if (DataModel::IsLeaderboardSet().Value()) LoadBotsFromFile();
    else CreateAndSaveBots();
}

// A file that is unreadable, empty or malformed leads to a new league, which also resets the
// player's cups and place. A partly parsed list is never kept.
void LeadManager::LoadBotsFromFile() {
    std::string error;
    const auto text = LeadBotFile::Read(fileName, error);
    if (!text) {
        ZeltaLogger::LogWarning("LeadManager: " + error + "; new bots are made.", this);
        DataModel::IsLeaderboardSet().SetValue(false);
        CreateAndSaveBots();
        return;
    }
    // Tested before parsing, because Parse would turn an empty text into one empty slot.
    if (text->empty()) {
        CreateAndSaveBots();
        return;
    }
    LeadBotFile::Parsed parsed = LeadBotFile::Parse(*text);
    if (!parsed.error.empty()) {
        ZeltaLogger::LogWarning("LeadManager: " + fileName + " " + parsed.error + "; new bots are made.", this);
        DataModel::IsLeaderboardSet().SetValue(false);
        CreateAndSaveBots();
        return;
    }
    leadScores = std::move(parsed.records);
    ligData = *text;
}

void LeadManager::CreateAndSaveBots() {
    ZeltaLogger::Log("LeadManager: Generating new bots (Reset Condition)", this);
    // New bots mean a new league, so the player's cups, place and start time restart with them;
    // SetLeagueTime counts from that start time.
    DataModel::CurrentCupsAmount().SetValue(0);
    DataModel::LigSiram().SetValue(kGeneratedPlace);
    DataModel::LigLastEnter2().SetValue(engine::DateTime::Now());
    const auto* avatars = avatarSprites();
    const auto* frames = frameSprites();
    const int32_t avatarCount = avatars ? static_cast<int32_t>(avatars->size()) : 0;
    const int32_t frameCount = frames ? static_cast<int32_t>(frames->size()) : 0;
    engine::RandomSource random = LeadBotFile::BotRandom(kLeagueSalt);
    leadScores.clear();
    leadScores.reserve(kBotCount);
    for (int32_t i = 0; i < kBotCount; ++i) {
        LeadItemScore bot;
        bot.frameIndex = random.Range(0, frameCount);
        bot.avatarIndex = random.Range(0, avatarCount);
        // Names repeat when there are fewer of them than bots: with 30 names, index 30 takes the
        // first again.
        bot.nickName = splittedNicknames.empty()
                           ? "Player " + std::to_string(i + 1)
                           : splittedNicknames[static_cast<size_t>(i) % splittedNicknames.size()];
        bot.rank = i + 1;
        // Stored as zero because the cups shown for a bot come from BotCups, not from its record.
        bot.value = 0;
        leadScores.emplace_back(std::move(bot));
    }
    ligData = LeadBotFile::Write(leadScores);
    std::string error;
    // A failed save is only logged: the league goes on from memory, and OnApplicationQuit tries to
    // write ligData again.
    if (!LeadBotFile::Save(fileName, ligData, error)) ZeltaLogger::LogError("LeadManager: " + error, this);
    DataModel::IsLeaderboardSet().SetValue(true);
    DataModel::IsLigCreated().SetValue(true);
}

void LeadManager::OnShow() {
    // The page comes first, since it may create the league and so set the start time that
    // SetLeagueTime reads.
    SetLeaguePage();
    SetLeagueTime();
}

void LeadManager::SetLeaguePage() {
    if (RewardPopup* popup = rewardPopup.Get()) popup->gameObject().SetActive(false);
    if (leadScores.empty()) OnGameINIT();
    if (LeadSetter* setter = leadSetter.Get()) setter->Init(true, false);
}

// An unknown league leaves the previous countdown values as they were.
void LeadManager::SetLeagueTime() {
    const int32_t which = DataModel::WhichLig().Value();
    if (which < 0 || which >= static_cast<int32_t>(leagues.size())) return;
    const League& league = leagues[static_cast<size_t>(which)];
    const engine::TimeSpan since = engine::DateTime::Now() - DataModel::LigLastEnter2().Value();
    const int64_t elapsed = since.Ticks() / engine::TimeSpan::TicksPerSecond;
    // Worked out in 64 bits so that long leagues don't overflow. For 50 hours with 3725 seconds
    // elapsed, 176275 seconds remain, shown as 48 h 57 min 55 s.
    const int64_t duration = int64_t{league.hours} * 3600 + int64_t{league.minutes} * 60 + league.seconds;
    ligBitti = elapsed >= duration;
    const int64_t remaining = std::max<int64_t>(0, duration - elapsed);
    // Whole hours, so a league of a day or more counts down from its full length.
    kalanHours = static_cast<int32_t>(std::min<int64_t>(remaining / 3600, INT32_MAX));
    kalanMinutes = static_cast<int32_t>(remaining / 60 % 60);
    kalanSeconds = static_cast<int32_t>(remaining % 60);
}

// Each full cupsPerBuilding moves the player up one place: 95 cups at 10 each is 9 places above
// kFirstPlace, never past place 1. The inner max prevents a division by zero.
int32_t LeadManager::LeaguePlace(int32_t cups, int32_t cupsPerBuilding) {
    return std::max(1, kFirstPlace - cups / std::max(1, cupsPerBuilding));
}

int32_t LeadManager::BotCups(int32_t rank, int32_t playerPlace, int32_t playerCups) {
    // A generator of its own, seeded by the rank: the same rank always gets the same step, and the
    // game's shared random stream is left alone.
    engine::RandomSource steps(rank * 999);
    const int64_t step = steps.Range(20, 45);
    // A lower place number is better, so bots ahead of the player get more cups and those behind
    // get fewer. With the player at place 100 with 200 cups and a step of 30, rank 98 gets 260,
    // rank 105 gets 50, and rank 110 would get -100 and is clamped to 0.
    const int64_t cups = int64_t{playerCups} + step * (int64_t{playerPlace} - rank);
    return static_cast<int32_t>(std::clamp<int64_t>(cups, 0, INT32_MAX));
}

std::string LeadManager::PlayerName() {
    const std::string& nickname = DataModel::Nickname().Value();
    return nickname.empty() ? Localizator::Localize(kTextDefaultNickname, "Officer") : nickname;
}

// The cups argument is ignored: the player's figure comes from the saved data and a bot's from
// BotCups.
void LeadManager::SetLeadItem(LeadItem& row, int32_t index, int32_t rankNum, int32_t /*cups*/, bool isYou) {
    std::string name;
    int32_t shownCups = 0;
    int32_t avatar = 0;
    int32_t frame = 0;
    int32_t rankNumber = rankNum;
    if (isYou) {
        name = PlayerName();
        shownCups = DataModel::CurrentCupsAmount().Value();
        avatar = DataModel::AvatarIndex().Value();
        frame = DataModel::FrameIndex().Value();
        rankNumber = DataModel::RankIndex().Value();
    } else {
        // Places count from one and slots from zero; places beyond kBotCount wrap round and reuse
        // the same bots. A place below one can give a negative slot, which falls back to the
        // "Player" name, as an empty slot does.
        const int32_t slot = (rankNum - 1) % kBotCount;
        const LeadItemScore* bot = slot >= 0 && slot < static_cast<int32_t>(leadScores.size()) && leadScores[static_cast<size_t>(slot)]
                                       ? &*leadScores[static_cast<size_t>(slot)]
                                       : nullptr;
        if (bot) {
            name = bot->nickName;
            avatar = bot->avatarIndex;
            frame = bot->frameIndex;
        } else {
            name = "Player " + std::to_string(rankNum);
        }
        shownCups = BotCups(rankNum, DataModel::LigSiram().Value(), DataModel::CurrentCupsAmount().Value());
    }
    const std::string* avatarPicture = PictureAt(avatarSprites(), avatar);
    const std::string* framePicture = PictureAt(frameSprites(), frame);
    const LeadSetter* setter = leadSetter.Get();
    // The final true makes a reused row replace its name and pictures, since it may now stand for
    // another bot.
    row.Init(std::max(0, index), avatarPicture ? *avatarPicture : std::string(), framePicture ? *framePicture : std::string(),
             name, rankNumber, shownCups, isYou, setter ? setter->cupSprite : std::string(), true);
}

void LeadManager::ShowRewardPopup() {
    const int32_t which = DataModel::WhichLig().Value();
    // Checked before anything is paid, so a bad index neither gives gold nor advances the league.
    if (which < 0 || which >= static_cast<int32_t>(leagues.size())) {
        ZeltaLogger::LogError("LeadManager: no league " + std::to_string(which) + " to reward.", this);
        return;
    }
    const League& league = leagues[static_cast<size_t>(which)];
    if (RewardPopup* popup = rewardPopup.Get()) {
        popup->Init(league.goldReward, league.name, league.localID, league.sprite);
        popup->gameObject().SetActive(true);
    }
    ResourceManager::SetGoldCount(league.goldReward, "leaderboard");
    // Runs after the popup and the gold have used the finished league, and before the unlock
    // check, which then sees the new one.
    PassTheNextLeague();
    if (GameManager* game = GameManager::instance()) game->CheckUnlocksAndAvailables();
}

void LeadManager::PassTheNextLeague() {
    const int32_t last = std::max(0, static_cast<int32_t>(leagues.size()) - 1);
    // The last league repeats: with three leagues, index 2 stays 2. An empty list gives 0 as the
    // limit.
    DataModel::WhichLig().SetValue(std::min(DataModel::WhichLig().Value() + 1, last));
    DataModel::IsLeaderboardSet().SetValue(false);
    DataModel::IsLigCreated().SetValue(false);
    if (GameManager* game = GameManager::instance()) game->PlaySuccessSound();
}
