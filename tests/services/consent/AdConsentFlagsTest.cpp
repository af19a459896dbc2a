/*
 * Checks how the stored consent decision becomes the two flags given to the ad SDKs, user consent
 * and do-not-sell. The inputs are shared state: the decision and its basis, the country lookup,
 * the device region and the player's withdrawal in the settings. They must be in place before
 * ForSdkStart is called, since it works out the flags from them. The last test lets the consent
 * routine produce the decision instead of setting it by hand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "persistence/DataModel.h"
#include "services/consent/AdConsentFlags.h"
#include "tests/services/consent/ConsentFixture.h"

namespace consent_test {
namespace {

class AdConsentFlagsTest : public ConsentTest {};

// The flags from a decision, before and after the Brazil rule.
TEST_F(AdConsentFlagsTest, TheBrazilRuleOnlyFillsInWhereNobodyRefused) {
    // The first group of fields is the input and the three booleans at the end are the expected
    // result. An empty lookup means that no country answer is known.
    struct Row {
        const char* name;
        bool consent;
        ConsentBasis basis;
        std::optional<std::string> lookup;
        const char* region;
        bool hasUserConsent;
        bool doNotSell;
        bool brazil;
    };
    // A lookup result outranks the device region: BR with region US applies the rule, US with
    // region BR does not. The region decides only when the lookup is empty, as in the second row,
    // where a false consent becomes true. An explicit refusal or a timeout keeps consent off even
    // in Brazil, and a real grant leaves the rule nothing to fill in.
    const std::vector<Row> rows = {
        {"Brazil, no consent needed", true, ConsentBasis::SdkNotRequired, "BR", "BR", true, false, true},
        {"Brazil, vendor failed, country unconfirmed", false, ConsentBasis::SdkErrorUnconfirmedRegion, std::nullopt, "BR",
         true, false, true},
        {"Brazil, vendor failed, lookup confirmed it", true, ConsentBasis::SdkErrorOutsideGdpr, "BR", "US", true, false, true},
        {"Brazil, consent denied", false, ConsentBasis::SdkDenied, "BR", "BR", false, true, false},
        {"Brazil, decision timed out", false, ConsentBasis::TimedOut, "BR", "BR", false, true, false},
        {"Brazil, granted", true, ConsentBasis::SdkGranted, "BR", "BR", true, false, false},
        {"elsewhere, no consent needed", true, ConsentBasis::SdkNotRequired, "US", "BR", true, false, false},
        {"elsewhere, denied", false, ConsentBasis::SdkDenied, "US", "US", false, true, false},
        {"the dialog's Reject", false, ConsentBasis::PopupRejected, "DE", "DE", false, true, false},
        {"before any decision", false, ConsentBasis::Undecided, "BR", "BR", false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LGPDManager::SetLookupResultForTests(row.lookup);
        SetRegion(row.region);
        ZeltaSDKManager::UserConsentGranted = row.consent;
        ZeltaSDKManager::UserConsentBasis = row.basis;
        // Without this, the Brazil line logged by an earlier row would still be found in this one.
        world.logs().Clear();
        AdConsentFlags flags = AdConsentFlags::ForSdkStart();
        EXPECT_EQ(flags.hasUserConsent, row.hasUserConsent);
        EXPECT_EQ(flags.doNotSell, row.doNotSell);
        EXPECT_EQ(flags.brazilRuleApplied, row.brazil);
        EXPECT_EQ(world.logs().Contains("LGPD: Brazil detected. Manual consent set to TRUE."), row.brazil);
    }
}

TEST_F(AdConsentFlagsTest, AWithdrawalInTheSettingsOutranksEverything) {
    LGPDManager::SetLookupResultForTests("BR");
    ZeltaSDKManager::UserConsentGranted = true;
    ZeltaSDKManager::UserConsentBasis = ConsentBasis::SdkNotRequired;
    // The state above would give consent through the Brazil rule, so only this withdrawal can
    // explain the refusal below.
    ZeltaSDK::DataModel::IsUserRemoveAdConsent().SetValue(true);
    AdConsentFlags flags = AdConsentFlags::ForSdkStart();
    EXPECT_FALSE(flags.hasUserConsent);
    EXPECT_TRUE(flags.doNotSell);
    EXPECT_FALSE(flags.brazilRuleApplied);
}

TEST_F(AdConsentFlagsTest, ARevocationTurnsConsentOffAndDoNotSellOn) {
    AdConsentFlags flags = AdConsentFlags::Revoked();
    EXPECT_FALSE(flags.hasUserConsent);
    EXPECT_TRUE(flags.doNotSell);
}

// From the routine to the flags: a Brazilian player whose vendor needs no consent, and one who refused.
TEST_F(AdConsentFlagsTest, ADeniedBrazilianPlayerStaysWithoutConsent) {
    for (bool denied : {false, true}) {
        SCOPED_TRACE(denied ? "denied" : "not required");
        // Both passes share one fixture, so the first decision has to be wiped and a new vendor
        // service installed before the second.
        ForgetConsentState();
        consent = std::make_shared<LocalConsentService>();
        sdk::consent::ConsentService::SetInstance(consent);
        LocalConsentService::UpdateScript update;
        update.status = denied ? ConsentStatus::Required : ConsentStatus::NotRequired;
        consent->ScriptUpdate(update);
        LocalConsentService::FormScript form;
        // Together with the Required status, a form that ends without permission to request ads
        // counts as a refusal.
        form.canRequestAds = false;
        consent->ScriptForm(form);
        LGPDManager::SetLookupResultForTests("BR");
        StartConsent();
        // The routine is a coroutine and needs frames to reach its decision before the flags are
        // read.
        world.Step(6);
        AdConsentFlags flags = AdConsentFlags::ForSdkStart();
        EXPECT_EQ(flags.hasUserConsent, !denied);
        EXPECT_EQ(flags.doNotSell, denied);
    }
}

}  // namespace
}  // namespace consent_test
