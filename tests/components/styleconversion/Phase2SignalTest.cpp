/*
 * Checks that the phase 2 conversion signal keeps a result for each responder class and reports
 * the current format as its target. Two responders, one that leaves the global error code alone
 * and one that sets it, are registered as boss classes under a service ID of these tests.
 * Signalling that service runs both, and the results are then read back by class.
 */
#include "database/DataBaseImage.h"
#include "host/commands/ErrorUtils.h"
#include "host/conversion/IPhase2Conversion.h"
#include "host/notify/Signals.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/PluginIDs.h"
#include "support/SessionFixture.h"

namespace {

constexpr ServiceID kTestSignalService{0x7E5701};
constexpr ErrorCode kTestError = 0x7E57;

class SucceedingResponder final : public CResponder {
public:
    using CResponder::CResponder;
    void Respond(ISignalMgr*) override {}
};

class FailingResponder final : public CResponder {
public:
    using CResponder::CResponder;
    void Respond(ISignalMgr*) override { ErrorUtils::VoSetGlobalErrorCode(kTestError); }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SucceedingResponder);
DEFINE_HOST_IMPLEMENTATION(FailingResponder);

namespace {

const BossTable kResponders{
    ServiceBoss("SucceedingResponder"_class, {kTestSignalService}, {{IID_IRESPONDER, "SucceedingResponder"_impl}}),
    ServiceBoss("FailingResponder"_class, {kTestSignalService}, {{IID_IRESPONDER, "FailingResponder"_impl}}),
};

using Phase2Signal = SessionFixture;

TEST_F(Phase2Signal, ResultsOfRespondersAreKeptByTheirClass) {
    const auto signal = CreateObject<ISignalMgr>(kPhase2ConversionSignalBoss);
    // One failing responder is enough for the signal as a whole to return its error, although the
    // other succeeds.
    EXPECT_EQ(signal->Signal(kTestSignalService), kTestError);
    EXPECT_EQ(signal->GetResponderResult("FailingResponder"_class), kTestError);
    EXPECT_EQ(signal->GetResponderResult("SucceedingResponder"_class), kSuccess);
    EXPECT_EQ(signal->GetResponderResult(kSwatchListPhase2ConversionBoss), kSuccess) << "one that never answered";
    // Clears the code that FailingResponder set, so that it does not reach whatever runs next.
    ErrorUtils::VoSetGlobalErrorCode(kSuccess);
}

TEST_F(Phase2Signal, TheTargetFormatIsTheCurrentOne) {
    const auto conversion = CreateObject<IPhase2Conversion>(kPhase2ConversionSignalBoss);
    EXPECT_EQ(conversion->GetTargetFormat(kPageItemsPluginID), CurrentFormatVersions().at(kPageItemsPluginID));
    // An ID without a known format gives an empty result, not a version.
    EXPECT_FALSE(conversion->GetTargetFormat(PluginID(0x7E57)));
}

}  // namespace
