// The parents, holders and utilities that only a fuller host has.

#include "UtilsFixture.h"
#include "host/document/IFreeStandingItemList.h"
#include "host/document/IPresentationList.h"
#include "host/items/IHierarchy.h"
#include "host/items/MathML.h"
#include "host/placing/IPlaceGun.h"
#include "host/placing/LoadedContent.h"
#include "host/scripting/CScript.h"
#include "host/selection/IReferencePointData.h"
#include "host/text/IOwnedText.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"

namespace {

// The test fills the public list directly, so no command runs and nothing is recorded for undo.
// One template serves both lists because the two interfaces ask for the same GetItems, and the
// aliases below give each version a name to register under.
template <class I>
struct ListedItems final : CVoUnknown<I> {
    using CVoUnknown<I>::CVoUnknown;
    UIDList GetItems() const override { return items; }
    UIDList items;
};
using FreeItems = ListedItems<IFreeStandingItemList>;
using SnippetItems = ListedItems<ISnippetItemList>;

struct SnippetScript final : CScript {
    explicit SnippetScript(IVoUnknown* boss) : CScript(boss) { SetObjectType(c_CodeCSnp); }
};

/// The first two characters of a story, of which the first is the marker.
struct MarkedText final : CVoUnknown<IOwnedText> {
    using CVoUnknown::CVoUnknown;
    // The span runs from a start to an end, not a length. With the marker skipped it is 1 to 2,
    // which is the second character alone. Otherwise it is 0 to 2, which is both.
    TextFocus GetText(bool skipMarker) const override { return {story, skipMarker ? 1 : 0, 2}; }
    // Static, because the object model creates the instances. A test sets the story once, and it
    // holds for every object made afterwards.
    static inline UIDRef story;
};

struct SecondCharacterChanged final : CVoUnknown<ITrackedChangeUtils> {
    using CVoUnknown::CVoUnknown;
    // The argument is ignored, so any object asked about has the second character of the same
    // story as its changed text. This needs MarkedText::story to be set first.
    TextFocus GetChangedText(const IVoUnknown*) const override { return {MarkedText::story, 1, 2}; }
};

struct OneWindow final : CVoUnknown<IPresentationList> {
    using CVoUnknown::CVoUnknown;
    std::vector<InterfacePtr<IVoUnknown>> GetPresentations() const override { return {}; }
    std::optional<InterfacePtr<IVoUnknown>> QueryCurrentLayoutSelection() const override { return selection; }
    // This has three states: empty until a test assigns it, holding a null pointer, or holding a
    // selection. Assigning nullptr gives the second state and does not empty the optional.
    std::optional<InterfacePtr<IVoUnknown>> selection;
};

struct RefusingTypesetter final : CVoUnknown<IMathMLCreationUtils> {
    using CVoUnknown::CVoUnknown;
    // Records what it was asked to do and then refuses. The error shows that the caller passes on
    // this answer, and the record shows which method and item arrived here.
    ErrorCode CreateFormula(ScriptID method, IScriptRequestData&, IScript* target) override {
        last = {method, GetUIDRef(target)};
        return kScriptRangeError;
    }
    static inline std::pair<ScriptID, UIDRef> last;
};

// The names registered here are the ones the table below spells as _impl strings, so renaming a
// type or alias means changing both places.
DEFINE_HOST_IMPLEMENTATION(RefusingTypesetter);
DEFINE_HOST_IMPLEMENTATION(FreeItems);
DEFINE_HOST_IMPLEMENTATION(SnippetItems);
DEFINE_HOST_IMPLEMENTATION(SnippetScript);
DEFINE_HOST_IMPLEMENTATION(MarkedText);
DEFINE_HOST_IMPLEMENTATION(SecondCharacterChanged);
DEFINE_HOST_IMPLEMENTATION(OneWindow);

// AddTo extends bosses that exist already, while Boss defines new ones. TextOwner offers
// MarkedText under three interface IDs, so one class can act as several owners of text, depending
// on the script type its object is created with.
const BossTable kTestBosses{
    AddTo(kDocumentBoss, {{IID_IFREESTANDINGITEMLIST, "FreeItems"_impl}, {IID_IPRESENTATIONLIST, "OneWindow"_impl}}),
    AddTo(kUtilsBoss, {{IID_ITRACKEDCHANGEUTILS, "SecondCharacterChanged"_impl},
                       {IID_IMATHMLCREATIONUTILS, "RefusingTypesetter"_impl}}),
    Boss("Snippet"_class, {{IID_ISCRIPT, "SnippetScript"_impl},
                           {IID_ILOADEDSNIPPET, "BoolData"_impl},
                           {IID_ISNIPPETITEMLIST, "SnippetItems"_impl},
                           {IID_ILOADEDSCRIPTOBJECTS, "LoadedItemObjects"_impl}}),
    Boss("TextOwner"_class, kPreferencesScriptObjectBoss,
         {{IID_IOWNEDTEXT, "MarkedText"_impl},
          {IID_IFOOTNOTERANGE, "MarkedText"_impl},
          {IID_INOTERANGE, "MarkedText"_impl}}),
    Boss(kPushButtonItemBoss, kGroupItemBoss, {}),
};

class OptionalHost : public UtilsFixture {
protected:
    // Takes the item out of its parent's hierarchy but does not delete it, so its UID stays
    // usable. Returning the item lets a test create and detach it in one expression.
    static UIDRef Detached(const UIDRef& item) {
        InOneStep([&] { Query<IHierarchy>(Parent(item))->Remove(Query<IHierarchy>(item)); });
        return item;
    }

