/*
 * Exercises the handler that carries a paragraph style inside an object style: how it restyles
 * stories and workspace defaults, and how it compares, describes, copies and converts what it
 * holds. An object style, or a free target boss standing in for one, holds a paragraph style UID,
 * a flag for following the chain of next styles, and a category list that switches both on. The
 * fixture builds these along with frames of known paragraphs, passes them to the handler, and
 * reads the story back paragraph by paragraph. Setup edits run inside InOneStep, while calls under
 * test mostly run inside ExpectUndoable or ExpectNoChange, so the undo history is checked with the
 * result. Paragraph styles come first in each test, because the rest refers to them by UID.
 */
#include "document/Documents.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/document/ISpreadList.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/ISession.h"
#include "host/placing/ICopyUtils.h"
#include "host/selection/ITextAttributeSuite.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/ITextStyleInfo.h"
#include "host/styles/StyleIDs.h"
#include "host/text/IParaStyleRunData.h"
#include "host/text/ITextModelCommands.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectStyleCache.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"
#include "styles/ParagraphStyles.h"
#include "support/SelectionFixture.h"
#include "support/StyleDescriptions.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Categories = std::vector<CategoryID>;

// Serves in two roles: as the categories an object style has switched on, and as the categories to
// clear when a style is applied.
const Categories kParagraphs{kParagraphStyleAttributeCategory};

class ParaStyleAttrsHandler : public SelectionFixture {
protected:
    static InterfacePtr<IUIDData> StyleOf(const IVoUnknown* owner) {
        return Query<IUIDData>(owner, IID_IPARASTYLEUIDDATA);
    }
    static InterfacePtr<IBoolData> NextOf(const IVoUnknown* owner) {
        return Query<IBoolData>(owner, IID_IAPPLYNEXTPARASTYLEDATA);
    }
    // With enabled false the style and the flag are still written and only the category list is
    // empty. Tests of disabled categories rely on this, since the handler then has a value it
    // could wrongly use.
    static void Hold(const IVoUnknown* owner, UID paragraphStyle, bool applyNext, bool enabled) {
        StyleOf(owner)->Set({GetDataBase(owner), paragraphStyle});
        NextOf(owner)->Set(applyNext);
        Query<IObjStylesAttrCategoriesList>(owner, IID_IOBJSTYLESATTRCATEGORIESLIST)
            ->SetCategories(enabled ? kParagraphs : Categories{});
    }

    // The boss is created without a UID in the document, so filling it needs no undo step, unlike
    // ObjectStyle.
    static InterfacePtr<IVoUnknown> Target(UID paragraphStyle, bool applyNext = false, bool enabled = true) {
        auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        Hold(target, paragraphStyle, applyNext, enabled);
        return target;
    }

    // NewUID changes the database and therefore runs inside the step. The UID must be stored in
    // style before FindBoss can find the boss that Hold fills.
    UIDRef ObjectStyle(UID paragraphStyle, bool applyNext = false, bool enabled = true) const {
        UIDRef style{database, kInvalidUID};
        InOneStep([&] {
            style.uid = database->NewUID(kObjectStyleBoss);
            Hold(style.FindBoss(), paragraphStyle, applyNext, enabled);
        });
        return style;
    }

    InterfacePtr<IStyleGroupManager> ParagraphStyles() const {
        return Query<IStyleGroupManager>(workspace, IID_IPARASTYLEGROUPMANAGER);
    }

    // A chain has to be built from its end, since next must already exist. An invalid next leaves
    // the new style without a follower.
    UID ParaStyle(const char* name, UID next = kInvalidUID) const {
        UID style;
        InOneStep([&] {
            style = NewParagraphStyle(workspace, VoString::FromUTF8(name));
            if (next) Query<ITextStyleInfo>(database, style)->SetNextStyle(next);
        });
        return style;
    }
    void SetNext(UID style, UID next) const {
        InOneStep([&] { Query<ITextStyleInfo>(database, style)->SetNextStyle(next); });
    }
    void SetRootAndDefault(UID root, UID standard) const {
        InOneStep([&] {
            ParagraphStyles()->SetRootStyleUID(root);
            ParagraphStyles()->SetDefaultStyleUID(standard);
        });
    }

