/*
 * Checks that a flex layout survives content that misbehaves. A test implementation refuses to
 * store attributes and can throw while results are being written; a boss puts it on a picture
 * frame, which becomes the child of a row. One test expects the command to fail without a change,
 * the other that a pass cut short by an exception leaves nothing behind that would hinder the
 * next.
 */
#include <stdexcept>

#include "host/geometry/IPathGeometry.h"
#include "host/items/IHierarchy.h"
#include "host/session/FolvaneSessionDataManager.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/flexlayout/IFlexInvalidationTable.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutFacade.h"
#include "pageitems/paths/IPathUtils.h"
#include "support/FlexFixture.h"

namespace {

bool IsWritingResults() { return GetSessionDataShort(FolvaneSessionDataStoreKeyType::kFlexLayoutApplyingKey) != 0; }

/// Refuses every record, and can throw in the middle of a pass.
struct FaultyContent : CVoUnknown<IFlexLayoutContentAttributes> {
    using CVoUnknown::CVoUnknown;

    bool IsFlexLayoutContent() const override { return true; }
    const FlexContentAttrs& GetAttributes() const override {
        // Throws just while the session flag is set, so reading the attributes before or after
        // that part of a pass still works.
        if (throws && IsWritingResults()) throw std::runtime_error("faulty content");
        return attributes;
    }
    FlexLayout::FlexError SetAttributes(const FlexContentAttrs&) override { return FlexLayout::kFlexNullObject; }
    FlexLayout::FlexError SetAttributesForParent(const FlexContentAttrs&) override {
        return FlexLayout::kFlexNullObject;
    }

    FlexContentAttrs attributes;
    bool throws = false;
};

// Registers the class under the name by which the boss table below refers to it.
DEFINE_HOST_IMPLEMENTATION(FaultyContent);

const BossTable kBosses{
    Boss("FaultyFlexItem"_class, kSplineItemBoss, {{IID_IFLEXLAYOUTCONTENTATTRIBUTES, "FaultyContent"_impl}})};

/// A row whose only child is a faulty picture frame of 20 by 10.
class FlexFailures : public FlexFixture {
protected:
    // The row is initialised before this body runs. The child is made here, which is why faulty
    // cannot be const.
    FlexFailures() {
        InOneStep([&] {
            faulty = NewItem("FaultyFlexItem"_class, row);
            Utils<IPathUtils>()->MakeRectanglePath(Query<IPathGeometry>(faulty), {0, 0, 20, 10});
            Graphic(faulty, {0, 0, 20, 10});
        });
    }

    void PrependChild() {
        // Creating the child and moving it to the front are one step.
        InOneStep([&] { Query<IHierarchy>(row)->MoveChild(Query<IHierarchy>(Child(row, 30, 10)), 0); });
    }

    const UIDRef row = Container({0, 0, 100, 100}, kPlainRow);
    UIDRef faulty;
};

TEST_F(FlexFailures, ARefusedRecordFailsItsCommand) {
    ExpectNoChange(
        [&] { EXPECT_EQ(Utils<Facade::IFlexLayoutFacade>()->SetContentAttributes(faulty, {}), kFlexNullObject); });
    ExpectAssertion("flexError");
}

TEST_F(FlexFailures, LayoutGoesOnAfterAnExceptionInAPass) {
    const VoMatrix mirror = VoMatrix::Scaling(-1, 1);
    // With the identity, a matrix that was not put back after the exception would go unnoticed.
    SetMatrix(row, mirror);
    Query<FaultyContent>(faulty)->throws = true;
    ExpectNoChange([&] { PrependChild(); });
    ExpectAssertion("faulty content");
    EXPECT_EQ(Matrix(row), mirror);
    EXPECT_FALSE(IsWritingResults());
    EXPECT_FALSE(QuerySession<IFlexInvalidationTable>()->HasEntries());

    Query<FaultyContent>(faulty)->throws = false;
    PrependChild();
    // The first attempt was rolled back, so there are two children. Inside the row they lie from 0
    // to 30 and from 30 to 50, and the mirror turns these into -30 to 0 and -50 to -30.
    ExpectLayout(row, {{-30, 0, 0, 10}, {-50, 0, -30, 10}});
}

}  // namespace
