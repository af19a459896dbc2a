/*
 * Runs one round of the street patrol or its car-ticket variant. A counter, one per variant, picks
 * the layout; OnLevelInit parks the shared props, then sets up the road, the layout and the
 * obstacles. The decision methods close the open cards and pass the result to the camera and the
 * UI, singletons that are checked for null at each use. OnLevelContinue switches to the chase, and
 * OnLevelClose advances the counter and resets the layout. StateLine only reads these objects and
 * describes the round as text.
 */
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/PathCreator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/DelayedCall.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "flow/game/GameManager.h"
#include "flow/currency/ResourceManager.h"
#include "minigames/traffic/carticket/CarDefinition.h"
#include "minigames/traffic/carticket/CarUIIDCard.h"
#include "engine/physics/Collider.h"
#include "minigames/traffic/carticket/TowTruckController.h"
#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/CharController.h"
#include "minigames/traffic/streetcop/CharFindCollider.h"
#include "minigames/traffic/streetcop/ContrabandItemController.h"
#include "minigames/traffic/streetcop/NpcControllerBase.h"
#include "minigames/traffic/streetcop/IDCartController.h"
#include "minigames/traffic/streetcop/NpcController.h"
#include "minigames/traffic/streetcop/NpcDialogController.h"
#include "minigames/traffic/streetcop/PoliceMovementRoadController.h"
#include "minigames/traffic/streetcop/RandomizedRunRoadManager.h"
#include "minigames/traffic/streetcop/StreetCop_LevelManager.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"
#include "persistence/DataModel.h"
#include "services/ads/AdManager.h"

using CopPatrol::CamController;
using CopPatrol::CharController;
using CopPatrol::StreetCop_LevelManager;
using CopPatrol::StreetCop_UIManager;
using ZeltaSDK::DataModel;
using ZeltaSDK::SoundManager;
using ZeltaSDK::WhichSound;

namespace {
// Returns a reference, so OnLevelClose writes the advanced value straight back into the counter of
// the variant being played.
ZeltaSDK::ZeltaInt& Counter(bool isCarTicket) {
    return isCarTicket ? DataModel::CarTicketLevelData() : DataModel::StreetCopLevelData();
}
// Switches the path's parent object, so whatever else hangs under that parent appears and
// disappears with the road. A null path or one without a parent is ignored.
void SetActiveParent(engine::PathCreator* path, bool value) {
    if (path && path->transform().parent()) path->transform().parent()->gameObject().SetActive(value);
}
}  // namespace

engine::GameObject* StreetCop_GameManager::levelObj() const { return &gameObject(); }

engine::Camera* StreetCop_GameManager::GetLevelCamera() { return levelCam.Get(); }

void StreetCop_GameManager::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

int32_t StreetCop_GameManager::LayoutIndex(int32_t counter, int32_t layoutCount) {
    if (layoutCount <= 0) return 0;
    // The second modulo keeps negative counters in range: with 5 layouts, 7 gives 2, and -1 gives
    // (-1 + 5) % 5 = 4.
    return ((counter % layoutCount) + layoutCount) % layoutCount;
}

int32_t StreetCop_GameManager::RoadIndex(int32_t roadID, int32_t level, int32_t walkRoadCount) {
    // -1 means the layout names no road and the level picks one in turn: level 5 with 3 roads
    // gives road 2. A named road is returned unchecked; InitLayout tests its range.
    if (roadID != -1) return roadID;
    return walkRoadCount > 0 ? level % walkRoadCount : 0;
}