    /// A text frame whose story has one paragraph for each style, in order.
    UIDRef FrameWith(const std::vector<UID>& styles) {
        const UIDRef frame = TextFrame({0, 0, 100, 100});
        const UIDRef story = StoryOf(frame);
        const auto commands = Query<ITextModelCommands>(story);
        InOneStep([&] {
            // The story already ends in one paragraph, so one return fewer than there are styles
            // is inserted: four styles need three returns. The list must hold at least one style,
            // or the unsigned subtraction wraps around.
            const std::u32string text(styles.size() - 1, U'\r');
            if (!text.empty()) {
                EXPECT_EQ(CmdUtils::ProcessCommand(commands->CreateInsertCommand(0, text)), kSuccess);
            }
            for (std::size_t n = 0; n < styles.size(); ++n) {
                // A new paragraph has no style, and none can be applied.
                if (!styles[n]) continue;
                // Each paragraph consists of nothing but its closing return, so character n
                // belongs to paragraph n and the range from n to n + 1 touches that paragraph
                // alone.
                const TextIndex at = static_cast<TextIndex>(n);
                EXPECT_EQ(CmdUtils::ProcessCommand(commands->CreateApplyStyleCmd({at, at + 1}, styles[n], false)),
                          kSuccess);
            }
        });
        return frame;
    }

    static std::vector<UID> Paragraphs(const UIDRef& frame) {
        const UIDRef story = StoryOf(frame);
        const auto runs = Query<IParaStyleRunData>(story);
        const TextIndex length = Query<ITextModel>(story)->GetTotalLength();
        std::vector<UID> styles;
        // The run starts at 1 only to let the loop begin, after which GetRunStyle sets it to the
        // length of the run just read. A run of zero ends the loop instead of repeating the same
        // index forever.
        for (TextIndex index = 0, run = 1; index < length && run > 0; index += run) {
            styles.push_back(runs->GetRunStyle(index, &run));
        }
        return styles;
    }

    // Records the object style on the item without asking the handler to apply it, so the story
    // keeps the paragraph styles it was built with.
    static void SetAppliedStyle(const UIDRef& item, const UIDRef& style) {
        InOneStep([&] { Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set(style); });
    }

    // Leaving out clear passes an empty list, which makes the handler weigh the story against the
    // frame's previous object style. The sequence gives the change its name in the undo history.
    void Apply(const UIDList& items, const IVoUnknown* target, const Categories& clear = {}) {
        ExpectUndoable([&] {
            const CmdUtils::SequenceContext sequence("Apply Object Style");
            handler->SetStyleAttrsInUIDList(items, const_cast<IVoUnknown*>(target), workspace.FindBoss(), clear);
        });
    }

    // Many handlers can share the service, so the right one is picked by its class. The result is
    // null when no handler of that class is registered.
    static InterfacePtr<IObjStylesAttrHandler> ParagraphHandler() {
        for (const auto& found : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
            if (GetClass(found) == kParaStyleObjectStylesAttrHandlerBoss) return found;
        }
        return nullptr;
    }

    InterfacePtr<ITextAttributeSuite> Defaults() const { return Query<ITextAttributeSuite>(workspace); }

    // Looked up anew for each test, because the test framework constructs a fresh fixture every
    // time.
    const InterfacePtr<IObjStylesAttrHandler> handler = ParagraphHandler();
};

