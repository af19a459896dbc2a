// PassportLevelManager: the console's status line of the passport check.
#include <sstream>

#include <fmt/format.h>

#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/QuadCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "minigames/checkpoint/passport/PaintReceiver.h"
#include "minigames/checkpoint/passport/Painter.h"
#include "minigames/checkpoint/passport/PassportGameManager.h"
#include "minigames/checkpoint/passport/PassportLevelManager.h"
#include "minigames/checkpoint/passport/PassportManager.h"
#include "minigames/checkpoint/passport/PassportUIManager.h"
#include "persistence/DataModel.h"

namespace EPassportLevel {

namespace {
// The surface's corners on the screen, as the smallest rectangle holding them.
std::string ScreenRect(const engine::Camera& cam, const engine::QuadCollider& quad) {
    // Finds the bounds from all four corners, because a tilted surface seen in perspective doesn't
    // project to an upright rectangle. A quad of size 2 by 1 gives local corners at 1 and 0.5
    // either side of its center. The result reads smallest x, smallest y, largest x, largest y.
    const engine::Transform& t = quad.transform();
    const engine::Vector2 half = quad.size() * 0.5f;
    // The limits start inverted, so the first corner replaces all four.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            const engine::Vector3 corner = t.TransformPoint(quad.center() + engine::Vector3{sx * half.x, sy * half.y, 0});
            const engine::Vector3 p = cam.WorldToScreenPoint(corner);
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", x0, y0, x1, y1);
}

// A decision button as the console names it, with the screen point a tap on it takes.
std::string Decision(const engine::Ref<engine::GameObject>& panel, const char* button, const char* name) {
    // A missing panel, button or rectangle still yields the name, just without a point to tap.
    const engine::GameObject* b = panel ? panel->Find(button) : nullptr;
    const auto* rect = b ? b->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return fmt::format(" {}", name);
    engine::Vector3 c[4];
    rect->GetWorldCorners(c);
    // Corners 0 and 2 are diagonal, so their mean is the button's middle: (100, 40) and (300, 100)
    // give 200 70.
    return fmt::format(" {} at {:.0f} {:.0f}", name, (c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
}
}  // namespace

// Builds one line of parts split by " | ", adding most of them when they apply, as in "passport
// level 0 | wrong 0 | passenger 1/3 at the desk". Much of it is read back from the live objects
// and panels instead of the level data, so it follows what is on show. The method is const and
// changes no game state.
std::string PassportLevelManager::LevelStatusLine() const {
    std::ostringstream out;
    const PassportLevel* level = CurrentLevel();
    const size_t passengers = level ? level->levelCharData.size() : 0;
    out << "passport level " << ZeltaSDK::DataModel::PassportCheckLevelNumber().Value();
    out << " | wrong " << wrongDecidesPerChar;
    const PassportLevelData* data = CurrentPassenger();
    // The passenger is known by what the passport says, not by the data's label.
    if (data) out << fmt::format(" | passenger {}/{}", characterIndex + 1, passengers);
    if (data && atDesk) out << " at the desk";
    // SendNewCharacterCor sets the text well before it activates the bubble, so the words are
    // reported only while the bubble is active.
    if (talkBubbleTra && talkBubbleTra->gameObject().activeInHierarchy() && talkBubble)
        out << " | says \"" << talkBubble->text() << "\"";
    if (passportTra && passportTra->gameObject().activeInHierarchy() && passport) {
        out << " | passport";
        // Four lines are printed even if fewer text fields exist, since Line gives an empty string
        // for a missing one; the reader can count on the positions.
        for (size_t i = 0; i < 4; ++i) out << (i == 0 ? " \"" : " / \"") << passport->Line(i) << "\"";
        const std::string fault = passport->Fault();
        out << (fault.empty() ? std::string(" | fault: none seen") : " | fault: \"" + fault + "\"");
    }
    PassportUIManager* ui = PassportUIManager::instance();
    if (ui) {
        if (ui->SuspiciousPanelShown())
            out << " | buttons:" << Decision(ui->suspiciousPanel, "SuspiciousButton", "suspicious") << ","
                << Decision(ui->suspiciousPanel, "ApproveButton", "approve");
        if (ui->ArrestPanelShown())
            out << " | buttons:" << Decision(ui->arrestPanel, "ArrestButton", "arrest") << ","
                << Decision(ui->arrestPanel, "ReleaseButton", "release");
        // Indexes 0 and 1 sit on the suspicious panel and 2 on the arrest panel, so a greyed
        // button is listed only while its own panel is shown.
        std::string greyed;
        const char* names[3] = {"suspicious", "approve", "release"};
        for (size_t i = 0; i < 3; ++i)
            if (ui->ButtonGreyed(i) && (i == 2 ? ui->ArrestPanelShown() : ui->SuspiciousPanelShown()))
                greyed += std::string(greyed.empty() ? "" : " ") + names[i];
        if (!greyed.empty()) out << " | greyed " << greyed;
    }
    for (size_t i = 0; i < paintReceivers.size(); ++i) {
        const PaintReceiver* pad = paintReceivers[i].Get();
        if (!pad || !pad->gameObject().activeInHierarchy()) continue;
        out << " | pad";
        const auto* quad = pad->GetComponent<engine::QuadCollider>();
        if (quad && cam) out << " at " << ScreenRect(*cam, *quad);
        // The first painter is read for all of them, since SetCanPaint hands the same value to
        // each.
        const bool drawing = !painters.empty() && painters.front() && painters.front()->canPaint;
        if (drawing) out << " (draw)";
        const int32_t count = pad->PaintedCount();
        out << " " << count << " px";
        // The runs are added only when something is painted; an untouched pad ends at "0 px".
        if (count > 0) out << " " << pad->PaintedRuns();
    }
    if (passport && passport->TutorialShown()) out << " | hint draw";
    if (auto* game = PassportGameManager::instance(); game && !game->Playing().empty()) out << " | takedown " << game->Playing();
    // Reflects the request for a result, which can come while a takedown is still listed.
    if (resultRequested) out << " | ended";
    return out.str();
}

}  // namespace EPassportLevel