void StreetCop_GameManager::OnLevelInit() {
    instance_ = this;
    if (auto* icon = vidIcon.Get()) {
        icon->SetPosition(kParking);
        icon->gameObject().SetActive(true);
        // Looked up once and kept for later rounds; the renderer is expected on the icon's first
        // child.
        if (!videoIconRenderer && icon->childCount() > 0)
            videoIconRenderer = icon->GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
    }
    if (auto* fighter = fightherCop.Get()) {
        // A tween left from an earlier fight would go on moving the figure after it has been
        // parked.
        engine::Tweens::Kill(fighter->transform());
        fighter->gameObject().SetActive(false);
        fighter->transform().SetPosition(kParking);
    }
    // With at least one skip-ad ticket in hand the icon shows the ticket, otherwise the video.
    if (auto* renderer = videoIconRenderer.Get())
        renderer->SetSprite(ResourceManager::GetSkipAdTicketCount() > 0 ? ticketSprite : videoSprite);
    if (auto* cart = cartMoverPolice.Get()) {
        cart->gameObject().SetActive(false);
        cart->SetPosition(kCartParking);
    }
    // Fixed for the whole round. InitLayout, GetCurrentLevelManager and the reset all work from
    // this index, not from the counter.
    currentLevel = LayoutIndex(Counter(isCarTicket).Value(), static_cast<int32_t>(streetCop_LevelManagers.size()));
    for (const auto& layout : streetCop_LevelManagers)
        if (auto* l = layout.Get()) l->gameObject().SetActive(false);
    // The integer range excludes 3, so this gives 0, 1 or 2: the chase track that OnLevelContinue
    // will play.
    randomChase = engine::Random::Range(0, 3);
    tutorialID = 0;
    if (auto* slider = sliderP.Get()) slider->SetValue(1.0f);
    // Comes before the tutorial arrow, which asks the initialised layout for the position of its
    // first NPC.
    InitLayout();
    SendTutorialArrowToNext();
    if (auto* sound = SoundManager::instance()) sound->Play(WhichSound::StadiumBackground);
}

void StreetCop_GameManager::InitLayout() {
    auto* layout = GetCurrentLevelManager();
    if (!layout) {
        engine::Debug::LogError("StreetCop_GameManager: the level has no street layout.");
        return;
    }
    const int32_t road = RoadIndex(layout->roadID, currentLevel, static_cast<int32_t>(walkRoads.size()));
    auto* mover = playerRoadMovementController.Get();
    if (road >= 0 && road < static_cast<int32_t>(walkRoads.size())) {
        // A road without a matching run road gets a null chase path, which the mover's SetRunPath
        // ignores.
        if (mover)
            mover->AssingNewRoadPaths(walkRoads[road].Get(), road < static_cast<int32_t>(runRoads.size()) ? runRoads[road].Get() : nullptr);
        // All off first, then the chosen one on. In the other order, a parent shared by two roads
        // could end up hidden.
        for (const auto& walk : walkRoads) SetActiveParent(walk.Get(), false);
        SetActiveParent(walkRoads[road].Get(), true);
    } else {
        engine::Debug::LogError("StreetCop_GameManager: layout road " + std::to_string(road) + " is not one of the " +
                                std::to_string(walkRoads.size()) + " roads.");
    }
    // The first street layout replaces the road chosen above with its own. This tests the layout
    // index, not the counter, so it applies again whenever the counter wraps: with 10 layouts,
    // counter 10 is layout 0.
    if (!isCarTicket && currentLevel == 0 && startLevelWalk) {
        if (mover) mover->AssingNewRoadPaths(startLevelWalk.Get(), startLevelRun.Get());
        SetActiveParent(startLevelWalk.Get(), true);
    }
    layout->gameObject().SetActive(true);
    layout->OnLevelInit();
    // Obstacles are placed in world space from their placers' current transforms, so this runs
    // after the layout has been given the road holder.
    if (randomizedDodgeRoadHolder) {
        layout->SetRandomizedDodgeRoad(randomizedDodgeRoadHolder.Get());
        if (auto* dodges = randomizedRunRoadManager.Get()) dodges->OnLevelInit();
    }
}

void StreetCop_GameManager::ResetLayout() {
    if (auto* layout = GetCurrentLevelManager()) layout->OnLevelReset();
    if (randomizedDodgeRoadHolder)
        if (auto* dodges = randomizedRunRoadManager.Get()) dodges->OnLevelReset();
}

CopPatrol::StreetCop_LevelManager* StreetCop_GameManager::GetCurrentLevelManager() const {
    // Null when there are no layouts, since LayoutIndex then gives 0 and the list is empty. The
    // callers here test for it.
    if (currentLevel < 0 || currentLevel >= static_cast<int32_t>(streetCop_LevelManagers.size())) return nullptr;
    return streetCop_LevelManagers[static_cast<size_t>(currentLevel)].Get();
}

engine::Transform* StreetCop_GameManager::GetCurrentLevelManagerTransform() const {
    auto* layout = GetCurrentLevelManager();
    return layout ? &layout->transform() : nullptr;
}