// The workspace has no root, no default and no named style to fall back on, so even a cleared
// category must leave the frame and the defaults as they are.
TEST_F(ParaStyleAttrsHandler, WithoutParagraphStylesNothingIsRestyled) {
    const UIDRef frame = TextFrame({0, 0, 100, 100});
    const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
    handler->SetTextFrameDefaults(target, workspace.FindBoss());
    EXPECT_EQ(StyleOf(target)->Get().uid, kInvalidUID);
    EXPECT_FALSE(NextOf(target)->Get());
    // Switches the category and the chain flag on, so that the missing style is what prevents a
    // change and not a disabled category.
    Hold(target, kInvalidUID, true, true);

    ExpectNoChange([&] {
        const CmdUtils::SequenceContext sequence("Apply Object Style");
        handler->SetStyleAttrsInUIDList(UIDList(frame), target, workspace.FindBoss(), kParagraphs);
        handler->SetStyleAttrsInDefaultSelection(target, workspace.FindBoss(), kParagraphs);
    });
    EXPECT_EQ(Defaults()->CountParagraphStyles(), 0);
}

TEST_F(ParaStyleAttrsHandler, BuiltInStylesTakeTheRootAndTheDefaultParagraphStyle) {
    const UID root = ParaStyle("[No Paragraph Style]");
    const UID basic = ParaStyle("Basic");
    SetRootAndDefault(root, basic);
    // The chain flag starts out true, so finding it false afterwards shows that the handler reset
    // it.
    const auto target = Target(kInvalidUID, true);
    handler->SetGraphicFrameDefaults(target, workspace.FindBoss(), true);
    EXPECT_EQ(StyleOf(target)->Get().uid, root);
    EXPECT_FALSE(NextOf(target)->Get());
    handler->SetFrameGridDefaults(target, workspace.FindBoss());
    EXPECT_EQ(StyleOf(target)->Get().uid, basic);
}

// An invalid UID in an enabled category does not mean that nothing is applied. The handler looks
// for a style named NormalParagraphStyle and takes the workspace default if there is none.
TEST_F(ParaStyleAttrsHandler, NoStyleOfItsOwnAppliesNormalParagraphStyleOrElseTheDefault) {
    const UID basic = ParaStyle("Basic");
    SetRootAndDefault(basic, basic);
    const UIDRef frame = FrameWith({kInvalidUID});
    const auto target = Target(kInvalidUID);
    Apply(UIDList(frame), target, kParagraphs);
    EXPECT_THAT(Paragraphs(frame), ElementsAre(basic));

    // Created only now, so that the first application had just the default to use. The same target
    // then gives a different result.
    const UID normal = ParaStyle("NormalParagraphStyle");
    Apply(UIDList(frame), target, kParagraphs);
    EXPECT_THAT(Paragraphs(frame), ElementsAre(normal));

    CategoryNameMap names;
    // The description reports the held value and not the fallback: nothing follows the equals
    // sign, although applying the same target gives the story a style.
    EXPECT_THAT(DescribedLines(handler->GetStyleDescription(target, workspace.FindBoss(), names)),
                ElementsAre("ObjStylesParaStyleAttr=", "ObjStylesParaStyleApplyNextStyle=ObjStylesAttrDataNo"));
    EXPECT_EQ(names.size(), 1u);
}

TEST_F(ParaStyleAttrsHandler, TheStoryTakesTheStyleOrItsChainOfNextStylesInOneStep) {
    const UID c = ParaStyle("C");
    // A leads to B and B to C, while C has no follower.
    const UID b = ParaStyle("B", c);
    const UID a = ParaStyle("A", b);
    const UID other = ParaStyle("Other");
    const UIDRef frame = FrameWith({other, other, other, other});

    Apply(UIDList(frame), Target(a, false), kParagraphs);
    EXPECT_THAT(Paragraphs(frame), ElementsAre(a, a, a, a));
    // With the flag set, each paragraph takes the next style of the one before it. The chain ends
    // at C, so the fourth paragraph repeats C.
    Apply(UIDList(frame), Target(a, true), kParagraphs);
    EXPECT_THAT(Paragraphs(frame), ElementsAre(a, b, c, c));
}

