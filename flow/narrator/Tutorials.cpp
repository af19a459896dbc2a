/*
 * Starts one tutorial: the focuser is aimed first, and the captain speaks only once that has
 * worked.
 */
#include "flow/narrator/Tutorials.h"

#include "core/runtime/ZeltaLogger.h"
#include "engine/ui/Button.h"
#include "flow/narrator/CaptainController.h"
#include "persistence/DataModel.h"

namespace {
// The crime board's line is followed by its own introduction.
constexpr int32_t kCrimeBoardLine = 25;
constexpr int32_t kCrimeBoardIntro = 882;
}  // namespace

bool Tutorials::ShowTutorial(TutorialFocuser& focuser) const {
    if (!tutorialButton) {
        Zelta::Utils::ZeltaLogger::LogWarning("[Tutorial] Tutorial \"" + name + "\" has no button; it ends at once.");
        return false;
    }
    if (!focuser.Focus(tutorialButton.Get(), tutorialTitle, tutorialLocalID, infoPos, padding, clickType, rotation,
                       offset.x, offset.y))
        return false;
    if (captainLocalID < 0) return true;
    CaptainController* captain = CaptainController::instance();
    // A missing captain costs only the line; the focus stands, so the result is still true.
    if (!captain) return true;
    captain->SendCaptainMessage(captainLocalID, captainPose, false, captainYPos, 0.0f);
    if (captainLocalID == kCrimeBoardLine) {
        // Sent straight after the first line, in the same call; the flag below then records in the
        // data model that the crime board was introduced.
        captain->SendCaptainMessage(kCrimeBoardIntro, CaptainPose::Thinking, true, -460.0f, 0.0f);
        ZeltaSDK::DataModel::IsCaptainShowedCrimeboard().SetValue(true);
    }
    return true;
}