void StreetCop_GameManager::SendTutorialArrowToNext() {
    auto* arrow = tutorialArrowHolder.Get();
    if (!arrow) return;
    // Parked before the checks below, so every early return leaves the arrow out of sight.
    arrow->SetPosition(kParking);
    // The arrow is shown only while this variant's counter is 0, its first round.
    if (Counter(isCarTicket).Value() != 0) return;
    auto* layout = GetCurrentLevelManager();
    if (!layout) return;
    const engine::Vector3 at = layout->GetNpcPosition(tutorialID);
    // Past the last NPC the position is the parking spot: the arrow stays out of sight.
    arrow->SetPosition(at == StreetCop_LevelManager::kParking ? kParking : at + engine::Vector3::up * yPos);
    // Each call points one NPC further: OnLevelInit shows NPC 0, the next call NPC 1. The early
    // returns above do not advance it.
    ++tutorialID;
}

void StreetCop_GameManager::OnLetGoPressed() {
    auto* ui = StreetCop_UIManager::Instance();
    if (ui) ui->SetSelections(false, false);
    if (isCarTicket) {
        if (ui && ui->carUIID) ui->carUIID->SetIDCardHolder(false);
    } else {
        if (auto* card = iDCartController.Get()) card->CloseIDCard();
        if (auto* dialogs = CopPatrol::NpcDialogController::Instance()) dialogs->SetConversationHolder(false, false, false);
    }
    if (ui) ui->SetHitRadar(true);
    if (auto* cam = CamController::Instance()) cam->SetToLetGo();
    if (GameManager::instance()) GameManager::PlayButtonClick();
    if (ui) {
        ui->OnLetGO();
        // Here the decision comes first and the ad after it, with no callback to wait for. The
        // conversation count is read after OnLetGO, so any change made there is taken into
        // account.
        if (ui->conversCount > 0) ZeltaSDK::AdManager::ShowIntersititial(true, nullptr, false, false);
    }
}

// The common ending of the two car decisions, run from the ad's callback. The panels close and the
// camera lets go before the UI is told the outcome; without a UI the outcome is not reported.
void StreetCop_GameManager::AfterDecision(bool ticket) {
    auto* ui = StreetCop_UIManager::Instance();
    if (ui) {
        ui->SetSelections(false, false);
        if (ui->carUIID) ui->carUIID->SetIDCardHolder(false);
        ui->SetHitRadar(true);
    }
    if (auto* cam = CamController::Instance()) cam->SetToLetGo();
    if (GameManager::instance()) GameManager::PlayButtonClick();
    if (!ui) return;
    // Taking the money counts as letting the car go.
    if (ticket)
        ui->OnGiveTicket();
    else
        ui->OnLetGO();
}

void StreetCop_GameManager::OnGiveTicketPressed() {
    engine::Ref<StreetCop_GameManager> self(this);
    // The ticket takes effect only in the callback. The level may be gone by then, so the lambda
    // holds a reference and tests it instead of using a bare this.
    ZeltaSDK::AdManager::ShowIntersititial(
        true,
        [self] {
            if (self) self->AfterDecision(true);
        },
        false, false);
}

void StreetCop_GameManager::OnAcceptMoneyPressed() {
    engine::Ref<StreetCop_GameManager> self(this);
    ZeltaSDK::AdManager::ShowIntersititial(
        true,
        [self] {
            if (self) self->AfterDecision(false);
        },
        false, false);
}

// Places the fighting officer beside the NPC and returns the name of the animation he plays, so
// that the caller can match it. Successive fights go through the animations in order.
std::string StreetCop_GameManager::GetFightCop(engine::Transform& npcTransform, engine::Vector3 pos) {
    auto* fighter = fightherCop.Get();
    // Offsets and names are paired by index; only indices present in both lists are used.
    const auto n = static_cast<int32_t>(std::min(animationOffsets.size(), animationNames.size()));
    // Without a figure or a complete pair, the caller still gets the first name, or an empty
    // string if there are none.
    if (!fighter || n == 0) return animationNames.empty() ? std::string() : animationNames.front();
    engine::Tweens::Kill(fighter->transform());
    auto& counter = DataModel::streetCopAnimationCounter();
    const int32_t u = LayoutIndex(counter.Value(), n);
    // The counter lives in the data model, so the rotation carries on from one round to the next.
    // With 3 animations and a stored 2, this fight uses index 2 and stores 0.
    counter.SetValue((counter.Value() + 1) % n);
    if (auto* reference = policeCharReferanceObject.Get()) {
        // The reference object takes the NPC's pose, so each offset is measured in his own axes
        // and turns with him.
        reference->SetPosition(npcTransform.position());
        reference->SetRotation(npcTransform.rotation());
        // This position matters only for the facing: LookAt turns the figure from pos towards the
        // NPC, and the offset position then replaces it while the rotation stays.
        fighter->transform().SetPosition(pos);
        fighter->transform().LookAt(reference->position());
        fighter->transform().SetPosition(reference->TransformPoint(animationOffsets[static_cast<size_t>(u)]));
    }
    fighter->gameObject().SetActive(true);
    fighter->Play(animationNames[static_cast<size_t>(u)]);
    engine::Ref<engine::Animator> fighterRef(fighter);
    // The figure is dropped below the street rather than deactivated; the next OnLevelInit
    // switches it off. The reference is tested because the delay can outlast it.
    engine::StartDelayedCall(*this, kFighterVisibleTime, [fighterRef] {
        if (fighterRef) engine::Tweens::MoveY(fighterRef->transform(), -10.0f, 0.01f);
    });
    return animationNames[static_cast<size_t>(u)];
}