    // Puts a detached item back under the layer. Tests that detach items call this last, so that
    // none is left without a parent.
    void Attach(const UIDRef& item) const {
        InOneStep([&] { Query<IHierarchy>(layer)->Add(Query<IHierarchy>(item)); });
    }
};

TEST_F(OptionalHost, AFreeStandingItemBelongsToTheDocumentFromVersionFive) {
    // Both ovals start out on the page. The first is detached and then listed as free-standing,
    // and the second stays placed.
    const UIDRef item = Detached(Oval(kBox)), placed = Oval(kBox);
    Query<FreeItems>(document)->items = item;
    EXPECT_THAT(All(document, c_Oval), Gives({placed, item}));
    EXPECT_THAT(Get(item, p_Parent), Gives(document));

    // The same document, asked under the earlier version, lists the placed oval alone, although
    // the free-standing list still holds the other.
    engine.context.version = kRk4ScriptVersion;
    EXPECT_THAT(ScriptValue(All(document, c_Oval)).Items(), testing::ElementsAre(placed));
    Attach(item);
}

TEST_F(OptionalHost, ALoadedSnippetHoldsItsItems) {
    const UIDRef first = Detached(Oval(kBox)), second = Detached(Oval(kBox));
    UIDRef snippet;
    // The new object and its loading into the place gun share one step. The gun takes a UID and
    // not a reference, so the snippet must be in the document's own database.
    InOneStep([&] {
        snippet = {database, database->NewUID("Snippet"_class)};
        Query<IPlaceGun>(document)->Load(snippet.uid);
    });
    Query<SnippetItems>(snippet)->items = {first, second};

    EXPECT_THAT(All(snippet, c_Oval), Gives({first, second}));
    // The loaded ovals are not children of the document, so asking it for ovals finds none. The
    // property for all page items does include them.
    EXPECT_THAT(All(document, c_Oval), Gives({}));
    EXPECT_THAT(Get(document, p_AllPageItems), Gives({first, second}));
    EXPECT_THAT(Get(first, p_Parent), Gives(snippet));
    // With this flag set, an item of a loaded snippet has no parent to give, where a moment ago it
    // gave the snippet.
    engine.context.isFVX = true;
    EXPECT_THAT(Get(first, p_Parent), Gives(nullptr));
    for (const UIDRef item : {first, second}) Attach(item);
}

TEST_F(OptionalHost, EachOwnerOfTextGivesWhatIsAnchoredInItsRange) {
    const UIDRef story = AddStory(Rectangle(kBox));
    const UIDRef first = Anchor(Oval(kBox), story), second = Anchor(Oval(kBox), story);
    // The third oval is anchored beyond the two characters that the ranges cover. It must appear
    // in no answer, which shows that the range is applied and not the whole story.
    Anchor(Oval(kBox), story);
    MarkedText::story = story;
    // A hyperlink-like owner and a note cover characters 0 to 2 and so give both ovals. The
    // footnote and the change cover 1 to 2 and give the second oval alone.
    for (const auto& [type, items] : {std::pair{c_CodeHitx, std::vector{first, second}},
                                      {c_Note, {first, second}},
                                      {c_CodeFNcl, {second}},
                                      {c_Change, {second}}}) {
        const auto owner =
            PrivateScriptUtils::Get().CreateProxyScriptObject("TextOwner"_class, type, Query<IScript>(story));
        EXPECT_EQ(ScriptValue(All(owner, c_Oval)).Items(), items);
    }
}

TEST_F(OptionalHost, AButtonTakesNewItemsIntoItsFirstChildUnlessForInterchange) {
    // The group is created inside the button and becomes its first child. The oval within it is
    // there because a group needs content.
    const UIDRef button = NewItem(kPushButtonItemBoss), face = Group({Oval(kBox)}, button);
    EXPECT_EQ(Parent(ScriptValue(Create(button, c_Oval)).Item()), face);
    // With the flag set, the new oval goes directly into the button and not into the group,
    // although the group is still there.
    engine.context.isFVX = true;
    EXPECT_EQ(Parent(ScriptValue(Create(button, c_Oval)).Item()), button);
}

TEST_F(OptionalHost, MakingAFormulaIsLeftToTheHost) {
    const UIDRef frame = Frame(kBox);
    EXPECT_THAT(Call(frame, m_CreateMathML), FailsWith(kScriptRangeError));
    // The host received the very method that the script called and the frame it was called on, and
    // its error came back unchanged.
    EXPECT_EQ(RefusingTypesetter::last, std::pair(m_CreateMathML, frame));
}

TEST_F(OptionalHost, AWindowsSelectionDecidesTheReferencePoint) {
    const UIDRef item = Rectangle({10, 20, 110, 70});
    const auto selection = CreateObject<IReferencePointData>(kAbstractSelectionBoss);
    // The bottom right corner of the box from 10, 20 to 110, 70 is 110, 70, so the expected point
    // can have come from this setting.
    selection->SetReferencePoint(ReferencePoint::kBottomRight, {});
    Query<OneWindow>(document)->selection = selection;
    EXPECT_EQ(*utils->GetDefaultReferencePointLocation(item), (VoPoint{110, 70}));

    // A null selection is held here, which differs from an empty optional. Rotating needs a
    // reference point, so with none to be had the call is refused under both versions.
    Query<OneWindow>(document)->selection = nullptr;
    for (const ScriptVersion version : {kRk3ScriptVersion, kRk4ScriptVersion}) {
        engine.context.version = version;
        ExpectRefused(kFailure, {}, [&] { return Set(item, p_RotationAngle, 30); });
    }
}

}  // namespace
