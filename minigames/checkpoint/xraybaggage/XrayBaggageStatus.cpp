// XrayBaggageGameManager: the console's status line of the baggage scanner.
#include <sstream>

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "minigames/checkpoint/xraybaggage/XrayBaggage.h"
#include "persistence/DataModel.h"

namespace XrayBaggage {

namespace {
// Each replacement shortens the text, and the search resumes at the same offset, so the loop ends.
// "Ring<br>Cup" becomes "Ring, Cup".
std::string OneLine(std::string text) {
    for (size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at)) text.replace(at, 4, ", ");
    return text;
}
}  // namespace

// Every part after the level number and the count of right decisions is added only when its source
// exists, so the line can be asked for without a level or UI.
std::string XrayBaggageGameManager::LevelStatusLine() const {
    std::ostringstream out;
    out << "xray baggage " << ZeltaSDK::DataModel::XrayBaggageLevelNumber().Value();
    const XrayBaggageLevelManager* level = levelManager.Get();
    const XrayBaggageLevels* data = level ? level->CurrentLevel() : nullptr;
    if (data) out << " (" << Localizator::Localize(data->levelNameID, data->levelName) << ")";
    out << " | right " << correctDecisions;
    // currentStep counts from zero: step 0 of a level with three characters prints "passenger
    // 1/3". From step 3 on the part is left out.
    if (level && level->currentStep < 3 && data) out << " | passenger " << level->currentStep + 1 << "/" << data->levelCharacters.size();
    const XrayUIManager* ui = uiManager.Get();
    if (ui && ui->objectsName && !ui->objectsName->text().empty()) out << " | bag: \"" << OneLine(ui->objectsName->text()) << "\"";
    if (ui && ui->screenImage) {
        const engine::Color c = ui->screenImage->color;
        const engine::Color r = ui->redColor, g = ui->greenColor;
        // The match is exact per channel and ignores alpha, so a tint halfway between colours
        // prints neither word.
        if (c.r == r.r && c.g == r.g && c.b == r.b)
            out << " | screen red";
        else if (c.r == g.r && c.g == g.g && c.b == g.b)
            out << " | screen green";
    }
    if (ui && ui->ArrestPanelShown()) out << " | buttons: arrest let-go";
    if (ui && ui->DecisionPending()) out << " (deciding)";
    // Once the quota panel is up its words replace the dots.
    if (ui && ui->QuotaPanelShown()) {
        out << " | quota complete";
    } else if (ui && !ui->quataImages.empty()) {
        out << " | quota";
        for (const auto& dot : ui->quataImages) {
            if (!dot) continue;
            const std::string& s = dot->sprite;
            // Any sprite other than the first two of quataSprites reads as "next".
            out << " " << (s == ui->quataSprites[0] ? "done" : s == ui->quataSprites[1] ? "now" : "next");
        }
    }
    // An empty takedown text means there is nothing to report.
    if (controller && !controller->Takedown().empty()) out << " | takedown " << controller->Takedown();
    if (finished) out << " | ended";
    return out.str();
}

}  // namespace XrayBaggage