// Starts the chase: officer and camera get their run calls, and the street ambience gives way to a
// looping chase track.
void StreetCop_GameManager::OnLevelContinue() {
    if (auto* officer = CharController::Instance()) officer->OnLevelContinuePressed();
    if (auto* cam = CamController::Instance()) cam->OnContinueRunPressed();
    DataModel::StreetCopTutorialData().SetValue(true);
    auto* sound = SoundManager::instance();
    if (sound) sound->Stop(WhichSound::StadiumBackground);
    static constexpr WhichSound kLoops[3] = {WhichSound::Chase1, WhichSound::Chase2, WhichSound::Chase3};
    // The choice is stored because StopLoopSound has to stop the same track later; the clamp keeps
    // the index inside the three entries.
    loopSound = kLoops[std::clamp(randomChase, 0, 2)];
    loopSoundPlaying = true;
    if (sound) sound->Play(loopSound);
}

void StreetCop_GameManager::StopLoopSound() {
    loopSoundPlaying = false;
    if (auto* sound = SoundManager::instance()) sound->Stop(loopSound);
}

void StreetCop_GameManager::OnLevelClose() {
    auto& counter = Counter(isCarTicket);
    // Advancing the counter does not touch currentLevel, so the reset below still reaches the
    // layout just played. Going from 4 to 5 takes effect at the next OnLevelInit.
    counter.SetValue(counter.Value() + 1);
    if (auto* layout = GetCurrentLevelManager()) layout->OnLevelReset();
    StopLoopSound();
    if (auto* sound = SoundManager::instance()) sound->Stop(WhichSound::StadiumBackground);
    if (auto* dodges = randomizedRunRoadManager.Get()) dodges->OnLevelReset();
}

void StreetCop_GameManager::Update() {
#ifdef ZELTA_DEVELOPER_BUILD
    // Developer keys: step the street patrol counter and restart the layout.
    const bool up = engine::Input::GetKeyDown("u");
    const bool down = engine::Input::GetKeyDown("y");
    if (up) DataModel::StreetCopLevelData().SetValue(DataModel::StreetCopLevelData().Value() + 1);
    if (down) DataModel::StreetCopLevelData().SetValue(std::max(0, DataModel::StreetCopLevelData().Value() - 1));
    if (up || down || engine::Input::GetKeyDown("i")) {
        ResetLayout();
        if (auto* layout = GetCurrentLevelManager()) layout->OnLevelInit();
    }
#endif
}

