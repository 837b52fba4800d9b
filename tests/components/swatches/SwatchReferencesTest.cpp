/*
 * Tests how the host tracks which objects use a swatch, and what becomes of those uses when the
 * swatch is deleted or replaced. The fixture paints items through the attribute utilities, asks
 * the reference index for the users of a swatch, and runs the swatch commands with a replacement
 * attached. Some index tests place objects that count their own transfers beside the painted
 * items, which shows what the index reads again. The later tests look at paints, swatch validity
 * and undo after a command.
 */
#include "attributes/XPUtils.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/attributes/SwatchReferences.h"
#include "host/document/IDocument.h"
#include "host/items/ItemIDs.h"
#include "host/references/IReferenceIndex.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "support/DocumentFixture.h"

namespace {

using enum ReferenceEvent;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr VoRect kBox{0, 0, 10, 10};
constexpr RGBColor kRed{1, 0, 0};
constexpr ClassID kFill = kFillSwatchAttrBoss;
constexpr ClassID kStroke = kStrokeSwatchAttrBoss;
constexpr ClassID kGap = kGapSwatchAttrBoss;

// Set ignores its value and just marks the object as changed; ReadWrite leaves the stream alone
// and counts the pass. The counter is not stored, so a test can reset it without changing the
// object.
struct CountedData : CVoUnknown<IIntData> {
    using CVoUnknown::CVoUnknown;
    const int32_t& Get() const override { return transfers; }
    void Set(int32_t) override { PreDirty(); }
    void ReadWrite(IVoStream&) { ++transfers; }
    int32_t transfers = 0;
};

DEFINE_HOST_IMPLEMENTATION(CountedData);

// Behaves the same under a second implementation name, which gives one object two parts with
// separate counters: one that a test changes and one that it leaves alone.
struct OtherCountedData : CountedData {
    using CountedData::CountedData;
};

DEFINE_HOST_IMPLEMENTATION(OtherCountedData);

const BossTable kBosses{
    Boss("Bystander"_class, {{IID_IINTDATA, "CountedData"_impl}, {IID_ILOADCANCELLEDDATA, "OtherCountedData"_impl}})};

class Swatches : public DocumentFixture {
protected:
    // Returns the item so that calls can be nested to set several paints; the innermost one is
    // applied first.
    UIDRef Painted(const UIDRef& item, ClassID paint, UID swatch) const {
        EXPECT_EQ(Utils<IGraphicAttributeUtils>()->ApplyAttributes({MakeAttribute(paint, swatch)}, item), kSuccess);
        return item;
    }
    // The item must carry the attribute, since the result of the lookup is dereferenced directly.
    static UID Paint(const UIDRef& item, ClassID paint) {
        return *Query<IGraphicAttributeOwner>(item)->Get<UID>(paint);
    }

    ErrorCode Run(ClassID command, UID swatch, const SwatchReplacement& replacement) const {
        return NewCommand(command, {database, swatch}).Set<ISwatchReplacementData>(replacement).Process();
    }
    ErrorCode Delete(UID swatch, UID replacement) const {
        return Run(kDeleteSwatchesCmdBoss, swatch, {{database, replacement}});
    }

    std::vector<UID> Users(UID swatch) const {
        std::vector<UID> users;
        for (const auto& source : QueryReferenceIndex()->GetSources({database, swatch})) users.push_back(source.object);
        return users;
    }

    // Reaches past the interface to the implementation's own table. It returns a reference, so
    // assigning to it changes the table itself; the cast holds as long as XPUtils is the class
    // behind the interface.
    static auto& EffectColors() { return static_cast<XPUtils&>(*Utils<IXPUtils>()).effectColors; }

