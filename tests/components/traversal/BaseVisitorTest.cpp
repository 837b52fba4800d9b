#include "host/items/IBaseVisitor.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/hierarchy/HierarchyIDs.h"
#include "support/DocumentFixture.h"

namespace {

using testing::ElementsAre;

class VisitableItem final : public CVoUnknown<IVisitable> {
public:
    using CVoUnknown::CVoUnknown;

    bool Accept(IBaseVisitor& visitor) override { return visitor.Visit(VisitKind::kSpline, this); }
};

class VisitableLayer final : public CVoUnknown<IVisitableContainer> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t GetChildCount(const IVisitorClient*) const override { return Sibling<IHierarchy>()->GetChildCount(); }
    InterfacePtr<IVisitable> QueryChild(int32_t index) const override {
        return Query<IVisitable>(Sibling<IHierarchy>()->QueryChild(index));
    }
};

class Seeker final : public CVoUnknown<IVisitorClient> {
public:
    using CVoUnknown::CVoUnknown;

    bool Visit(VisitKind kind, IVoUnknown* visited, IBaseVisitor&) override {
        EXPECT_EQ(kind, VisitKind::kSpline);
        return seen.emplace_back(GetUIDRef(visited)) == wanted;
    }

    UIDRef wanted;
    std::vector<UIDRef> seen;
};

DEFINE_HOST_IMPLEMENTATION(VisitableItem);
DEFINE_HOST_IMPLEMENTATION(VisitableLayer);
DEFINE_HOST_IMPLEMENTATION(Seeker);

const BossTable kTestBosses{
    AddTo(kSplineItemBoss, {{IID_IVISITABLE, "VisitableItem"_impl}}),
    AddTo(kSpreadLayerBoss, {{IID_IVISITABLECONTAINER, "VisitableLayer"_impl}}),
    Boss("Seeker"_class, {{IID_IVISITORCLIENT, "Seeker"_impl}}),
};

using BaseVisitor = DocumentFixture;

TEST_F(BaseVisitor, WalksFromTheFrontUntilAHitUnlessItVisitsAll) {
    const auto visitor = CreateObject<IBaseVisitor>(kBaseVisitorBoss);
    const auto container = Query<IVisitableContainer>(layer);
    const auto first = CreateObject<Seeker>("Seeker"_class);
    const auto second = CreateObject<Seeker>("Seeker"_class);
    EXPECT_FALSE(visitor->VisitChildren(container));
    EXPECT_FALSE(visitor->VisitChildren(nullptr));

    const UIDRef back = Rectangle({0, 0, 1, 1}), middle = Rectangle({0, 0, 2, 2}), front = Rectangle({0, 0, 3, 3});
    NewItem(kPlaceholderItemBoss);
    first->wanted = second->wanted = middle;
    EXPECT_FALSE(visitor->Init(nullptr, first, true));
    EXPECT_FALSE(visitor->VisitChildren(container));

    EXPECT_TRUE(visitor->Init(container, first, false));
    EXPECT_TRUE(visitor->VisitChildren(container));
    EXPECT_TRUE(visitor->Init(nullptr, second, true));
    EXPECT_TRUE(visitor->VisitChildren(container));
    EXPECT_THAT(first->seen, ElementsAre(front, middle));
    EXPECT_THAT(second->seen, ElementsAre(front, middle, back));
}

}  // namespace
