#include "host/items/IMultiStateObject.h"
#include "host/text/IGraphicCellContent.h"
#include "host/text/ITableFrame.h"
#include "host/text/ITableModel.h"
#include "host/text/ITextOnPathData.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/hierarchy/IProcessPageItemUtils.h"
#include "support/TextFixture.h"

namespace {

using testing::ElementsAre;

constexpr VoRect kBox{0, 0, 10, 10};

/// Shows the content of the active state, which may be none, as its only child.
class States final : public CVoUnknown<IMultiStateObject> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t GetStateCount() const override { return contents.Length(); }
    int32_t GetActiveState() const override { return active_; }
    void SetActiveState(int32_t state) override {
        IHierarchy* self = Sibling<IHierarchy>();
        self->Remove(self->QueryChild(0));
        self->Add(Query<IHierarchy>(contents.GetRef(active_ = state)));
    }

    UIDList contents;

private:
    int32_t active_ = 0;
};

class Table final : public CVoUnknown<ITableModel> {
public:
    using CVoUnknown::CVoUnknown;

    UIDList GetCells() const override { return cells; }

    UIDList cells;
};

class OwnTableFrame final : public CVoUnknown<ITableFrame> {
public:
    using CVoUnknown::CVoUnknown;

    UIDRef GetTable() const override { return GetUIDRef(this); }
};

class Cell final : public CVoUnknown<IGraphicCellContent> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetContentRootUID() const override { return root; }

    UID root;
};

class PathText final : public CVoUnknown<ITextOnPathData> {
public:
    using CVoUnknown::CVoUnknown;

    void AddOversetBox(IGraphicsPort&, const IViewPort&) const override {}
    void AddOversetMark(IGraphicsPort&, const IViewPort&) const override {}

    UID GetTextOnPathUID() const override { return text; }
    void FollowRedefinedScaling(IScaleObject::ScaleContext*) override {}

    UID text;
};

DEFINE_HOST_IMPLEMENTATION(States);
DEFINE_HOST_IMPLEMENTATION(Table);
DEFINE_HOST_IMPLEMENTATION(OwnTableFrame);
DEFINE_HOST_IMPLEMENTATION(Cell);
DEFINE_HOST_IMPLEMENTATION(PathText);

const BossTable kTestBosses{
    Boss("ItemWithStates"_class, kPageItemBoss, {{IID_IMULTISTATEOBJECT, "States"_impl}}),
    Boss("PathWithText"_class, kSplineItemBoss, {{IID_ITEXTONPATHDATA, "PathText"_impl}}),
    Boss(kTableFrameBoss, {{IID_ITABLEFRAME, "OwnTableFrame"_impl}, {IID_ITABLEMODEL, "Table"_impl}}),
    Boss(kGraphicCellBoss, {{IID_IGRAPHICCELLCONTENT, "Cell"_impl}}),
    Boss(kHTMLItemBoss, kImageItemBoss, {}),
};

class NestedItems : public TextFixture {
protected:
    UIDList Expanded(UIDList items) const {
        utils->ExpandNestedItems(items);
        return items;
    }

    UIDRef NewObject(ClassID classID) const {
        UIDRef object;
        InOneStep([&] { object = {database, database->NewUID(classID)}; });
        return object;
    }

    const Utils<IProcessPageItemUtils> utils;
};

TEST_F(NestedItems, MastersComeFirstAndEachMemberAfterItsGroup) {
    const UIDRef frame = Frame(kBox), image = Graphic(frame, kBox), inner = Group({frame}), outer = Group({inner});
    const UIDRef onPasteboard = Rectangle({900, 0, 910, 10});
    const UIDRef onMaster = Rectangle(kBox, LayerOf(Documents::AddMasterSpread(document)));

    UIDList all;
    utils->CollectAllItems(all, document);
    EXPECT_THAT(all, ElementsAre(onMaster, outer, onPasteboard, inner, frame, image));

    UIDList none;
    utils->CollectAllItems(none, workspace);
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(NestedItems, TextGivesItsAnchoredItems) {
    const UIDRef text = TextFrame(kBox), member = Rectangle(kBox), group = Anchor(Group({member}), text);
    EXPECT_THAT(Expanded(text), ElementsAre(text, Parent(group), group, member, member));

    const UIDRef path = NewItem("PathWithText"_class);
    Graphic(path, kBox);
    Query<PathText>(path)->text = text.uid;
    EXPECT_THAT(Expanded(path), ElementsAre(path, Parent(group), group, member, member));
}

TEST_F(NestedItems, EveryStateGivesItsContentAndTheActiveOneStays) {
    const UIDRef item = NewItem("ItemWithStates"_class), a = NewObject(kImageItemBoss), b = NewObject(kImageItemBoss);
    const auto states = Query<States>(item);
    states->contents = {a, UIDRef(), b};
    InOneStep([&] {
        states->SetActiveState(2);
        EXPECT_THAT(Expanded(item), ElementsAre(item, a, b));
    });
    EXPECT_EQ(states->GetActiveState(), 2);
}

TEST_F(NestedItems, AGraphicCellGivesItsOnlyChild) {
    const UIDRef table = NewObject(kTableFrameBoss), full = NewObject(kGraphicCellBoss);
    const UIDRef content = PutInGraphicCell(Frame(kBox), TextFrame(kBox));
    Query<Cell>(full)->root = Parent(content).uid;
    Query<Table>(table)->cells = {NewObject(kGraphicCellBoss), workspace, full};
    EXPECT_THAT(Expanded(table), ElementsAre(table, content));
    ExpectAssertion("Graphic cell has unexpected number of children");
}

TEST_F(NestedItems, FindsAnHTMLItemInAGroupOnAMaster) {
    const UIDRef frame = Frame(kBox);
    Group({frame}, LayerOf(Documents::AddMasterSpread(document)));
    EXPECT_FALSE(utils->DocumentHasHTMLItem(document));
    NewItem(kHTMLItemBoss, frame);
    EXPECT_TRUE(utils->DocumentHasHTMLItem(document));
}

}  // namespace
