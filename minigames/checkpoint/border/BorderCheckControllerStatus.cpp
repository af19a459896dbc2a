// BorderCheckController: the console's status line of the border check.
#include <sstream>

#include <fmt/format.h>

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/currency/MoneyRVChanger.h"
#include "flow/game/GameManager.h"
#include "engine/objects/Transform.h"
#include "engine/ui/UIText.h"
#include "minigames/checkpoint/BorderUI.h"
#include "minigames/checkpoint/border/BorderCarManager.h"
#include "minigames/checkpoint/border/BorderCheckController.h"
#include "minigames/checkpoint/border/CanavarManager.h"
#include "minigames/checkpoint/border/CarComingEvent.h"
#include "minigames/checkpoint/border/KanirtmaManager.h"
#include "minigames/checkpoint/border/KoltukKesme.h"
#include "minigames/checkpoint/border/MalEvent.h"
#include "minigames/checkpoint/border/MalManager.h"
#include "minigames/checkpoint/border/VitesAcma.h"
#include "minigames/shared/fightkit/FightKitStatus.h"
#include "minigames/shared/fightkit/PricedToolPurchase.h"
#include "persistence/DataModel.h"
#include "progression/RoadmapManager.h"

namespace {
// A null reference and an object under an inactive parent both count as not shown, so the line
// reports what is on screen and not merely what is switched on.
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

// A priced tool as its button reads and a press takes it: locked until a level (by the state its
// button view stored), free today, its gold price or a video.
std::string PricedTool(DailyReward::RewardType type, const std::optional<VideoButtonState>& lock,
                       const engine::Ref<MoneyRVChanger>& price) {
    // The order matters: a level lock hides the free state, and the free state hides the price.
    // The lock is dereferenced here, so IsLevelLocked must answer false for an empty one. The
    // stored level is printed one higher: 4 reads as "Lvl.5 locked".
    if (PricedToolPurchase::IsLevelLocked(lock)) return fmt::format("Lvl.{} locked", lock->leveltoActive + 1);
    const GameManager* game = GameManager::instance();
    if (game && game->GetButtonState(type)) return "free";
    if (price && price->HasMoney()) return fmt::format("{} gold", price->MoneyAmount);
    return "video";
}
}  // namespace

namespace {
// The step of the opening a player is at, in the game's words for it; nothing between two steps.
std::string StepName(const BorderStage& mechanic) {
    // Each section sets a text id and the English fallback for it. The result begins with a space
    // and has its own quotes, so callers can append it directly after a word.
    int32_t id = 0;
    const char* fallback = "";
    switch (mechanic.Section()) {
        case BorderStage::StageSection::None: return {};
        case BorderStage::StageSection::Dondurme: id = 7620, fallback = "Twist off"; break;
        case BorderStage::StageSection::Cikarma:
            // The only section whose wording depends on the mechanic: the seat is cut, the grinder
            // grinds, and any other mechanic, the gear console included, reads as prying.
            if (dynamic_cast<const KoltukKesme*>(&mechanic))
                id = 7621, fallback = "Cut open";
            else if (dynamic_cast<const CanavarManager*>(&mechanic))
                id = 7623, fallback = "Grind open";
            else
                id = 7622, fallback = "Pry open";
            break;
        case BorderStage::StageSection::Acma: id = 7624, fallback = "Pull open"; break;
        case BorderStage::StageSection::Toplama: id = 7625, fallback = "Collect"; break;
    }
    return fmt::format(" \"{}\"", Localizator::Localize(id, fallback));
}

// Axis 0 is x, 1 is y and any other value z, in the object's local angles. A null object reads as
// 0.
float Angle(const engine::Ref<engine::GameObject>& object, int axis) {
    if (!object) return 0.0f;
    const engine::Vector3 e = object->transform().localEulerAngles();
    return axis == 0 ? e.x : axis == 1 ? e.y : e.z;
}

std::string Text(const engine::Ref<engine::UIText>& text) { return text ? text->text() : std::string(); }
}  // namespace