TEST_F(ParaStyleAttrsHandler, ApplyingAnObjectStyleRestylesItsFramesStoriesInTheSameStep) {
    const UID body = ParaStyle("Body");
    const UID heading = ParaStyle("Heading", body);
    const UIDRef style = ObjectStyle(heading, true);
    const UIDRef frame = FrameWith({kInvalidUID, kInvalidUID});
    // The rectangle has no story. It is in the list to show that such an item neither fails the
    // command nor keeps the frame beside it from being restyled.
    const UIDRef shape = Rectangle({200, 0, 300, 100});
    EXPECT_THAT(Paragraphs(frame), ElementsAre(kInvalidUID, kInvalidUID));
    // ExpectUndoable also yields the name of the step, which shows that the restyling belongs to
    // the object style command and adds no step of its own.
    EXPECT_EQ(ExpectUndoable([&] {
                  EXPECT_EQ(Utils<Facade::IObjectStylesFacade>()->ApplyObjectStyle(
                                UIDList(database, {frame.uid, shape.uid}), workspace.FindBoss(), style.uid, {}, false),
                            kSuccess);
              }),
              VoString("Apply Object Style"));
    EXPECT_THAT(Paragraphs(frame), ElementsAre(heading, body));
}

TEST_F(ParaStyleAttrsHandler, LockedStoriesAndFramesWhereNoStoryBeginsAreLeftAlone) {
    const UID style = ParaStyle("Body");
    const UIDRef locked = FrameWith({kInvalidUID});
    LockEditing(StoryOf(locked));
    const UIDRef first = FrameWith({kInvalidUID});
    const UIDRef second = TextFrame({200, 0, 300, 100});
    // After threading, the second frame shows a story that begins in the first one. Only the frame
    // where a story begins may restyle it.
    Thread(first, second);

    ExpectNoChange([&] {
        const CmdUtils::SequenceContext sequence("Apply Object Style");
        handler->SetStyleAttrsInUIDList(UIDList(locked), Target(style), workspace.FindBoss(), kParagraphs);
        handler->SetStyleAttrsInUIDList(UIDList(second), Target(style), workspace.FindBoss(), kParagraphs);
    });
    // The same story does change when reached through its first frame, so it was the choice of
    // frame that held the handler back before.
    Apply(UIDList(first), Target(style), kParagraphs);
    EXPECT_THAT(Paragraphs(first), ElementsAre(style));
}

