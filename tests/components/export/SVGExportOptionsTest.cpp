/*
 * Exercises the export type of SVG items, set through two commands and gathered into an options
 * holder. One command works on the items it is given, the other can impose a type on the whole
 * document and record that in the document's preferences. The fixture supplies a frame holding one
 * SVG with the embed type, and wrappers that run each command. The gathering test uses the holder
 * directly, without a command.
 */
#include "host/commands/CmdUtils.h"
#include "host/items/ISVGAttributes.h"
#include "pageitems/export/ExportIDs.h"
#include "pageitems/export/ISVGExportOptionsData.h"
#include "support/DocumentFixture.h"

namespace {

using enum SVGExportType;

class SVGExportOptions : public DocumentFixture {
protected:
    UIDRef SVG(const UIDRef& frame, SVGExportType type = kEmbedCode) {
        const UIDRef svg = NewItem(kSVGItemBoss, frame);
        InOneStep([&] { Query<ISVGAttributes>(svg)->SetExportType(type); });
        return svg;
    }

    static SVGExportType TypeOf(const UIDRef& svg) { return Query<ISVGAttributes>(svg)->GetExportType(); }
    InterfacePtr<ISVGDocumentExportPrefs> DocumentPrefs() const { return Query<ISVGDocumentExportPrefs>(document); }

    // Takes a plain integer rather than the enum, so that a test can pass a number with no
    // enumerator, such as 3.
    static ErrorCode SetType(const UIDList& items, int32_t type) {
        return NewCommand(kSetSVGExportTypeCmdBoss, items).Set<IIntData>(type).Process();
    }

    static ErrorCode SetApplyOnAll(const UIDList& items, bool applyOnAll, int32_t type) {
        return NewCommand(kSetApplyOnAllSVGsOptionCmdBoss, items)
            .Set<IBoolData>(applyOnAll)
            .Set<IIntData>(type)
            .Process();
    }

    static InterfacePtr<ISVGExportOptionsData> NewData() {
        return CreateObject<ISVGExportOptionsData>(kObjStylesOEOptionsHolderBoss);
    }

