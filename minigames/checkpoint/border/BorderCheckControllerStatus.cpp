// BorderCheckController: the console's status line of the border check.
#include <sstream>

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/currency/MoneyRVChanger.h"
#include "flow/game/GameManager.h"
#include "minigames/checkpoint/border/BorderCarManager.h"
#include "minigames/checkpoint/border/BorderCheckController.h"
#include "minigames/shared/fightkit/PricedToolPurchase.h"
#include "persistence/DataModel.h"
#include "progression/RoadmapManager.h"

namespace {
bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

const char* ToolName(DogRotater::SearchTool tool) {
    switch (tool) {
        case DogRotater::SearchTool::SearchMirror: return "mirror";
        case DogRotater::SearchTool::Flashlight: return "flashlight";
        case DogRotater::SearchTool::Detector: return "detector";
        case DogRotater::SearchTool::Dog: return "dog";
    }
    return "?";
}

// A priced tool as its button reads: free today, locked until a level, its gold price or a video.
std::string PricedTool(DailyReward::RewardType type, const char* videoButton, const engine::Ref<MoneyRVChanger>& price) {
    const GameManager* game = GameManager::instance();
    if (game && game->GetButtonState(type)) return "free";
    const auto lock = game ? game->GetVideoButtonState(videoButton) : std::nullopt;
    if (PricedToolPurchase::IsLevelLocked(lock)) return fmt::format("Lvl.{} locked", lock->leveltoActive + 1);
    if (price && price->HasMoney()) return fmt::format("{} gold", price->MoneyAmount);
    return "video";
}
}  // namespace

std::string BorderCheckController::LevelStatusLine() const {
    std::ostringstream out;
    out << "border check " << ZeltaSDK::DataModel::BorderCheckNumber().Value();
    const BorderCarManager* cars = carManager.Get();
    if (!cars) return out.str();
    const int32_t quota = cars->Quota();
    if (!cars->IsReady()) out << " (the narrator speaks)";
    const int32_t index = cars->PassingCarCount();
    if (!cars->ResultRequested() && index < static_cast<int32_t>(cars->Queue().size())) {
        const auto& entry = cars->Queue()[static_cast<size_t>(index)];
        out << fmt::format(" | car {}/{} {}", index + 1, quota, AracTipiName(entry.aracTipi));
        if (cars->CarWaiting()) {
            out << " at the barrier";
            if (Shown(cars->suspectCarObj)) out << " [suspect]";
            if (cars->LetGoAwaitingAd()) out << ", let go after the ad";
        } else {
            out << " coming";
        }
    }
    if (Shown(cars->infoObj)) {
        out << " | cards:";
        for (const auto& card : cars->Cards()) out << (card.isPositive ? " +\"" : " -\"") << card.message << "\"";
    }
    if (Shown(cars->bottomBtns)) out << " | buttons: let-go search";
    if (Shown(cars->searchToolsPanel)) {
        out << " | tools:";
        for (auto tool : {DogRotater::SearchTool::SearchMirror, DogRotater::SearchTool::Flashlight, DogRotater::SearchTool::Detector,
                          DogRotater::SearchTool::Dog}) {
            out << " " << ToolName(tool) << " ";
            if (!cars->ToolAvailable(tool))
                out << "used";
            else if (tool == DogRotater::SearchTool::Detector)
                out << PricedTool(DailyReward::RewardType::Detector, GameManager::VID_DETECTOR, cars->detectorChanger);
            else if (tool == DogRotater::SearchTool::Dog)
                out << PricedTool(DailyReward::RewardType::DogSearch, GameManager::VID_DOG, cars->dogChanger);
            else
                out << "once";
            out << ",";
        }
        out << " let-go";
    }
    if (const DogRotater* walk = cars->dogRotater.Get(); walk && walk->gameObject().activeInHierarchy()) {
        out << fmt::format(" | walk {}{} at {:.1f}", ToolName(walk->Tool()), walk->DogShown() ? " with the dog" : "",
                           walk->distanceTravelled);
        if (walk->InMechanicReady()) out << (walk->IsDown() ? " held" : " waiting");
        if (walk->Found()) out << (walk->DogShown() ? " | found: the glow, the dog barks" : " | found: the glow");
    }
    if (Shown(cars->nothingFoundObj))
        out << (Shown(cars->nothingFoundObjClean) ? " | nothing found: the car is clean" : " | nothing found: try another tool");
    if (_stageStarted) out << " | stage";
    if (Shown(cars->dailyQuotaObj)) out << " | quota reached";
    out << fmt::format(" | success {:.2f}", _gameSuccessPercentage);
    if (const RoadmapManager* dots = cars->roadmapManager.Get()) {
        // Passed, current and coming dots as x, o and '.'.
        out << " | dots ";
        for (const auto& dot : dots->roadmapItems) {
            const engine::Image* image = dot ? dot->gameObject().GetComponent<engine::Image>() : nullptr;
            if (!image || !dot->gameObject().activeInHierarchy()) continue;
            out << (image->sprite == dots->currentSprite ? 'o' : image->sprite == dots->preSprite ? 'x' : '.');
        }
    }
    return out.str();
}