namespace {
// The car-ticket parts of the state line: the cars still to inspect, the card, the tow's price or the truck, and the driver's money offer.
std::string CarTicketStatus(const StreetCop_GameManager& root) {
    std::string out;
    auto* layout = root.GetCurrentLevelManager();
    auto* cam = root.levelCam.Get();
    // The car the officer is already at is left out of the list below, because StateLine names it
    // separately.
    auto* selected = CamController::Instance() ? CamController::Instance()->GetCurrentNpc() : nullptr;
    std::string ahead;
    if (layout && cam)
        for (const auto& ref : layout->levelNpcs) {
            auto* car = ref.Get();
            if (!car || car == selected || !car->gameObject().activeInHierarchy()) continue;
            // A decided car's collider is off: it is no longer ahead of the patrol.
            auto* parked = dynamic_cast<CarTicket::CarDefinition*>(car);
            if (parked && parked->mCollider && !parked->mCollider->enabled()) continue;
            // A depth of zero or less means the car is level with the camera or behind it, so the
            // patrol has already passed it.
            if (cam->WorldToScreenPoint(car->transform().position()).z <= 0.0f) continue;
            // Looks only: the walk reaches the cars, a press does not (the lock-on trigger fills the view).
            ahead += (ahead.empty() ? "" : ", ") + (parked ? parked->Look() : car->gameObject().name);
        }
    if (!ahead.empty()) out += " | cars ahead: " + ahead;
    if (auto* card = CarUIIDCard::Instance())
        if (const std::string line = card->StatusLine(); !line.empty()) out += " | " + line;
    if (auto* truck = TowTruckController::Instance())
        if (const std::string line = truck->StatusLine(); !line.empty()) out += " | " + line;
    // activeInHierarchy also covers a hidden parent, so the offer is mentioned only when the panel
    // can really be on screen.
    if (auto* ui = StreetCop_UIManager::Instance(); ui && ui->panelMoneySelect && ui->panelMoneySelect->activeInHierarchy())
        out += " | the driver offers money";
    return out;
}

// Whom the officer is with, as the player sees him: a person by the look his photo shows (the
// object's name may tell the role), a car by its model.
std::string LookOf(const NpcControllerBase& npc) {
    // Cars are tried first, then people; any other kind falls back to its object name.
    if (auto* car = dynamic_cast<const CarTicket::CarDefinition*>(&npc)) return car->Look();
    auto* person = dynamic_cast<const CopPatrol::NpcController*>(&npc);
    if (!person) return npc.gameObject().name;
    std::string look = person->myID.profilePhoto;
    // Removes the prefix only at the very start: "npc_old_man" becomes "old_man" here and "old
    // man" after the replacement. An empty result reads as "someone".
    if (look.rfind("npc_", 0) == 0) look.erase(0, 4);
    std::replace(look.begin(), look.end(), '_', ' ');
    return look.empty() ? std::string("someone") : look;
}
}  // namespace

std::string StreetCop_GameManager::StateLine() {
    auto* root = Instance();
    if (!root) return {};
    // Clamped, then rounded to the nearest whole: 0.456 gives 46%, and values outside 0 to 1 read
    // as 0% or 100%.
    auto percent = [](float v) { return std::to_string(static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 100.0f + 0.5f)) + "%"; };
    std::string line = root->isCarTicket ? "car ticket:" : "street patrol:";
    auto* officer = CharController::Instance();
    auto* mover = root->playerRoadMovementController.Get();
    if (officer) {
        // The order of the tests matters: a jump outranks a run, and isActive means moving in both
        // remaining cases, so a run that is no longer active reads as an arrest.
        const char* state = officer->isJumped ? "jumped" : officer->onRun ? (officer->isActive ? "running" : "arrested a runner")
                                                         : officer->isActive ? "walking" : "standing";
        line += std::string(" officer ") + state;
        // The walk fraction is left out during a chase, because SetRunPath restarts the same field
        // for the run path.
        if (mover && !officer->onRun && !officer->isJumped) line += ", walk " + percent(mover->completedAmount);
        if (officer->onRun || officer->isJumped) line += ", dodges failed " + std::to_string(officer->dodgeFailCounter);
    }
    auto* cam = CamController::Instance();
    auto* finder = cam ? cam->characterFindCollider.Get() : nullptr;
    auto* ui = StreetCop_UIManager::Instance();
    // The finder's two flags separate the phases: searching with isOnNPC is the lock-on to a
    // person or car, and searching without it is the search of the body. When not searching, the
    // camera's current NPC is named instead.
    if (finder && finder->isOnSearch && finder->isOnNPC)
        if (auto* npc = finder->selectedNpc.Get())
            line += " | in reach: " + LookOf(*npc) + ", bar " + percent(ui ? ui->hitFillAmount : 0.0f);
    if (finder && finder->isOnSearch && !finder->isOnNPC) {
        auto* item = finder->selectedContraband.Get();
        line += item ? " | searching: " + item->GetName() + ", bar " + percent(ui ? ui->contrabandFillAmount : 0.0f)
                     : std::string(" | searching: drag over the body");
    }
    if (cam && finder && !finder->isOnSearch)
        if (auto* npc = cam->GetCurrentNpc()) line += " | with " + LookOf(*npc);
    if (root->isCarTicket) line += CarTicketStatus(*root);
    // A time scale below 1 is reported as the moment to swipe, whatever slowed the time.
    if (engine::Time::timeScale() < 1.0f) line += " | slow motion: swipe!";
    return line;
}