// With nothing to clear, a story is left alone only if the previous object style held the same
// paragraph style and the story no longer shows it. A changed style, a previous style without the
// category, or no previous style at all leads to restyling.
TEST_F(ParaStyleAttrsHandler, WithoutClearingAStoryKeepsWhatTheUserGaveItUnderTheSameParagraphStyle) {
    const UID body = ParaStyle("Body");
    const UID byHand = ParaStyle("By hand");
    const UID heading = ParaStyle("Heading", body);
    struct Case {
        const char* name;
        UIDRef previous;
        std::vector<UID> story;
        UID applied;
        bool applyNext;
        std::vector<UID> restyled;  ///< Empty: the story stays as it is.
    };
    // Without the chain, one paragraph still in the held style is enough: By hand, Body becomes
    // Body, Body. With the chain, Heading must still be followed by Body, so Heading, Body, By
    // hand is restyled, while Heading, By hand counts as changed by the user and stays.
    const Case cases[]{
        {"same style, hand styling kept", ObjectStyle(body), {byHand, byHand}, body, false, {}},
        {"same style, still used", ObjectStyle(body), {byHand, body}, body, false, {body, body}},
        {"another style", ObjectStyle(heading), {byHand}, body, false, {body}},
        {"old style without the category", ObjectStyle(body, false, false), {byHand}, body, false, {body}},
        {"no old style", {database, kInvalidUID}, {byHand}, body, false, {body}},
        {"chain still shown",
         ObjectStyle(heading, true),
         {heading, body, byHand},
         heading,
         true,
         {heading, body, body}},
        {"chain broken by hand", ObjectStyle(heading, true), {heading, byHand}, heading, true, {}},
        {"the last paragraph has no follower", ObjectStyle(heading, true), {byHand}, heading, true, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const UIDRef frame = FrameWith(test.story);
        SetAppliedStyle(frame, test.previous);
        const auto target = Target(test.applied, test.applyNext);
        // An empty list expects more than equal paragraphs: the call must not leave an undo step
        // either.
        if (test.restyled.empty()) {
            ExpectNoChange([&] { handler->SetStyleAttrsInUIDList(UIDList(frame), target, workspace.FindBoss(), {}); });
            EXPECT_EQ(Paragraphs(frame), test.story);
        } else {
            Apply(UIDList(frame), target);
            EXPECT_EQ(Paragraphs(frame), test.restyled);
        }
    }
}

TEST_F(ParaStyleAttrsHandler, TheDefaultsTakeTheStyleWhenItsCategoryIsCleared) {
    const UID body = ParaStyle("Body");
    const UID heading = ParaStyle("Heading");
    // Gives the workspace defaults a known paragraph style, which differs from the one applied
    // next.
    SetRootAndDefault(body, body);
    EXPECT_EQ(Defaults()->GetNthParagraphStyle(0), body);
    ExpectUndoable(
        [&] { handler->SetStyleAttrsInDefaultSelection(Target(heading), workspace.FindBoss(), kParagraphs); });
    EXPECT_EQ(Defaults()->GetNthParagraphStyle(0), heading);
    // Body differs from the Heading now in force and its category is named for clearing, so only
    // the switched off category explains why nothing changes.
    ExpectNoChange([&] {
        handler->SetStyleAttrsInDefaultSelection(Target(body, false, false), workspace.FindBoss(), kParagraphs);
    });
}

TEST_F(ParaStyleAttrsHandler, OtherwiseTheDefaultsFollowOnlyWhatTheirPreviousObjectStyleGaveThem) {
    const UID body = ParaStyle("Body");
    const UID heading = ParaStyle("Heading");
    const UID byHand = ParaStyle("By hand");
    const auto objectStyles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    const VoString name = VoString::FromUTF8("Captions");
    // Made through the facade and not with ObjectStyle, because the style needs a name and a place
    // in the group for FindByName to return it.
    ASSERT_EQ(Utils<Facade::IObjectStylesFacade>()->NewObjectStyle(Target(body), workspace.FindBoss(), name,
                                                                   objectStyles->GetRootStyleUID(), false,
                                                                   kVirtualNullKey, 0, kInvalidUID, -1),
              kSuccess);
    // For the defaults, the default object style takes the part that the applied style has for a
    // frame: it is the previous style to compare with.
    InOneStep([&] { objectStyles->SetDefaultStyleUID(objectStyles->FindByName(name)); });

    const auto applyHeading = [&] {
        handler->SetStyleAttrsInDefaultSelection(Target(heading), workspace.FindBoss(), {});
    };
    // Captions holds Body, but the defaults now show By hand, so they no longer follow it and keep
    // what the user chose.
    InOneStep([&] { Defaults()->ApplyStyle(byHand, false); });
    ExpectNoChange(applyHeading);
    EXPECT_EQ(Defaults()->GetNthParagraphStyle(0), byHand);

    // Now the defaults show just what Captions gave them, so they go along with the new object
    // style.
    InOneStep([&] { Defaults()->ApplyStyle(body, false); });
    ExpectUndoable(applyHeading);
    EXPECT_EQ(Defaults()->GetNthParagraphStyle(0), heading);

    // Without a previous style the defaults kept nothing of one.
    InOneStep([&] { objectStyles->SetDefaultStyleUID(kInvalidUID); });
    // Makes the selection cache drop what it knew, so that the next call works from the default
    // style just removed.
    Query<IObjectStylesSelectionCache>(Query<IObjectStylesSuite>(workspace))->Invalidate();
    ExpectUndoable([&] { handler->SetStyleAttrsInDefaultSelection(Target(body), workspace.FindBoss(), {}); });
    // Asked for after the call that raises it. The assertion does not stop the handler, and the
    // defaults still take Body.
    ExpectAssertion("defaultStyleUID != kInvalidUID");
    EXPECT_EQ(Defaults()->GetNthParagraphStyle(0), body);
}

// The chain flag cannot be read from paragraphs, so it comes from the object style applied to the
// frame, while the style comes from the first selected paragraph.
TEST_F(ParaStyleAttrsHandler, AStyleFromASelectionTakesItsFirstParagraphStyleAndTheAppliedStylesChainFlag) {
    const UID body = ParaStyle("Body");
    const UID heading = ParaStyle("Heading");
    const auto objectStyles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    const VoString name = VoString::FromUTF8("Captions");
    const auto facade = Utils<Facade::IObjectStylesFacade>();
    ASSERT_EQ(facade->NewObjectStyle(Target(body, true), workspace.FindBoss(), name, objectStyles->GetRootStyleUID(),
                                     false, kVirtualNullKey, 0, kInvalidUID, -1),
              kSuccess);
    const UIDRef frame = FrameWith({kInvalidUID, kInvalidUID});
    ASSERT_EQ(facade->ApplyObjectStyle(UIDList(frame), workspace.FindBoss(), objectStyles->FindByName(name), {}, false),
              kSuccess);
    // Makes the first paragraph differ from the Body that Captions holds, so the test can tell a
    // style read from the text from one read from the object style.
    InOneStep([&] {
        CmdUtils::ProcessCommand(
            Query<ITextModelCommands>(StoryOf(frame))->CreateApplyStyleCmd({0, 1}, heading, false));
    });
    EXPECT_THAT(Paragraphs(frame), ElementsAre(heading, body));

    Select(UIDList(frame));
    // Starts with no style and the flag off, the opposite of what is expected, so both values must
    // have been filled in.
    const auto target = Target(kInvalidUID, false, false);
    handler->FillStyleAttrsFromModel(LayoutSuite<ITextAttributeSuite>(), target, workspace.FindBoss());
    EXPECT_EQ(StyleOf(target)->Get().uid, heading);
    EXPECT_TRUE(NextOf(target)->Get());
}

// Whether Body in the second paragraph is an override depends on the flag. Without the chain the
// object style gives Heading throughout, and with it Heading followed by Body is exactly the
// result.
TEST_F(ParaStyleAttrsHandler, TwoParagraphStylesOverrideUnlessTheyFollowTheChain) {
    const UID body = ParaStyle("Body");
    const UID heading = ParaStyle("Heading", body);
    const UIDRef frame = FrameWith({heading, body});
    Select(UIDList(frame));
    const auto model = LayoutSuite<ITextAttributeSuite>();
    ASSERT_EQ(model->CountParagraphStyles(), 2);

    const UIDRef plain = ObjectStyle(heading, false);
    const UIDRef chained = ObjectStyle(heading, true);
    EXPECT_TRUE(handler->HasOverrides(model, workspace.FindBoss(), plain.FindBoss(), nullptr));
    EXPECT_FALSE(handler->HasOverrides(model, workspace.FindBoss(), chained.FindBoss(), nullptr));
    // An empty list differs from a null one: null compares without limiting the categories, while
    // the empty list leaves nothing to compare and so finds no override.
    const Categories none;
    EXPECT_FALSE(handler->HasOverrides(model, workspace.FindBoss(), plain.FindBoss(), &none));
    // A model can be mixed when compared with itself, because its own paragraphs already disagree.
    EXPECT_TRUE(handler->IsSelectionMixed(model, model, &kParagraphs));

    CategoryNameMap names;
    EXPECT_THAT(
        DescribedLines(handler->GetOverridesDescription(model, workspace.FindBoss(), plain.FindBoss(), nullptr, names)),
        ElementsAre("ObjStylesParaStyleAttr=Heading"));
    EXPECT_THAT(DescribedLines(
                    handler->GetOverridesDescription(model, workspace.FindBoss(), chained.FindBoss(), nullptr, names)),
                IsEmpty());
    EXPECT_THAT(names, IsEmpty());
}

TEST_F(ParaStyleAttrsHandler, CopiesFollowTheirModesAndAChildFollowsOnlyWhatItDidNotChange) {
    const UID body = ParaStyle("Body");
    const UID heading = ParaStyle("Heading");
    const UID own = ParaStyle("Own");
    struct Copy {
        IObjStylesAttrHandler::CopyMode mode;
        bool sourceEnables;
        bool targetEnables;
        UID expected;
    };
    // Replacing everything ignores both switches. The second mode follows the source's switch
    // alone, and the third copies only if the target's category is off, even when the source's is
    // off too. The two switches in each row are chosen so that reading the wrong one gives the
    // wrong style.
    for (const auto& [mode, sourceEnables, targetEnables, expected] :
         {Copy{IObjStylesAttrHandler::CopyMode::kReplaceAll, false, true, body},
          Copy{IObjStylesAttrHandler::CopyMode::kSourceEnabled, false, false, own},
          Copy{IObjStylesAttrHandler::CopyMode::kSourceEnabled, true, true, body},
          Copy{IObjStylesAttrHandler::CopyMode::kDestinationDisabled, true, true, own},
          Copy{IObjStylesAttrHandler::CopyMode::kDestinationDisabled, false, false, body}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const UIDRef style = ObjectStyle(body, true, sourceEnables);
        const auto target = Target(own, false, targetEnables);
        handler->CopyStyleAttrsToTarget(style, target, mode);
        EXPECT_EQ(StyleOf(target)->Get().uid, expected);
        // The source has the flag on and the target has it off, so the flag must travel together
        // with the style or not at all.
        EXPECT_EQ(NextOf(target)->Get(), expected == body);
    }

    // Stands for the parent before the change, with apply as the parent after it. A child takes
    // the new value where it still equals the old one.
    const auto old = Target(body, false);
    const auto apply = Target(heading, true);
    const auto follower = Target(body, true);
    handler->FillStyleAttrsForApply(follower, apply, old, false);
    EXPECT_EQ(StyleOf(follower)->Get().uid, heading);  // It still had the old parent's style.
    // The style and the flag are judged separately. Own differs from the old Body and stays, but
    // the flag was false like the old parent's and therefore becomes true.
    const auto changed = Target(own, false);
    handler->FillStyleAttrsForApply(changed, apply, old, false);
    EXPECT_EQ(StyleOf(changed)->Get().uid, own);
    EXPECT_TRUE(NextOf(changed)->Get());
    // The last argument overrides the comparison, so the child's own style is replaced as well.
    handler->FillStyleAttrsForApply(changed, apply, old, true);
    EXPECT_EQ(StyleOf(changed)->Get().uid, heading);
}

// A UID has meaning only within its database. Copying carries the number over unchanged, and a
// second call then has to turn it into the local style, found by its name path.
TEST_F(ParaStyleAttrsHandler, AStyleCopiedToTheSessionNamesTheSessionsParagraphStyleOfTheSamePath) {
    const UID body = ParaStyle("Body");
    const UIDRef style = ObjectStyle(body, true);
    const auto session = QuerySession<ISession>()->QueryWorkspace();
    const UIDRef sessionWorkspace = GetUIDRef(session);
    UID sessionBody;
    UIDRef copy{sessionWorkspace.database, kInvalidUID};
    InOneStep([&] {
        sessionBody = NewParagraphStyle(sessionWorkspace, VoString::FromUTF8("Body"));
        copy.uid = copy.database->NewUID(kObjectStyleBoss);
    });

    // Until ConvertUIDAttrs has run, the copy holds a UID from the document's database, so the
    // conversion must follow the copying.
    handler->CopyStyleAttrsToStyle(workspace.FindBoss(), style.uid, session.get(), copy.uid);
    EXPECT_EQ(StyleOf(copy.FindBoss())->Get().uid, body);
    handler->ConvertUIDAttrs(copy.database, copy.FindBoss(), session.get(), database);
    EXPECT_EQ(StyleOf(copy.FindBoss())->Get().uid, sessionBody);
    EXPECT_TRUE(NextOf(copy.FindBoss())->Get());
    // With the copy's own database given as the source, the UID is already a local one and must
    // not be translated again.
    handler->ConvertUIDAttrs(copy.database, copy.FindBoss(), session.get(), copy.database);
    EXPECT_EQ(StyleOf(copy.FindBoss())->Get().uid, sessionBody);
}

TEST_F(ParaStyleAttrsHandler, ACopiedStoryNamesTheOtherDocumentsParagraphStylesOfTheSamePaths) {
    const UID body = ParaStyle("Body");
    const UID heading = ParaStyle("Heading");
    const UIDRef frame = FrameWith({body, heading});
    const UIDRef other = Documents::New();
    UID theirBody;
    UIDList copies(other.database);
    InOneStep([&] {
        // Another style first, so that no UID of theirs is one of ours by chance.
        NewParagraphStyle(GetWorkspaceRef(other.database), VoString::FromUTF8("Other"));
        theirBody = NewParagraphStyle(GetWorkspaceRef(other.database), VoString::FromUTF8("Body"));
        copies = Utils<ICopyUtils>()->CopyItems(UIDList(frame), other.database);
        // The copied item is then attached to a layer on the first spread of the other document.
        Query<IHierarchy>(LayerOf(GetSpreads(other.database).First()))->Add(Query<IHierarchy>(copies.First()));
    });
    ASSERT_EQ(copies.Length(), 1);
    EXPECT_NE(StoryOf(copies.First()), StoryOf(frame));
    // If both UIDs were the same number, a copy that skipped the translation would pass the next
    // check unnoticed.
    ASSERT_NE(theirBody, body);
    // Heading has no counterpart in the other document, so that paragraph ends up with no style
    // instead of a foreign UID.
    EXPECT_THAT(Paragraphs(copies.First()), ElementsAre(theirBody, kInvalidUID));
}

TEST_F(ParaStyleAttrsHandler, ADeletedParagraphStyleLeavesStylesAndStoriesItsReplacementOrTheRoot) {
    const UID root = ParaStyle("[No Paragraph Style]");
    const UID body = ParaStyle("Body");
    const UID heading = ParaStyle("Heading", body);
    SetRootAndDefault(root, body);
    const UIDRef style = ObjectStyle(body);
    const UIDRef other = ObjectStyle(heading);
    const UIDRef frame = FrameWith({heading, body});
    CategoryNameMap names;
    const auto cache = Query<IObjectStyleCache>(style);
    // Fills the cache before the deletion, so that finding it invalid later shows that the
    // deletion emptied it.
    cache->GetCategoryAttrDescriptions(workspace.FindBoss());

    // An invalid replacement leaves the choice to the command, which falls back on the root style.
    const auto remove = [&](UID deleted, UID replacement) {
        ExpectUndoable([&] {
            EXPECT_EQ(NewCommand(kDeleteParaStyleCmdBoss, UIDList(database, deleted))
                          .SetAt<IUIDData>(IID_IREPLACEMENTSTYLEDATA, UIDRef{database, replacement})
                          .Process(),
                      kSuccess);
        });
    };
    // Body is used by an object style, a story, the workspace defaults and as Heading's next
    // style. Each of these must move to Heading, which makes Heading its own follower.
    remove(body, heading);
    EXPECT_EQ(StyleOf(style.FindBoss())->Get().uid, heading);
    EXPECT_FALSE(cache->IsValid());
    EXPECT_THAT(Paragraphs(frame), ElementsAre(heading, heading));
    EXPECT_EQ(Query<ITextStyleInfo>(database, heading)->GetNextStyle(), heading);
    EXPECT_EQ(Defaults()->GetNthParagraphStyle(0), heading);

    // By now both object styles and both paragraphs hold Heading, so this one deletion sends them
    // all to the root.
    remove(heading, kInvalidUID);
    EXPECT_EQ(StyleOf(style.FindBoss())->Get().uid, root);
    EXPECT_EQ(StyleOf(other.FindBoss())->Get().uid, root);
    EXPECT_THAT(Paragraphs(frame), ElementsAre(root, root));

    // The root is the last fallback for deleted styles, so deleting it must fail and leave no step
    // behind.
    ExpectNoChange(
        [&] { EXPECT_NE(NewCommand(kDeleteParaStyleCmdBoss, UIDList(database, root)).Process(), kSuccess); });
}

}  // namespace
