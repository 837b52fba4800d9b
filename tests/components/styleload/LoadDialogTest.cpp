/*
 * Replaces the session's active context with one that has no workspace, then asks the facade to
 * load object styles from a path. The test covers a document that exists and a path with none;
 * both calls return failure.
 */
#include "document/Documents.h"
#include "host/selection/IActiveContext.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "session/SessionFacilities.h"
#include "support/DocumentFixture.h"
#include "support/TemporaryFolder.h"

// A session whose active context has no workspace, as when nothing is open for the user to load into.

namespace {

class ContextWithoutWorkspace final : public CVoUnknown<IActiveContext> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<IVoUnknown> QuerySetting(VoIID, bool) const override { return nullptr; }
};

DEFINE_HOST_IMPLEMENTATION(ContextWithoutWorkspace);

// Added to the session boss, so code that asks the session for its active context gets the class
// above.
const BossTable kTestBosses{AddTo(kSessionBoss, {{IID_IACTIVECONTEXT, "ContextWithoutWorkspace"_impl}})};

using LoadDialog = DocumentFixture;

TEST_F(LoadDialog, WithoutAWorkspaceToLoadIntoNothingIsLoadedAndThatIsAFailure) {
    const TemporaryFolder folder;
    // The source is saved first, so the missing workspace is what makes the load fail, not a
    // missing file.
    Documents::Save(document, folder / "source.doc");
    const Utils<Facade::IObjectStylesFacade> facade;
    ExpectNoChange([&] { EXPECT_EQ(facade->LoadObjectStylesWithDialog((folder / "source.doc").string()), kFailure); });
    ExpectAssertion("No target workspace available.");
    EXPECT_THAT(SessionFacilities::Current().alerts.shown, testing::IsEmpty());

    // An error is set beforehand to show that the second call leaves the session at kSuccess while
    // it still returns kFailure.
    ErrorUtils::VoSetGlobalErrorCode(kFailure);
    EXPECT_EQ(facade->LoadObjectStylesWithDialog((folder / "missing.doc").string()), kFailure);
    EXPECT_EQ(ErrorUtils::VoGetGlobalErrorCode(), kSuccess) << "a path without a document is no error of the session";
}

}  // namespace