// The hiding place's mechanic: its section and progress, then the pieces and the counter.
std::string BorderCheckController::StageStatus(const CheckStage& stage) const {
    BorderStage* mechanic = stage.stage.Get();
    if (!mechanic) return {};
    // The step name is taken first and then wrapped, so that the kind of mechanic comes before it
    // and the progress after it, as in: seat "Cut open" cut 0.10/0.32. A mechanic matching none of
    // the casts keeps the bare step name.
    std::string line = StepName(*mechanic);
    if (auto* seat = dynamic_cast<KoltukKesme*>(mechanic)) {
        line = fmt::format(" seat{}", line);
        if (seat->Section() == BorderStage::StageSection::Cikarma) line += fmt::format(" cut {:.2f}/0.32", seat->distanceTravelled);
        if (seat->Section() == BorderStage::StageSection::Acma) line += fmt::format(" openness {:.0f}", seat->Openness());
    } else if (auto* gear = dynamic_cast<VitesAcma*>(mechanic)) {
        line = fmt::format(" gear console{}", line);
        if (gear->Section() == BorderStage::StageSection::Dondurme && gear->vitesTopuzu)
            line += fmt::format(" knob {:.2f}", gear->vitesTopuzu->transform().localPosition().y);
        if (gear->Section() == BorderStage::StageSection::Cikarma) line += fmt::format(" boot {:.1f}", gear->kapakArtisAmount2);
    } else if (auto* grinder = dynamic_cast<CanavarManager*>(mechanic)) {
        line = fmt::format(" grinder{}", line);
        // Tool() is tested for null before use, and the progress is added only in the section
        // where the grinder cuts.
        if (const CanavarTool* tool = grinder->Tool(); tool && grinder->Section() == BorderStage::StageSection::Cikarma)
            line += fmt::format(" cut {:.2f}/{:.2f}{}", tool->distanceTravelled, grinder->pathDistanceEndPoint, tool->IsDown() ? " held" : "");
    } else if (auto* pry = dynamic_cast<KanirtmaManager*>(mechanic)) {
        const char* axes[] = {"x", "y", "z"};
        // The remainder keeps a direction past 2 inside the three-letter array: 3 would read as x.
        line = fmt::format(" pry bar {}{}", axes[static_cast<int>(pry->_rotateDirection) % 3], line);
        if (pry->Section() == BorderStage::StageSection::Cikarma)
            line += fmt::format(" lid {:.1f}", Angle(pry->kapak, pry->_rotateDirection == KanirtmaTool::RotateDirection::x ? 0 : 1));
    }
    // The conditional binds more loosely than ||, so the whole chain decides between nothing and "
    // (not ready)". Seats and gear consoles are exempt and never get the mark; the other mechanics
    // get it while IsMechanicReady is false.
    if (mechanic->Section() == BorderStage::StageSection::Cikarma || mechanic->Section() == BorderStage::StageSection::Dondurme ||
        mechanic->Section() == BorderStage::StageSection::Acma)
        line += mechanic->IsMechanicReady() || dynamic_cast<KoltukKesme*>(mechanic) || dynamic_cast<VitesAcma*>(mechanic) ? "" : " (not ready)";
    int32_t shown = 0;
    // Adds 1 for each piece visible in the scene; a null piece adds 0. The sum is printed only
    // while the counter's panel is showing.
    for (const auto& piece : mechanic->Mallar()) shown += piece && piece->gameObject().activeInHierarchy();
    if (const MalManager* mal = MalManager::instance(); mal && mal->malCountParent && mal->malCountParent->activeInHierarchy()) {
        line += fmt::format(" | pieces {} shown, counter {}", shown, Text(mal->malNumberText));
        if (mal->StartCollecting() && mal->CanDown()) line += ", tap to collect";
    }
    return line;
}

// The analysis panel, the decision and the fight.
std::string BorderCheckController::DecisionStatus() const {
    const BorderUI* ui = BorderUI::instance();
    if (!ui) return {};
    std::string line;
    if (Shown(ui->analyzePanel)) {
        // The markup is the panel's look, not its words: a closed tag reads as a space, an open one ends the text.
        std::string name;
        // Traced on "<b>Sugar</b> x": text stops at each '<' and every '>' puts in one space,
        // giving " Sugar  x" with a leading space and a double one. The pass below cleans those
        // up.
        bool inTag = false;
        for (char c : Text(ui->foundItemText)) {
            if (inTag) {
                if (c == '>') {
                    inTag = false;
                    name += ' ';
                }
            } else if (c == '<') {
                inTag = true;
            } else {
                name += c;
            }
        }
        // A space is kept only after a character that is not a space, which drops leading spaces
        // and shortens runs to one, so " Sugar  x" becomes "Sugar x". The empty test must come
        // before back(), which is undefined on an empty string. One trailing space can survive the
        // loop and is popped afterwards.
        std::string squeezed;
        for (char c : name)
            if (!(c == ' ' && (squeezed.empty() || squeezed.back() == ' '))) squeezed += c;
        while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
        line += fmt::format(" | analysis: {} {}", squeezed, Text(ui->foundItemAmountText));
    }
    // The panel can still be showing after the choice is made, so Decided() separates a choice
    // waiting on the ad from one still open.
    if (Shown(ui->endGamePanel)) line += ui->Decided() ? " | decided, after the ad" : " | decision: let-go arrest";
    if (Shown(ui->suspectObj)) line += " | the driver pulls a knife";
    if (Shown(ui->suspectBtns))
        line += fmt::format(" | fight: baton free, taser {}, pepper {}",
                            PricedTool(DailyReward::RewardType::Tazer, ui->tazerVidState, ui->tazerChanger),
                            PricedTool(DailyReward::RewardType::PepperGas, ui->pepperVidState, ui->peperSprayChanger));
    // The fight in progress: where to hold or aim, the tool's meter and the knife hits taken.
    if (const std::string fight = FightKitStatus::Describe(ui->batonManager.Get(), ui->tazerManager.Get(), ui->pepperGasManager.Get());
        !fight.empty())
        line += " | " + fight;
    if (Shown(ui->kelepce)) line += " | cuffed";
    if (Shown(ui->surrenderObj)) line += " | he gives up";
    return line;
}

