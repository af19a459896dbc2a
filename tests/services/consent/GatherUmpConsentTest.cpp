/*
 * Drives the consent decision from scripted inputs (the vendor's answer, the country the lookup
 * found, the device region) to the recorded grant and its basis. A test scripts these first,
 * starts the consent routine, then steps frames or passes seconds until the routine has ended or
 * the fallback dialog waits for a tap. The outcome is read from static state, so a test that runs
 * several cases in one body calls ForgetConsentState before each. Answers to the dialog go in as
 * pointer presses at a button's position, not as direct calls.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "persistence/DataModel.h"
#include "tests/services/consent/ConsentFixture.h"

namespace consent_test {
namespace {

using UpdateOutcome = LocalConsentService::UpdateScript::Outcome;

// How the consent vendor answers.
enum class Vendor { Granted, NotRequired, Denied, StatusUnknown, UpdateFails, UpdateThrows };

// Sets both scripts on every call, so nothing from an earlier case survives. Granted and Denied
// send the same Required status and differ only in the form's canRequestAds; Granted therefore
// relies on that field's default letting ads through.
void Script(LocalConsentService& service, Vendor vendor) {
    LocalConsentService::UpdateScript update;
    LocalConsentService::FormScript form;
    switch (vendor) {
        case Vendor::Granted: update.status = ConsentStatus::Required; break;
        case Vendor::NotRequired: update.status = ConsentStatus::NotRequired; break;
        case Vendor::Denied:
            update.status = ConsentStatus::Required;
            form.canRequestAds = false;
            break;
        case Vendor::StatusUnknown: update.status = ConsentStatus::Unknown; break;
        case Vendor::UpdateFails: update.outcome = UpdateOutcome::Fails; break;
        case Vendor::UpdateThrows: update.outcome = UpdateOutcome::Throws; break;
    }
    service.ScriptUpdate(update);
    service.ScriptForm(form);
}

// Looks through the root objects of all scenes by name and gives the first match, or null when
// there is none. A root already marked destroyed is skipped, so a dialog on its way out counts as
// closed.
engine::GameObject* OpenDialog() {
    for (engine::Scene* scene : engine::Runtime::Current().Scenes().AllScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (!root->IsDestroyed() && root->name == GDPRConsentPopup::PopupRootName) return root;
    return nullptr;
}

// Press and release each get a frame of their own, so the input code sees the button go down and
// then up. A failed ASSERT leaves only this helper; the calling test carries on with its next
// line.
void TapCentreOf(engine::testing::World& world, const std::string& path) {
    engine::GameObject* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    engine::GameObject* target = dialog->Find(path);
    ASSERT_NE(target, nullptr) << path;
    // The world centre is handed over unchanged as the pointer position, with z dropped, so the
    // dialog's world units have to match the pointer's.
    engine::Vector3 centre = engine::UIBuilder::Rect(*target).WorldCenter();
    engine::Input::PressPointer({centre.x, centre.y});
    world.Step();
    engine::Input::ReleasePointer();
    world.Step();
}

struct Row {
    const char* name;
    Vendor vendor;
    std::optional<std::string> lookup;  // the country the lookup found; empty: it found none
    const char* region;                 // the device region
    bool dialog;                        // the fallback dialog asks instead of an answer
    // Consent and basis are compared only when dialog is false. Dialog rows leave the loop body
    // earlier, so their false and Undecided merely fill the fields.
    bool consent;
    ConsentBasis basis;
};

class ConsentDecisionTest : public ConsentTest {};

TEST_F(ConsentDecisionTest, TheTableDecidesFromTheVendorAndTheCountry) {
    // The country matters only in the rows where the vendor fails or cannot start. There a lookup
    // result outranks the region: JP with region DE grants, while DE with region US opens the
    // dialog. Without a lookup result the region can open the dialog (NO) but cannot grant: US
    // gives SdkErrorUnconfirmedRegion and no consent.
    const std::vector<Row> rows = {
        {"granted in a GDPR country", Vendor::Granted, "DE", "DE", false, true, ConsentBasis::SdkGranted},
        {"granted elsewhere", Vendor::Granted, "US", "US", false, true, ConsentBasis::SdkGranted},
        {"not required in a GDPR country", Vendor::NotRequired, "FR", "FR", false, true, ConsentBasis::SdkNotRequired},
        {"not required elsewhere", Vendor::NotRequired, "US", "US", false, true, ConsentBasis::SdkNotRequired},
        {"denied in a GDPR country", Vendor::Denied, "DE", "DE", false, false, ConsentBasis::SdkDenied},
        {"denied elsewhere", Vendor::Denied, "US", "US", false, false, ConsentBasis::SdkDenied},
        {"status still unknown", Vendor::StatusUnknown, "US", "US", false, false, ConsentBasis::SdkDenied},
        {"error, lookup found a non-GDPR country", Vendor::UpdateFails, "JP", "DE", false, true,
         ConsentBasis::SdkErrorOutsideGdpr},
        {"update cannot start, lookup found a non-GDPR country", Vendor::UpdateThrows, "US", "US", false, true,
         ConsentBasis::SdkErrorOutsideGdpr},
        {"error, no lookup result, region outside the GDPR", Vendor::UpdateFails, std::nullopt, "US", false, false,
         ConsentBasis::SdkErrorUnconfirmedRegion},
        {"error, no lookup result, no region", Vendor::UpdateFails, std::nullopt, "", false, false,
         ConsentBasis::SdkErrorUnconfirmedRegion},
        {"error, lookup found a GDPR country", Vendor::UpdateFails, "DE", "US", true, false, ConsentBasis::Undecided},
        {"error, no lookup result, region in the GDPR", Vendor::UpdateFails, std::nullopt, "NO", true, false,
         ConsentBasis::Undecided},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ForgetConsentState();
        // A new service for each row starts with an empty call record. The fixture's pointer and
        // the installed instance have to change together, or Script would write to a service the
        // consent code no longer asks.
        consent = std::make_shared<LocalConsentService>();
        sdk::consent::ConsentService::SetInstance(consent);
        Script(*consent, row.vendor);
        LGPDManager::SetLookupResultForTests(row.lookup);
        SetRegion(row.region);

        engine::Coroutine routine = StartConsent();
        world.Step(6);
        EXPECT_EQ(GDPRConsentPopup::IsOpen(), row.dialog);
        // The routine waits for as long as the dialog is open, so after the six frames both are
        // true or both are false.
        EXPECT_EQ(routine.IsRunning(), row.dialog);
        if (row.dialog) {
            // Nobody answers the dialog in these rows. The dialog and the routine waiting for it
            // are ended by hand, and one frame is run, so that neither reaches into the next row.
            GDPRConsentPopup::Dismiss();
            Manager().StopCoroutine(routine);
            world.Step();
            continue;
        }
        EXPECT_EQ(Manager()._umpAllowsAds, row.consent);
        EXPECT_EQ(ZeltaSDKManager::UserConsentGranted, row.consent);
        EXPECT_EQ(ZeltaSDKManager::UserConsentBasis, row.basis) << ConsentBasisName(ZeltaSDKManager::UserConsentBasis);
    }
}

TEST_F(ConsentDecisionTest, TheVendorIsAskedWithTheUnderAgeTagOff) {
    Script(*consent, Vendor::Granted);
    StartConsent();
    world.Step(6);
    using Kind = LocalConsentService::Call::Kind;
    // The list is compared in order: the form comes after the update, and the status and the ad
    // permission are read only once the form is done. An extra or repeated call would fail here
    // too.
    EXPECT_EQ(consent->CallKinds(),
              (std::vector<Kind>{Kind::Update, Kind::LoadAndShowConsentFormIfRequired, Kind::GetConsentStatus, Kind::CanRequestAds}));
    EXPECT_FALSE(consent->Calls().front().tagForUnderAgeOfConsent);
    EXPECT_EQ(consent->FormsShown(), 1);
}

TEST_F(ConsentDecisionTest, TheDialogsAnswerIsTheConsent) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "Accept" : "Reject");
        ForgetConsentState();
        // A failed update together with a GDPR country from the lookup is the combination that
        // opens the dialog, so the tap below is the only thing that can decide.
        Script(*consent, Vendor::UpdateFails);
        LGPDManager::SetLookupResultForTests("DE");
        engine::Coroutine routine = StartConsent();
        world.Step(3);
        ASSERT_TRUE(GDPRConsentPopup::IsOpen());
        EXPECT_TRUE(world.logs().Contains("[Consent] UMP unavailable in GDPR region → falling back to custom popup."));

        TapCentreOf(world, accept ? "Panel/AcceptButton" : "Panel/RejectButton");
        // The tap has already used two frames; these two more let the waiting routine pick up the
        // answer and finish.
        world.Step(2);
        EXPECT_FALSE(routine.IsRunning());
        EXPECT_FALSE(GDPRConsentPopup::IsOpen());
        EXPECT_EQ(OpenDialog(), nullptr);
        EXPECT_EQ(ZeltaSDKManager::UserConsentGranted, accept);
        EXPECT_EQ(ZeltaSDKManager::UserConsentBasis, accept ? ConsentBasis::PopupAccepted : ConsentBasis::PopupRejected);
    }
}

TEST_F(ConsentDecisionTest, AVendorThatNeverAnswersGivesNoConsentAfterFiveMinutes) {
    LocalConsentService::UpdateScript update;
    update.outcome = UpdateOutcome::NeverAnswers;
    consent->ScriptUpdate(update);
    engine::Coroutine routine = StartConsent();
    // The cap is 300 seconds. At 299 the routine must still be waiting, and 299 + 2 = 301 puts it
    // just past the cap, so a shorter or longer limit fails one of the two checks.
    PassSeconds(299);
    EXPECT_TRUE(routine.IsRunning());
    PassSeconds(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(ZeltaSDKManager::UserConsentGranted);
    EXPECT_EQ(ZeltaSDKManager::UserConsentBasis, ConsentBasis::TimedOut);
    EXPECT_TRUE(world.logs().Contains("[Consent] UMP/popup timed out (5min); defaulting to no consent."));
}

TEST_F(ConsentDecisionTest, AtTheCapTheDialogStillOpenIsTakenAwayAndCanNoLongerGrant) {
    Script(*consent, Vendor::UpdateFails);
    LGPDManager::SetLookupResultForTests("IT");
    engine::Coroutine routine = StartConsent();
    world.Step(3);
    ASSERT_TRUE(GDPRConsentPopup::IsOpen());
    engine::GameObject* dialog = OpenDialog();
    // The button's position has to be taken while the dialog exists, because at the cap the object
    // goes away and could no longer be asked.
    const engine::Vector3 accept = engine::UIBuilder::Rect(*dialog->Find("Panel/AcceptButton")).WorldCenter();

    PassSeconds(301);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(GDPRConsentPopup::IsOpen());
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_FALSE(ZeltaSDKManager::UserConsentGranted);
    EXPECT_EQ(ZeltaSDKManager::UserConsentBasis, ConsentBasis::TimedOut);

    // Where Accept was, a tap now reaches nothing of the dialog.
    engine::Input::PressPointer({accept.x, accept.y});
    world.Step();
    engine::Input::ReleasePointer();
    world.Step();
    EXPECT_FALSE(ZeltaSDKManager::UserConsentGranted);
}

TEST_F(ConsentDecisionTest, AVendorAnswerAfterTheCapChangesNothing) {
    LocalConsentService::UpdateScript update;
    update.status = ConsentStatus::NotRequired;
    // The answer is due at 400 seconds, after the 300 second cap. The first wait ends at 310, with
    // the time-out recorded and the answer still to come; the second ends at 410, after it has
    // arrived. NotRequired would normally grant, so a flag that stays false shows the late answer
    // was dropped.
    update.delaySeconds = 400.0;
    consent->ScriptUpdate(update);
    StartConsent();
    PassSeconds(310);
    ASSERT_EQ(ZeltaSDKManager::UserConsentBasis, ConsentBasis::TimedOut);
    PassSeconds(100);
    EXPECT_FALSE(ZeltaSDKManager::UserConsentGranted);
    EXPECT_FALSE(Manager()._umpAllowsAds);
    EXPECT_EQ(ZeltaSDKManager::UserConsentBasis, ConsentBasis::TimedOut);
    EXPECT_TRUE(world.logs().Contains("[Consent] A consent answer came after the decision was taken; it is ignored."));
}

TEST_F(ConsentDecisionTest, AWithdrawalSavedInAnEarlierRunDecidesWithoutAskingTheVendor) {
    ZeltaSDK::DataModel::IsUserRemoveAdConsent().SetValue(true);
    Restart();
    // The vendor would grant if asked. The refusal can therefore come only from the withdrawal
    // saved before the restart, and the empty call list confirms that the vendor was not reached.
    Script(*consent, Vendor::Granted);
    StartConsent();
    world.Step(3);
    EXPECT_TRUE(consent->Calls().empty());
    EXPECT_FALSE(ZeltaSDKManager::UserConsentGranted);
    EXPECT_EQ(ZeltaSDKManager::UserConsentBasis, ConsentBasis::Withdrawn);
}

TEST_F(ConsentDecisionTest, TheInstantTrackingAuthorisationIsNeverReadAsConsent) {
    // Holds -1 until the callback overwrites it. The assert directly after the request, with no
    // frame in between, shows that the callback runs within the call.
    int answered = -1;
    ZeltaSDKManager::RequestATTAsync([&](int status) { answered = status; });
    ASSERT_EQ(answered, ZeltaSDKManager::ATT_AUTHORIZED);
    ASSERT_TRUE(ZeltaSDKManager::ATTGranted());
    // With tracking authorised and the vendor denying, the two answers disagree, so a decision
    // that mixed up the two would show as a grant.
    Script(*consent, Vendor::Denied);
    StartConsent();
    world.Step(6);
    EXPECT_FALSE(ZeltaSDKManager::UserConsentGranted);
    EXPECT_EQ(ZeltaSDKManager::UserConsentBasis, ConsentBasis::SdkDenied);
}

}  // namespace
}  // namespace consent_test
