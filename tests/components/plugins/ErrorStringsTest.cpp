/*
 * Checks the sentences that the module's error string service gives for its codes, and how the
 * host turns a code into text with the help of such services.
 */
#include <set>

#include "host/commands/IErrorStringService.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/conversion/PageItemConversionIDs.h"
#include "support/SessionFixture.h"

namespace {

using ErrorStrings = SessionFixture;

TEST_F(ErrorStrings, TheModuleHasASentenceOfItsOwnForEachOfItsCodes) {
    const auto service = CreateObject<IErrorStringService>(kBasicErrorStringServiceBoss);
    std::set<VoString> sentences;
    // Both ends of a pair belong to its range, so a pair of equal codes stands for one code. Each
    // number in between needs a sentence too.
    for (const auto& [first, last] : {std::pair{kOutOfBoundsError, kItemLockedError},
                                      {kDifferentParentError, kInlineOutOfBoundsError},
                                      {kNoValueError, kNoImageInfoError},
                                      {kNotMasterItemError, kNothingToRepeatError},
                                      {kDifferentDocumentError, kDifferentDocumentError},
                                      {kInPlaceGunError, kInvalidSizeUnitError},
                                      {kInvalidLabelSourceError, kNoImageDataError},
                                      {kFlexInvalidDirectionOrSizeMode, kFlexInvalidAlignContent},
                                      {kFlexNullObject, kFlexNullObject}}) {
        for (ErrorCode code = first; code <= last; ++code) {
            EXPECT_TRUE(service->HasUserErrorString(code, nullptr)) << code;
            // The insertion reports false for a sentence already in the set, so two codes that
            // share a wording fail at the second.
            EXPECT_TRUE(sentences.insert(service->GetUserErrorString(code, nullptr)).second) << code;
        }
    }
    EXPECT_FALSE(service->HasUserErrorString(kFailure, nullptr));
}

TEST_F(ErrorStrings, TheHostAsksEveryServiceAndFallsBackOnTheNumber) {
    EXPECT_EQ(ErrorUtils::VoGetErrorString(kItemLockedError), "The item is locked.");
    EXPECT_EQ(ErrorUtils::VoGetErrorString(kCommandNotCreatedError), "The command is not available.");
    // A code without a sentence gets a text made from its number.
    EXPECT_EQ(ErrorUtils::VoGetErrorString(-7), "Error -7 occurred.");
}

}  // namespace
