/*
 * Fills the passport's text fields from a passenger's data and reads them back for the status
 * line. SetPassportData clears everything through Resetting before it writes, so nothing carries
 * over from the passenger before. The fault mark's active state doubles as the record of whether
 * there is a fault.
 */
#include "minigames/checkpoint/passport/PassportManager.h"

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/render/TextMeshPro.h"
#include "engine/ui/UIText.h"

namespace EPassportLevel {

namespace {
std::string Text(int32_t id) { return Localizator::Localize(id, ""); }
}  // namespace

void PassportManager::Resetting() {
    for (auto& text : dataText)
        if (text) text->SetText("");
    if (tutorialText) tutorialText->SetText(Text(kDrawHintText));
    if (faultText) {
        faultText->SetText("");
        faultText->gameObject().SetActive(false);
    }
}

void PassportManager::SetPassportData(const PassportLevelData& data) {
    Resetting();
    // Leaving here keeps the passport blank, as Resetting has already run.
    if (data.passPortInfo.empty()) return;
    const PassportInfo& info = data.passPortInfo.front();
    const std::string lines[4] = {Text(info.teamID0), Text(info.teamID1), info.charName,
                                  info.dateTimeDay + " " + Text(info.dateName) + " " + info.dateTimeYear};
    // Stops at the shorter of the four lines and the fields wired up; their order must match
    // dataText.
    for (size_t i = 0; i < dataText.size() && i < 4; ++i)
        if (dataText[i]) dataText[i]->SetText(lines[i]);
    // Text id 0 counts as a fault; only negative ids mean the passport is in order.
    if (faultText && info.faultLocalID >= 0) {
        faultText->SetText(Text(info.faultLocalID));
        faultText->gameObject().SetActive(true);
    }
}

void PassportManager::ShowDrawTutorial() {
    if (tutorial) tutorial->SetActive(true);
}

void PassportManager::HideTutorial() {
    if (tutorial) tutorial->SetActive(false);
}

std::string PassportManager::Line(size_t i) const {
    return i < dataText.size() && dataText[i] ? dataText[i]->text() : std::string();
}

std::string PassportManager::Fault() const {
    return faultText && faultText->gameObject().activeSelf() ? faultText->text() : std::string();
}

bool PassportManager::TutorialShown() const { return tutorial && tutorial->activeInHierarchy(); }

}  // namespace EPassportLevel
