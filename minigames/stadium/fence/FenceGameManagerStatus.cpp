// FenceGameManager: the console's status line of the fence push.
#include <cmath>

#include <fmt/format.h>

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "flow/currency/ResourceManager.h"
#include "minigames/stadium/fence/FenceCharacterController.h"
#include "minigames/stadium/fence/FenceExtraTimePopup.h"
#include "minigames/stadium/fence/FenceGameManager.h"
#include "minigames/stadium/fence/FenceLevelManager.h"
#include "minigames/stadium/fence/FencePushController.h"
#include "minigames/stadium/fence/FencePushData.h"
#include "minigames/stadium/fence/FenceUIManager.h"

namespace FenceLevel {

namespace {
// Has no default case, so compilers that check enum switches can warn when a state is added
// without a name. A value outside the enum falls through to "?".
const char* StateName(FenceGameState state) {
    switch (state) {
    case FenceGameState::Wait: return "wait";
    case FenceGameState::Play: return "play";
    case FenceGameState::Fail: return "fail";
    case FenceGameState::Win: return "win";
    case FenceGameState::WaitingForExtension: return "waiting for extension";
    }
    return "?";
}
// An unset reference counts as not shown, and so does an object whose parent is inactive.
bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
}  // namespace

// Appends sections from left to right, each starting with " | ". A section whose component is
// missing is left out, so the line also works on a partly wired level. It only reads state.
std::string FenceGameManager::LevelStatusLine() const {
    std::string line = fmt::format("fence level {} | state {}", FencePushData::FenceCurrentLevelIndex().Value(), StateName(gameState));
    const FenceUIManager* ui = uiManager.Get();
    // The number is the widget's own text, while "red" is decided from gameTime, with 6.0 itself
    // included. In the wait before a play the text therefore sits a second below the clock.
    if (ui && ui->timer) line += " | timer " + ui->timer->text() + (gameTime <= 6.0f ? " red" : "");
    if (const FencePushController* push = pushController.Get()) {
        line += fmt::format(" | distance {}/{}", FenceUIManager::MetresText(push->pushedFenceAmount),
                            FenceUIManager::MetresText(push->targetDistance));
        // The full value is calculated at the time of the call and printed after the current one,
        // as in "7.5/10.0".
        const float full = push->CalculatedStamina();
        line += fmt::format(" | stamina {:.1f}/{:.1f}", push->currentStamina, full);
        if (push->Sweating()) line += " sweating";
        line += fmt::format(" | speed {:.2f}", push->currentSpeed);
    }
    if (ui) {
        // The three hints are tested independently, so more than one can appear in the line.
        if (On(ui->tapTutorial) && ui->tapTutorialMessage) line += " | tutorial \"" + ui->tapTutorialMessage->text() + "\"";
        if (On(ui->holdTutorial) && ui->holdTutorialMessage) line += " | tutorial \"" + ui->holdTutorialMessage->text() + "\"";
        if (On(ui->releaseTutorial) && ui->releaseTutorialMessage) line += " | tutorial \"" + ui->releaseTutorialMessage->text() + "\"";
        std::string slots;
        for (size_t i = 0; i < ui->rewardParents.size(); ++i) {
            const auto* slot = ui->rewardParents[i].Get();
            // Skipped slots keep their index, so i still matches the slot's reward and its meter
            // text.
            if (!slot || !slot->gameObject().activeInHierarchy()) continue;
            // The slot as it reads: after a fence level ends the stored level is already the next one.
            const auto reward = ui->ShownReward(i);
            // Everything other than diamonds and gold is printed as badges. A slot without a
            // reward reads "0 none".
            const char* kind = !reward ? "none" : reward->rewardType == FenceRewardType::Dia ? "diamonds" : reward->rewardType == FenceRewardType::Gold ? "gold" : "badges";
            // A slot with the meter text "50" and a reward of 100 gold reads "50 100 gold"; later
            // slots are joined with ", ". The "?" covers a meterInfo list that is shorter or has
            // an unset entry.
            slots += fmt::format("{}{} {} {}", slots.empty() ? "" : ", ", i < ui->meterInfo.size() && ui->meterInfo[i] ? ui->meterInfo[i]->text() : "?",
                                 reward ? reward->amount : 0, kind);
        }
        // An empty string means that no reward slot is active on screen.
        line += " | milestones " + (slots.empty() ? std::string("all paid") : slots);
        if (On(ui->upgradeUI.upgradePanel))
            for (size_t i = 0; i < ui->upgradeUI.buttons.size(); ++i) {
                const FenceUpgradeButtons& b = ui->upgradeUI.buttons[i];
                // Each button has a gold and a video version with separate texts. The gold
                // version's visibility alone decides which set is read, so anything else is
                // reported as "video".
                const bool gold = On(b.currencyVersion);
                const auto& type = gold ? b.typeName : b.typeNameAd;
                const auto& level = gold ? b.level : b.levelAd;
                const auto& cost = gold ? b.cost : b.costAd;
                line += fmt::format(" | {} {} {} {}", type ? type->text() : "?", level ? level->text() : "?",
                                    gold ? "gold" : "video", cost ? cost->text() : "?");
            }
        // The amount comes from ResourceManager, not from the panel's text; the panel only decides
        // whether it is printed.
        if (On(ui->goldPanel)) line += fmt::format(" | gold {}", ResourceManager::GetGoldCount());
        if (ui->deathInfo && ui->deathInfo->gameObject().activeInHierarchy()) line += " | \"" + ui->deathInfo->text() + "\"";
    }
    if (const FenceExtraTimePopup* popup = extraTimePopup.Get(); popup && popup->Shown()) line += " | popup: more time? watch / no thanks";
    if (const FenceCharacterController* people = characterController.Get()) {
        // This is the last state asked for, which PlayAnimation records even when no animator
        // played it.
        line += fmt::format(" | officer {}", FenceCharacterController::StateName(people->animState));
        line += fmt::format(" | walkers {}", people->ActiveWalkers());
    }
    return line;
}

}  // namespace FenceLevel