    const UID none = Utils<ISwatchUtils>()->GetNoneSwatchUID(database);
    const UID black = Utils<ISwatchUtils>()->GetBlackSwatchUID(database);
    const UID red = Utils<ISwatchUtils>()->CreateColorSwatch(database, kRed);
    const UID blue = Utils<ISwatchUtils>()->CreateColorSwatch(database, {0, 0, 1});
};

TEST_F(Swatches, AGroupListsTheSwatchesOfItsMembersOnce) {
    const UIDRef first = Painted(Painted(Rectangle(kBox), kStroke, blue), kFill, blue);
    const UIDRef second = Painted(Painted(Rectangle(kBox), kGap, red), kFill, blue);
    UIDList swatches(database);
    Query<ISwatchReferenceData>(Group({first, second}))->GetSwatchReferences(swatches);
    // The first member gives blue for both fill and stroke. The second repeats blue, then adds
    // none for its unpainted stroke and red for its gap.
    EXPECT_THAT(swatches.UIDs(), ElementsAre(blue, none, red));
}

TEST_F(Swatches, TheIndexFollowsChangesUndoAndOpening) {
    EXPECT_THAT(Users(red), IsEmpty());
    const UIDRef item = Painted(Painted(Rectangle(kBox), kFill, red), kStroke, red);
    const UIDRef other = Painted(Rectangle(kBox), kGap, red);
    // The item uses red for its fill and its stroke, and is still listed once.
    EXPECT_THAT(Users(red), ElementsAre(item.uid, other.uid));

    Painted(other, kGap, blue);
    EXPECT_THAT(Users(red), ElementsAre(item.uid));
    Undo();
    EXPECT_THAT(Users(red), ElementsAre(item.uid, other.uid));
    EXPECT_THAT(Users(blue), IsEmpty());
    Redo();
    EXPECT_THAT(Users(blue), ElementsAre(other.uid));

    ASSERT_EQ(NewCommand(kDeleteCmdBoss, item).Process(), kSuccess);
    EXPECT_THAT(Users(red), IsEmpty());
    Undo();
    EXPECT_THAT(Users(red), ElementsAre(item.uid));

    SaveAndOpen();
    EXPECT_EQ(Delete(red, blue), kSuccess);
    // The item turns blue through the deletion; the other one was blue already, from the redo
    // before the document was saved.
    EXPECT_THAT(Users(blue), ElementsAre(item.uid, other.uid));
}

TEST_F(Swatches, TheIndexOfAnOpenedDocumentReadsOnlyWhatHasChanged) {
    const UIDRef item = Painted(Rectangle(kBox), kFill, red);
    UID bystander;
    InOneStep([&] { bystander = database->NewUID("Bystander"_class); });
    SaveAndOpen();
    const auto data = Query<CountedData>(database, bystander);

    // Opening and querying may have counted passes, so the counter is reset right before the index
    // is asked.
    data->transfers = 0;
    EXPECT_THAT(Users(red), ElementsAre(item.uid));
    EXPECT_EQ(data->transfers, 0);

    InOneStep([&] { data->Set(1); });
    data->transfers = 0;
    // Two questions but one read: the first brings the index up to date, and the second finds
    // nothing new.
    for (const UID swatch : {red, blue}) Users(swatch);
    EXPECT_EQ(data->transfers, 1);
}

TEST_F(Swatches, TheIndexReadsAgainOnlyThePartsThatChangedEachOnce) {
    const UIDRef item = Painted(Rectangle(kBox), kFill, red);
    UID bystanders[2];
    InOneStep([&] {
        for (UID& bystander : bystanders) bystander = database->NewUID("Bystander"_class);
    });
    const auto changed = [&](UID bystander) { return Query<CountedData>(database, bystander); };
    const auto left = [&](UID bystander) { return Query<CountedData>(database, bystander, IID_ILOADCANCELLEDDATA); };
    EXPECT_THAT(Users(red), ElementsAre(item.uid));

    // Changes of two objects in turn, more than the index lists before it makes its list of them shorter.
    InOneStep([&] {
        // 1500 rounds over two objects make 3000 changes. Because the objects take turns, no two
        // neighbouring changes concern the same one, so comparing with the latest entry would not
        // shorten the list.
        for (int32_t round = 0; round < 1500; ++round) {
            for (const UID bystander : bystanders) changed(bystander)->Set(round);
        }
    });
    // The step may have counted passes of its own, and the checks are about the index alone.
    for (const UID bystander : bystanders) changed(bystander)->transfers = left(bystander)->transfers = 0;
    EXPECT_THAT(Users(red), ElementsAre(item.uid));
    for (const UID bystander : bystanders) {
        EXPECT_EQ(changed(bystander)->transfers, 1);
        EXPECT_EQ(left(bystander)->transfers, 0);
    }

    // A new object is read whole, whatever changes in it before anyone asks.
    UID fresh;
    InOneStep([&] {
        fresh = database->NewUID("Bystander"_class);
        changed(fresh)->Set(1);
    });
    changed(fresh)->transfers = left(fresh)->transfers = 0;
    Users(red);
    EXPECT_EQ(changed(fresh)->transfers, 1);
    // The untouched part of the bystanders stayed at 0; here it is read too, because the object is
    // new to the index.
    EXPECT_EQ(left(fresh)->transfers, 1);
}

TEST_F(Swatches, DeletingRepaintsItemsAndDefaultsInOneStep) {
    const UIDRef item = Painted(Painted(Painted(Rectangle(kBox), kFill, red), kGap, red), kStroke, black);
    Painted(workspace, kStroke, red);
    ExpectUndoable([&] { EXPECT_EQ(Delete(red, blue), kSuccess); });
    EXPECT_FALSE(database->IsValidUID(red));
    // The stroke was black and stays so: a paint that does not name the deleted swatch is left as
    // it was.
    EXPECT_THAT((std::vector{Paint(item, kFill), Paint(item, kGap), Paint(item, kStroke), Paint(workspace, kStroke)}),
                ElementsAre(blue, blue, black, blue));
}

TEST_F(Swatches, WithoutAUsableReplacementItemsKeepTheirColor) {
    const UIDRef item = Painted(Rectangle(kBox), kFill, red);
    const UIDRef other = Painted(Rectangle(kBox), kStroke, red);
    const UIDRef foreign{Documents::New({}).database, black};
    // No replacement, a UID that the document is not expected to hold, and a swatch of another
    // document. All three deletions succeed, but the latter two also assert.
    for (const UIDRef& replacement : {UIDRef(), UIDRef{database, UID(9999)}, foreign}) {
        ExpectUndoable([&] { EXPECT_EQ(Run(kDeleteSwatchesCmdBoss, red, {replacement}), kSuccess); });
        if (replacement) ExpectAssertion("replacementRef");
        EXPECT_EQ(Utils<ISwatchUtils>()->GetColor({database, Paint(item, kFill)}), kRed);
        // Both items must end up with the same UID, so one substitute swatch of the old color
        // serves them together.
        EXPECT_EQ(Paint(other, kStroke), Paint(item, kFill));
        // Brings the red swatch and its uses back for the next replacement.
        Undo();
    }
    Redo();
    SaveAndOpen();
}

TEST_F(Swatches, TheSessionsDefaultColorOutlivesItsSwatch) {
    const UIDRef defaults = GetUIDRef(QuerySessionPreferences<IWorkspace>());
    const UID swatch = Utils<ISwatchUtils>()->CreateColorSwatch(defaults.database, kRed);
    Painted(defaults, kFill, swatch);
    ASSERT_EQ(NewCommand(kDeleteSwatchesCmdBoss, {defaults.database, swatch}).Process(), kSuccess);
    IDataBase* later = Documents::New({}).database;
    // The default is compared by color, because the UID belongs to the new document and not to the
    // session's database where the swatch was deleted.
    EXPECT_EQ(Utils<ISwatchUtils>()->GetColor({later, Paint(GetWorkspaceRef(later), kFill)}), kRed);
}

TEST_F(Swatches, ImagesAndEffectsDoNotTakeNone) {
    const UIDRef item = Painted(Painted(Painted(Rectangle(kBox), kFill, red), kStroke, red), kGap, red);
    const UIDRef image = Painted(Graphic(Frame(kBox), kBox), kFill, red);
    // The stroke has a usable effect color and takes blue. The gap's entry is invalid, so black
    // steps in. The fill has no entry and takes none, whereas the fill of an image becomes black.
    EffectColors() = {{kStroke, blue}, {kGap, kInvalidUID}};
    EXPECT_EQ(Delete(red, none), kSuccess);
    EXPECT_THAT((std::vector{Paint(item, kFill), Paint(item, kStroke), Paint(item, kGap), Paint(image, kFill)}),
                ElementsAre(none, blue, black, black));
}

TEST_F(Swatches, ADropShadowColourIsASwatchOfTheItemThatNoneGivesBlack) {
    const UIDRef item = Painted(Rectangle(kBox), kXPObjectObdsColorAttrBoss, red);
    UIDList swatches(database);
    Query<ISwatchReferenceData>(item)->GetSwatchReferences(swatches);
    EXPECT_THAT(swatches.UIDs(), ElementsAre(none, red)) << "the fill and the stroke, then the shadow";
    EXPECT_EQ(Delete(red, none), kSuccess);
    EXPECT_EQ(Paint(item, kXPObjectObdsColorAttrBoss), black);
}

TEST_F(Swatches, ReplacingKeepsTheSwatchAndRecordsTheMapping) {
    const UIDRef item = Painted(Rectangle(kBox), kFill, red);
    // The command is kept in a variable because the recorded mapping is read from it after it has
    // run.
    NewCommand replace(kReplaceSwatchesCmdBoss, {database, red});
    replace.Set<ISwatchReplacementData>(SwatchReplacement{{database, blue}});
    ExpectUndoable([&] { EXPECT_EQ(replace.Process(), kSuccess); });
    EXPECT_EQ(Paint(item, kFill), blue);
    EXPECT_TRUE(database->IsValidUID(red));
    EXPECT_EQ(Query<ISwatchMappingData>(replace.Get())->GetRecorded(), (SwatchMap{{red, blue}}));
}

TEST_F(Swatches, RefusalsChangeNothing) {
    const UIDRef item = Painted(Rectangle(kBox), kFill, red);
    // Refused are deleting black, replacing red by itself or by a page item, and a replace command
    // without a replacement. The last call succeeds without an effect: red is in use, so
    // kDeleteIfUnused leaves it.
    ExpectNoChange([&] {
        EXPECT_EQ(Delete(black, red), kFailure);
        EXPECT_EQ(Delete(red, red), kFailure);
        EXPECT_EQ(Delete(red, item.uid), kFailure);
        EXPECT_EQ(Run(kReplaceSwatchesCmdBoss, red, {}), kFailure);
        EXPECT_EQ(Run(kDeleteSwatchesCmdBoss, red, {.swatch = {}, .mode = SwatchRemoval::kDeleteIfUnused}), kSuccess);
    });
    ExpectAssertion("errorCode == kSuccess");
}

TEST_F(Swatches, TheHandlerAnswersOnlyForAttributeLists) {
    const auto handler = CreateObject<IRIDXNotifierHandler>("BasicSwatchesHandler"_class);
    const UIDRef swatch{database, red};
    const ReferenceSource list{workspace.uid, kGraphicStyleAttributeBossListImpl};
    const ReferenceSource other{workspace.uid, "Other"_impl};
    // This command is handed to the handler as context and is never processed.
    NewCommand command(kDeleteSwatchesCmdBoss);
    EXPECT_EQ(handler->HandleReference(kDelete, swatch, other, command.Get()), ReferenceResult::kNotHandled);
    EXPECT_EQ(handler->HandleReference(kEdit, swatch, list, command.Get()), ReferenceResult::kNotHandled);
    // The same query counts as a use when it comes from an attribute list and does not when
    // another implementation is the source.
    EXPECT_EQ(handler->HandleReference(kQuery, swatch, list, command.Get()), ReferenceResult::kCountsAsUse);
    EXPECT_EQ(handler->HandleReference(kQuery, swatch, other, command.Get()), ReferenceResult::kDoesNotCount);
    EXPECT_TRUE(handler->HandlesClass(kQuery, kGradientSwatchBoss));
    EXPECT_FALSE(handler->HandlesClass(kSubstitute, kGradientSwatchBoss));
}

}  // namespace
