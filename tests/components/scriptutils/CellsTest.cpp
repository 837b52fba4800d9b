/*
 * Checks how the page item utilities deal with table cells, using small implementations that hold
 * their answers in public fields. The boss table binds these to a script object for the area, to a
 * text cell and a graphic cell, and to the utilities boss. The fixture fills the fields with real
 * items, and the tests call the utilities and compare what they return or what reached a cell.
 */
#include "UtilsFixture.h"
#include "host/text/IGraphicCellContent.h"
#include "host/text/IOwnedText.h"
#include "host/text/ITableTarget.h"
#include "host/text/ITableUtils.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"

namespace {

class CellArea final : public CVoUnknown<ITableTarget> {
public:
    using CVoUnknown::CVoUnknown;

    UIDRef GetTable() const override { return cells.First(); }
    UIDList GetCells() const override { return cells; }

    UIDList cells;
};

class CellText final : public CVoUnknown<IOwnedText> {
public:
    using CVoUnknown::CVoUnknown;

    TextFocus GetText(bool) const override { return text; }

    TextFocus text;
};

class CellGraphic final : public CVoUnknown<IGraphicCellContent> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetContentRootUID() const override { return root; }

    UID root;
};

// Records the item instead of placing it, so that a test can see what was handed over. The list of
// cells is ignored.
class CellFiller final : public CVoUnknown<ITableCommands> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode SetCellContent(const UIDList&, const UIDRef& item) override {
        content = item;
        return kSuccess;
    }

    UIDRef content;
};

// Gives the same list whatever item is asked about. It starts empty, which means that no cell is
// found until a test fills it.
class CellFinder final : public CVoUnknown<ITableUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode CheckCellContent(const UIDRef&) const override { return kSuccess; }
    void PrepareForFitting(const UIDList&) const override {}
    ScriptList GetCellObjects(const UIDRef&, const RequestContext&) const override { return cells; }

    ScriptList cells;
};

DEFINE_HOST_IMPLEMENTATION(CellArea);
DEFINE_HOST_IMPLEMENTATION(CellText);
DEFINE_HOST_IMPLEMENTATION(CellGraphic);
DEFINE_HOST_IMPLEMENTATION(CellFiller);
DEFINE_HOST_IMPLEMENTATION(CellFinder);

const BossTable kTestBosses{
    Boss("CellObject"_class, kPreferencesScriptObjectBoss, {{IID_ITABLETARGET, "CellArea"_impl}}),
    Boss(kTextCellBoss, {{IID_IOWNEDTEXT, "CellText"_impl}, {IID_ITABLECOMMANDS, "CellFiller"_impl}}),
    Boss(kGraphicCellBoss, {{IID_IGRAPHICCELLCONTENT, "CellGraphic"_impl}}),
    AddTo(kUtilsBoss, {{IID_ITABLEUTILS, "CellFinder"_impl}}),
};

/// An area of a text cell, which also stands for the table, and a graphic cell.
class Cells : public UtilsFixture {
protected:
    Cells() {
        // The cells must be assigned first, because Cell(1) reads them back from the area.
        InOneStep([&] {
            Query<CellArea>(area)->cells =
                UIDList(database, {database->NewUID(kTextCellBoss), database->NewUID(kGraphicCellBoss)});
            Query<CellGraphic>(Cell(1))->root = Stories::Anchor(graphic, story, kPlacedItemRootBoss).uid;
        });
        // Members are initialised before this body runs, so the oval was anchored ahead of the
        // graphic. The range 0 to 1 covers just the oval's character and keeps the graphic out of
        // the text cell's items.
        Query<CellText>(Cell(0))->text = {story, 0, 1};
    }

    UIDRef Cell(int32_t index) const { return Query<CellArea>(area)->cells.GetRef(index); }

    // The declaration order matters: the oval is anchored in the story, and the area's script
    // object is created from the story too.
    const UIDRef story = AddStory(Rectangle(kBox)), anchored = Anchor(Oval(kBox), story), graphic = Frame(kBox);
    const InterfacePtr<IScript> area =
        PrivateScriptUtils::Get().CreateProxyScriptObject("CellObject"_class, c_Cell, Query<IScript>(story));
};

TEST_F(Cells, BothKindsGiveTheirItems) {
    const auto request = Request(RequestKind::kGetObject, c_PageItem);
    EXPECT_EQ(utils->CollectPageItems(area, *request, IPageItemScriptUtils::Depth::kChildren),
              (UIDList{anchored, graphic}));
}

TEST_F(Cells, ACellIsTheParentOfItsContentWhenItCanBeFound) {
    // With the finder's list still empty the lookup gives null and logs the assertion taken next.
    // Once the list holds exactly one cell, that cell is the parent.
    EXPECT_FALSE(utils->QueryParentObject(Query<IScript>(graphic), {}));
    ExpectAssertion("Unexpected number of objects when getting parent cell!");
    static_cast<CellFinder&>(*Utils<ITableUtils>()).cells = {area};
    EXPECT_EQ(utils->QueryParentObject(Query<IScript>(graphic), {}).get(), area.get());
}

TEST_F(Cells, ANewItemIsHandedToTheTable) {
    const auto request = Request(RequestKind::kMethod, c_Oval);
    // A cell offers no parent in the hierarchy, so the answer is a success with an invalid UID.
    // The item reaches the cell afterwards, through SetCellContent.
    EXPECT_EQ(*utils->ResolveCreationParent(*request, area), (UIDRef{database, kInvalidUID}));
    UIDRef item;
    EXPECT_EQ(utils->DoCreatePageItem(*request, area, [&](auto&, auto&) { return item = Oval(kBox); }), kSuccess);
    EXPECT_EQ(Query<CellFiller>(Cell(0))->content, item);
}

}  // namespace