// Builds the line from independent sections, roughly in the order of play: car, cards, buttons,
// tools, walk, banner, stage, decision. A section is added only while its objects or flags say it
// applies, so several can appear together. Without a car manager the line ends after the counter.
std::string BorderCheckController::LevelStatusLine() const {
    std::ostringstream out;
    out << "border check " << ZeltaSDK::DataModel::BorderCheckNumber().Value();
    const BorderCarManager* cars = carManager.Get();
    if (!cars) return out.str();
    const int32_t quota = cars->Quota();
    if (!cars->IsReady()) out << " (the narrator speaks)";
    const int32_t index = cars->PassingCarCount();
    // The count of passed cars doubles as the index of the current one, so it can equal the
    // queue's size after the last car; the bound keeps the lookup below valid. With 2 cars passed
    // and a quota of 5 this prints "car 3/5".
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
    // The barrier's warning light and the dog the falling bar brings out to sit by the gate.
    if (const engine::Animator* barrier = cars->bariyerAnimator.Get())
        if (const auto* events = barrier->gameObject().GetComponent<CarComingEvent>(); events && Shown(events->warningImg))
            out << " | warning light on";
    if (Shown(dogParent)) out << " | gate dog";
    if (Shown(cars->infoObj)) {
        out << " | cards:";
        // A plus marks a card flagged positive and a minus any other.
        for (const auto& card : cars->Cards()) out << (card.isPositive ? " +\"" : " -\"") << card.message << "\"";
    }
    if (Shown(cars->bottomBtns)) out << " | buttons: let-go search";
    if (Shown(cars->searchToolsPanel)) {
        const BorderUI* ui = BorderUI::instance();
        out << " | tools:";
        // The four tools are listed in a fixed order, each as its name and state, for example
        // "mirror used, flashlight once, detector free, dog video,".
        for (auto tool : {DogRotater::SearchTool::SearchMirror, DogRotater::SearchTool::Flashlight, DogRotater::SearchTool::Detector,
                          DogRotater::SearchTool::Dog}) {
            out << " " << ToolName(tool) << " ";
            // Tested before the price because a press on a used tool is refused before any
            // purchase starts. For the priced tools a missing BorderUI gives an empty lock, the
            // same as BuyTool would use.
            if (!cars->ToolAvailable(tool))
                out << "used";
            else if (tool == DogRotater::SearchTool::Detector)
                out << PricedTool(DailyReward::RewardType::Detector, ui ? ui->detectorVidState : std::nullopt, cars->detectorChanger);
            else if (tool == DogRotater::SearchTool::Dog)
                out << PricedTool(DailyReward::RewardType::DogSearch, ui ? ui->dogVidState : std::nullopt, cars->dogChanger);
            else
                out << "once";
            out << ",";
        }
        out << " let-go";
    }
    // The walk is reported while its object is active, with the distance to one decimal. "held" or
    // "waiting" is added only when the walk says its mechanic is ready, and the wording of a find
    // depends on whether the dog is shown.
    if (const DogRotater* walk = cars->dogRotater.Get(); walk && walk->gameObject().activeInHierarchy()) {
        out << fmt::format(" | walk {}{} at {:.1f}", ToolName(walk->Tool()), walk->DogShown() ? " with the dog" : "",
                           walk->distanceTravelled);
        if (walk->InMechanicReady()) out << (walk->IsDown() ? " held" : " waiting");
        if (walk->Found()) out << (walk->DogShown() ? " | found: the glow, the dog barks" : " | found: the glow");
    }
    // Reads the banner's own objects, so it repeats what SetNothingFound chose: clean after a
    // priced tool, try another after free ones only.
    if (Shown(cars->nothingFoundObj))
        out << (Shown(cars->nothingFoundObjClean) ? " | nothing found: the car is clean" : " | nothing found: try another tool");
    // Uses the index stored by StartStage and not checkStage(), which follows the counter and may
    // already point at the next stage. The size test protects the lookup if the list has become
    // shorter since.
    if (_stageStarted && _startedStage < checkStages.size()) out << " | stage" << StageStatus(checkStages[_startedStage]);
    out << DecisionStatus();
    if (Shown(cars->dailyQuotaObj)) out << " | quota reached";
    out << fmt::format(" | success {:.2f}", _gameSuccessPercentage);
    if (const RoadmapManager* dots = cars->roadmapManager.Get()) {
        // Passed, current and coming dots as x, o and '.'.
        out << " | dots ";
        // A null dot gives a null image, so the image test must come first: it skips the entry
        // before the dot is dereferenced. Hidden dots are left out too.
        for (const auto& dot : dots->roadmapItems) {
            const engine::Image* image = dot ? dot->gameObject().GetComponent<engine::Image>() : nullptr;
            if (!image || !dot->gameObject().activeInHierarchy()) continue;
            // The sprite tells the state, with the current one tested first. Two cars passed, one
            // at the barrier and two to come read as "xxo..".
            out << (image->sprite == dots->currentSprite ? 'o' : image->sprite == dots->preSprite ? 'x' : '.');
        }
    }
    return out.str();
}