    const UIDRef frame = Frame({0, 0, 100, 100});
    // Has to follow `frame`, which is its parent.
    const UIDRef svg = SVG(frame);
};

TEST_F(SVGExportOptions, TheTypeGoesToTheSVGInAFrameAndPassesOverOtherItems) {
    const UIDRef placed = SVG(layer, kObjectTag);
    const UIDRef empty = Frame({200, 0, 300, 100});
    const UIDRef shape = Rectangle({0, 200, 10, 210});
    EXPECT_EQ(ExpectUndoable([&] {
                  // Four kinds of target in one list: a frame with an SVG inside, an empty frame,
                  // a plain shape and an SVG lying directly on the layer. Both SVGs start with a
                  // type other than kImageTag, so each has to change.
                  EXPECT_EQ(SetType({frame, empty, shape, placed}, 2), kSuccess);
              }),
              VoString("Set SVG ExportType Export Option"));
    EXPECT_EQ(TypeOf(svg), kImageTag);
    EXPECT_EQ(TypeOf(placed), kImageTag);

    // A type beyond the three is reported and stored.
    const BroadcastLog log(document);
    EXPECT_EQ(SetType(frame, 3), kSuccess);
    // One entry, because the log was made after the undoable run above and this command runs once.
    ASSERT_EQ(log.On(IID_ISVGEXPORTTYPE_CHANGE).size(), 1u);
    EXPECT_EQ(log.On(IID_ISVGEXPORTTYPE_CHANGE)[0].change, kSetSVGExportTypeCmdBoss);
    ExpectAssertion("svgExportType == ISVGAttributes::kEPubExportAsObjectTag");
    EXPECT_EQ(static_cast<int32_t>(TypeOf(svg)), 3);
}

TEST_F(SVGExportOptions, OneTypeForAllReachesEverySVGOfTheDocument) {
    // Sits in a frame inside a group and starts as kObjectTag. The command below is given `frame`
    // alone, so a change here shows that the whole document is reached.
    const UIDRef grouped = SVG(Frame({0, 200, 100, 300}), kObjectTag);
    Group({Parent(grouped), Rectangle({200, 200, 300, 300})});
    EXPECT_EQ(ExpectUndoable([&] { EXPECT_EQ(SetApplyOnAll(frame, true, 2), kSuccess); }),
              VoString("Set Apply On All SVGs Option"));
    EXPECT_TRUE(DocumentPrefs()->GetApplyOnAll());
    EXPECT_EQ(DocumentPrefs()->GetExportType(), kImageTag);
    EXPECT_EQ(TypeOf(svg), kImageTag);
    EXPECT_EQ(TypeOf(grouped), kImageTag);

    // Switched off, only the switch changes.
    const BroadcastLog log(document);
    // Type 1 is passed along with the switch off and has to be ignored: the preferences and the
    // SVGs keep kImageTag, which was set as 2.
    ExpectUndoable([&] { EXPECT_EQ(SetApplyOnAll(frame, false, 1), kSuccess); });
    ASSERT_EQ(log.On(IID_IAPPLYONALLSVGS_CHANGE).size(), 3u);  // Done, undone and redone.
    EXPECT_EQ(log.On(IID_IAPPLYONALLSVGS_CHANGE)[0].change, kSetApplyOnAllSVGsOptionCmdBoss);
    EXPECT_FALSE(DocumentPrefs()->GetApplyOnAll());
    EXPECT_EQ(DocumentPrefs()->GetExportType(), kImageTag);
    EXPECT_EQ(TypeOf(grouped), kImageTag);

    SaveAndOpen();
    EXPECT_EQ(DocumentPrefs()->GetExportType(), kImageTag);
}

TEST_F(SVGExportOptions, GatheredValuesAreOneOrMixed) {
    const auto data = NewData();
    EXPECT_EQ(data->GetSVGExportTypeState(), GatheredState::kNoValue);
    data->AddSVGExportType(kObjectTag);
    data->AddSVGExportType(kObjectTag);
    EXPECT_EQ(data->GetSVGExportTypeState(), GatheredState::kOneValue);
    // A differing value makes the state mixed, and adding the earlier value again does not make it
    // single.
    data->AddSVGExportType(kImageTag);
    data->AddSVGExportType(kObjectTag);
    EXPECT_EQ(data->GetSVGExportTypeState(), GatheredState::kMixed);
    EXPECT_EQ(data->GetSVGExportType(), kObjectTag);

    // Clearing resets the state but not the stored value, so a caller has to look at the state
    // before trusting the value.
    data->ClearStates();
    EXPECT_EQ(data->GetSVGExportTypeState(), GatheredState::kNoValue);
    EXPECT_EQ(data->GetSVGExportType(), kObjectTag);
    data->AddFrom(Query<ISVGAttributes>(svg));
    data->AddFrom(nullptr);
    EXPECT_EQ(data->GetSVGExportType(), kEmbedCode);
    EXPECT_EQ(data->GetApplyOnAllSVGsState(), GatheredState::kNoValue);

    // Only what the other holds as one value is merged.
    const auto other = NewData();
    // One single value and one mixed one: the merge takes the switch, while the mixed type leaves
    // the receiver's own single type in place.
    other->AddApplyOnAllSVGs(true);
    other->AddSVGExportType(kImageTag);
    other->AddSVGExportType(kObjectTag);
    data->MergeFrom(other);
    data->MergeFrom(nullptr);
    EXPECT_EQ(data->GetSVGExportTypeState(), GatheredState::kOneValue);
    EXPECT_EQ(data->GetApplyOnAllSVGsState(), GatheredState::kOneValue);
    EXPECT_TRUE(data->GetApplyOnAllSVGs());
}

}  // namespace
