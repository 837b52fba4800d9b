/*
 * Checks the commands and the facade that make, edit, apply, copy, move and delete object styles,
 * and that set a document's default styles. A test typically fills an attribute target with
 * DefaultsTarget, makes styles with NewStyle and reads the result back through Record, WeightOf or
 * AppliedStyleOf. ExpectUndoable and ExpectNoChange frame the changes, so a refused command must
 * leave the document as it was, not just return an error. Expected reports are confirmed with
 * ExpectAssertion after the call that raises them. The clock is fixed for the whole fixture.
 */
#include <functional>

#include "document/Documents.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleNameTable.h"
#include "host/styles/StyleCmdData.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/state/StateIDs.h"
#include "session/SessionFacilities.h"
#include "support/DocumentFixture.h"
#include "values/Clock.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A fixed time, so that a style's stamp can be compared exactly.
constexpr GlobalTime kNow{1'700'000'000'000'000};

// This host keeps no paragraph styles: an old document's table of them, and the paragraph style of each object style.
const BossTable kParagraphStyleBosses{
    AddTo(kWorkspaceBoss, {{IID_IPARASTYLENAMETABLE, kObjectStyleNameTableImpl}}),
    AddTo(kObjectStyleBoss, {{IID_IPARASTYLEUIDDATA, "StoredUIDData"_impl}}),
};

class StyleCommands : public DocumentFixture {
protected:
    // The root style is made on first demand, outside undo: here, before any step that a test looks at.
    StyleCommands() {
        SetCurrentTime(kNow);
        Styles().GetRootStyleUID();
    }
    // The current time is set outside the fixture's own members, so it is cleared again here for
    // the tests that follow.
    ~StyleCommands() override { SetCurrentTime(std::nullopt); }

    IStyleGroupManager& Styles() const { return *Query<IStyleGroupManager>(workspace); }

    /// A target with the graphic-frame defaults, enabling every category, and painting in black.
    InterfacePtr<IVoUnknown> DefaultsTarget() const {
        auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        utils->EnableAllCategories(target);
        utils->FillTargetWithGraphicFrameDefaults(ws, target, false);
        // A swatch is named by its UID, which has meaning in one database only, so black is looked
        // up in this document.
        const UID black = Utils<ISwatchUtils>()->GetBlackSwatchUID(database);
        for (const ClassID swatch : {kFillSwatchAttrBoss, kGapSwatchAttrBoss})
            Give(target, MakeAttribute(swatch, black));
        return target;
    }

    // An attribute of the same class replaces the one the target has, which lets a test change a
    // single default: a weight of 7 given over the defaults is the 7 that the items get.
    static void Give(const IVoUnknown* target, const Attribute& attribute) {
        Query<IObjectAttributeList>(target, IID_IGFXOBJECTATTRIBUTELIST)
            ->ApplyAttribute(attribute, GetClass(attribute));
    }

    /// Through the facade, as one step; the style is found by its name.
    UID NewStyle(const VoString& name, UID basedOn = kInvalidUID, int32_t position = -1,
                 const InterfacePtr<IVoUnknown>& target = nullptr) {
        const UID base = basedOn ? basedOn : Styles().GetRootStyleUID();
        EXPECT_EQ(facade->NewObjectStyle(target ? target : DefaultsTarget(), ws, name, base, false, kVirtualNullKey, 0,
                                         kInvalidUID, position),
                  kSuccess);
        // The facade returns only an error code, so the UID comes from a search at the top level;
        // a style inside a group would need its full path.
        return Styles().FindByName(name);
    }

    IObjectStyleInfo& Record(UID style) const { return *Query<IObjectStyleInfo>(database, style); }

    /// A new-style command for the root group, with its record filled but not processed.
    NewCommand NewStyleCmd(const VoString& name, UID basedOn) const {
        NewCommand command(kNewObjectStyleCmdBoss, workspace);
        command
            .With<IObjectStyleInfo>([&](IObjectStyleInfo& record) {
                record.SetName(name, false);
                record.SetBasedOn(basedOn);
            })
            .Set<IAttrTargetData>(DefaultsTarget());
        return command;
    }

    /// The stroke weight that the item or the style gives.
    static VoReal WeightOf(const UIDRef& item) {
        // -1 stands for no weight at all, so a missing attribute cannot be taken for an expected
        // one.
        return Query<IGraphicAttributeOwner>(item)->Get<VoReal>(kStrokeWeightAttrBoss).value_or(-1);
    }

    // The style recorded on the item. It is kept apart from the attributes, so tests check both.
    UID AppliedStyleOf(const UIDRef& item) const { return Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Get().uid; }

    static std::vector<UsageEvent>& Logged() { return SessionFacilities::Current().usage.loggerEvents; }

    const Utils<IObjectStylesUtils> utils;
    const Utils<Facade::IObjectStylesFacade> facade;
    const InterfacePtr<IVoUnknown> ws{workspace.FindBoss()};
};

TEST_F(StyleCommands, ANewStyleTakesItsRecordAndAttributesAndItsPlaceInOneStep) {
    UID style;
    EXPECT_EQ(ExpectUndoable([&] { style = NewStyle(VoString(u"Red"), kInvalidUID, 0); }),
              VoString("New Object Style"));
    ASSERT_NE(style, kInvalidUID);
    // NewStyle turned kInvalidUID into the root style; the command itself refuses a style based on
    // nothing, as a test below shows.
    EXPECT_EQ(Record(style).GetBasedOn(), Styles().GetRootStyleUID());
    EXPECT_EQ(Record(style).GetTimeStamp(), kNow) << "a stamp of 0 is the time of making";
    EXPECT_TRUE(Query<IObjStylesAttrCategoriesList>(database, style)->HasCategory(kObjStylesObscCategory));
    const auto root = Styles().GetRootHierarchy();
    EXPECT_EQ(root->GetChildUID(0), Styles().GetRootStyleUID());
    EXPECT_EQ(root->GetChildUID(1), style) << "position 0 is the first after the root style";
}

TEST_F(StyleCommands, ANameThatIsTakenMakesNothingAndStillSucceeds) {
    NewStyle(VoString(u"Red"));
    ExpectNoChange([&] {
        const NewCommand again = NewStyleCmd(VoString(u"Red"), Styles().GetRootStyleUID());
        EXPECT_EQ(again.Process(), kSuccess);
        // A caller cannot tell from the return code that nothing was made; the empty UID in the
        // command's own data is the sign.
        EXPECT_FALSE(Query<IUIDData>(again.Get())->Get());
    });
}

TEST_F(StyleCommands, AStyleBasedOnNothingIsRefusedBeforeAnythingIsMade) {
    // The refusal has to come before the object is created, since ExpectNoChange allows no
    // leftover.
    ExpectNoChange([&] { EXPECT_NE(NewStyleCmd(VoString(u"Orphan"), kInvalidUID).Process(), kSuccess); });
    ExpectAssertion("iSourceStyleInfo->GetBasedOn() != kInvalidUID");
    EXPECT_EQ(Styles().FindByName(VoString(u"Orphan")), kInvalidUID);
}

TEST_F(StyleCommands, ANewStyleKeepsTheTimeStampItIsGiven) {
    const NewCommand command = NewStyleCmd(VoString(u"Dated"), Styles().GetRootStyleUID());
    // A stamp of 42 is kept as given, where 0 would have become kNow.
    Query<IObjectStyleInfo>(command.Get())->SetTimeStamp({42});
    EXPECT_EQ(command.Process(), kSuccess);
    EXPECT_EQ(Record(Styles().FindByName(VoString(u"Dated"))).GetTimeStamp(), GlobalTime{42});
}

TEST_F(StyleCommands, ApplyingGivesTheItemsTheAttributesAndTheStyleInOneStep) {
    const InterfacePtr<IVoUnknown> target = DefaultsTarget();
    // 7 is set over the default weight so that the items can only have it from the style.
    Give(target, MakeAttribute(kStrokeWeightAttrBoss, VoReal(7)));
    const UID style = NewStyle(VoString(u"Heavy"), kInvalidUID, -1, target);
    const UIDRef item = Rectangle({0, 0, 10, 10}), other = Rectangle({20, 0, 30, 10});

    EXPECT_EQ(ExpectUndoable([&] {
                  EXPECT_EQ(facade->ApplyObjectStyle({item, other}, ws, style, {}, false), kSuccess);
              }),
              VoString("Apply Object Style"));
    EXPECT_EQ(WeightOf(item), 7);
    EXPECT_EQ(WeightOf(other), 7);
    EXPECT_EQ(AppliedStyleOf(item), style);

    // The style that an item has already is not recorded again.
    ExpectNoChange([&] {
        // Runs the command itself, without the facade around it, on an item that has this style
        // from the step above.
        EXPECT_EQ(NewCommand(kApplyObjectStyleCmdBoss, item).Set<IUIDData>(UIDRef{database, style}).Process(),
                  kSuccess);
    });
}

TEST_F(StyleCommands, EachApplyGivesWhatTheStyleHoldsThenAfterEditsUndoRedoAndRollbacks) {
    const InterfacePtr<IVoUnknown> heavy = DefaultsTarget();
    Give(heavy, MakeAttribute(kStrokeWeightAttrBoss, VoReal(3)));
    const UID style = NewStyle(VoString(u"Weighted"), kInvalidUID, -1, heavy);
    // Edits one weight and keeps the rest: the target is first filled from the style, and name and
    // based-on style are copied into the record, because an edit stores the whole record.
    const auto setWeight = [&](UID edited, VoReal weight) {
        const InterfacePtr<IVoUnknown> target = CreateBoss(kObjectStyleAttrTargetBoss);
        utils->FillTargetFromStyle({database, edited}, target, kInvalidUID);
        Give(target, MakeAttribute(kStrokeWeightAttrBoss, weight));
        const InterfacePtr<IObjectStyleInfo> record = Query<IObjectStyleInfo>(target);
        record->SetName(Record(edited).GetName(), false);
        record->SetBasedOn(Record(edited).GetBasedOn());
        ASSERT_EQ(facade->EditObjectStyle(target, record, ws, Record(edited).GetName(), 0, true), kSuccess);
    };
    // Returns the weight after an apply. Each call uses an item without the style, except where a
    // repeated apply is the point, because the weight an item already has could hide a wrong
    // result.
    const auto applied = [&](const UIDRef& item, UID applying) {
        EXPECT_EQ(facade->ApplyObjectStyle(item, ws, applying, {}, false), kSuccess);
        EXPECT_EQ(AppliedStyleOf(item), applying);
        return WeightOf(item);
    };
    // Made first, so that each undo below takes back one edit or one apply.
    std::vector<UIDRef> items;
    // Eight items for the eight calls of fresh() below. A further check needs a larger count,
    // since fresh() does not test for the end.
    for (int i = 0; i < 8; ++i) items.push_back(Rectangle({0, 0, 10, 10}));
    auto fresh = [&, next = items.begin()]() mutable { return *next++; };

    EXPECT_EQ(applied(fresh(), style), 3);
    setWeight(style, 5);
    EXPECT_EQ(applied(fresh(), style), 5) << "after an edit";
    // The first Undo takes back the apply, the second the edit from 3 to 5, so the style holds 3
    // again.
    Undo();
    Undo();
    const UIDRef afterUndo = fresh();
    EXPECT_EQ(applied(afterUndo, style), 3) << "after undo";

    // Only the edit to 6 is undone here, as no apply follows it. An apply that recorded anything
    // would drop the redo step that the next lines rely on.
    setWeight(style, 6);
    Undo();
    // Applied again with what it has, the item changes nothing, and the edit can still be redone.
    ExpectNoChange([&] { EXPECT_EQ(applied(afterUndo, style), 3); });
    Redo();
    EXPECT_EQ(applied(fresh(), style), 6) << "after redo";

    {
        CmdUtils::AbortableSequence step(VoString(u"Abandoned"));
        setWeight(style, 8);
        // Inside the open sequence the apply already gives 8; after the abort the style must give
        // 6 again, the value from the redo, not the one last applied.
        EXPECT_EQ(applied(fresh(), style), 8);
        step.Abort();
    }
    EXPECT_EQ(applied(fresh(), style), 6) << "after a rollback";

    const UID child = NewStyle(VoString(u"Child"), style, -1, [&] {
        auto target = DefaultsTarget();
        // The child is given the 6 that its parent has, so the weight is not its own, and it
        // follows the parent to 2.
        Give(target, MakeAttribute(kStrokeWeightAttrBoss, VoReal(6)));
        return target;
    }());
    EXPECT_EQ(applied(fresh(), child), 6);
    setWeight(style, 2);
    EXPECT_EQ(applied(fresh(), child), 2) << "after the based-on style changed";
}

TEST_F(StyleCommands, WhetherAnItemOverridesItsOldStyleIsJudgedByWhatThatStyleEnablesAtEachApply) {
    const Utils<ISwatchUtils> swatches;
    const UID red = swatches->CreateColorSwatch(database, {0.8, 0.1, 0.1});
    const UID green = swatches->CreateColorSwatch(database, {0.1, 0.8, 0.1});
    const UID blue = swatches->CreateColorSwatch(database, {0.1, 0.1, 0.8});
    // The same defaults with one fill, so the two styles differ in the fill alone.
    const auto filled = [&](UID swatch) {
        auto target = DefaultsTarget();
        Give(target, MakeAttribute(kFillSwatchAttrBoss, swatch));
        return target;
    };
    const UID old = NewStyle(VoString(u"Old"), kInvalidUID, -1, filled(red));
    const UID applying = NewStyle(VoString(u"New"), kInvalidUID, -1, filled(green));
    const auto fillOf = [](const UIDRef& item) {
        return Query<IGraphicAttributeOwner>(item)->Get<UID>(kFillSwatchAttrBoss).value_or(kInvalidUID);
    };
    // Two items alike: the old style, and a fill of their own over it.
    const UIDRef first = Rectangle({0, 0, 10, 10}), second = Rectangle({20, 0, 30, 10});
    ASSERT_EQ(facade->ApplyObjectStyle({first, second}, ws, old, {}, false), kSuccess);
    // Both items now have the old style, red, and a blue fill that departs from it. What happens
    // to blue later depends on the old style at the time of each apply.
    ASSERT_EQ(Utils<IGraphicAttributeUtils>()->ApplyAttributes({MakeAttribute(kFillSwatchAttrBoss, blue)},
                                                               UIDList(database, {first.uid, second.uid})),
              kSuccess);

    ASSERT_EQ(facade->ApplyObjectStyle(first, ws, applying, {}, false), kSuccess);
    EXPECT_EQ(fillOf(first), blue) << "a fill that the old style enables, set apart from it, stays";

    const InterfacePtr<IVoUnknown> target = CreateBoss(kObjectStyleAttrTargetBoss);
    utils->FillTargetFromStyle({database, old}, target, kInvalidUID);
    // With its fill category removed, the old style has no say about fills. Blue on the second
    // item then no longer counts as an override, and the new style's green replaces it.
    Query<IObjStylesAttrCategoriesList>(target)->RemoveCategory(kObjStylesObfcCategory);
    const InterfacePtr<IObjectStyleInfo> record = Query<IObjectStyleInfo>(target);
    record->SetName(Record(old).GetName(), false);
    record->SetBasedOn(Record(old).GetBasedOn());
    ASSERT_EQ(facade->EditObjectStyle(target, record, ws, Record(old).GetName(), 0, true), kSuccess);

    ASSERT_EQ(facade->ApplyObjectStyle(second, ws, applying, {}, false), kSuccess);
    EXPECT_EQ(fillOf(second), green) << "the old style no longer holds the fill, so the item has no fill of its own";
}

TEST_F(StyleCommands, WhatIsNoStyleIsNeitherAppliedNorRecorded) {
    const UIDRef item = Rectangle({0, 0, 10, 10}), notAStyle = Rectangle({20, 0, 30, 10});
    ExpectNoChange([&] {
        // The command is also tried alone, since it can be run without going through the facade.
        EXPECT_NE(facade->ApplyObjectStyle(item, ws, notAStyle.uid, {}, false), kSuccess);
        EXPECT_EQ(NewCommand(kApplyObjectStyleCmdBoss, item).Set<IUIDData>(notAStyle).Process(), kFailure);
    });
    ExpectAssertion("not an object style");
    EXPECT_NE(AppliedStyleOf(item), notAStyle.uid);
}

TEST_F(StyleCommands, TheCommandsOnAStyleRefuseAGroupOrAnyOtherObjectAndChangeNothing) {
    ASSERT_EQ(facade->CreateStyleGroup(ws, VoString(u"Group"), kInvalidUID, -1), kSuccess);
    const UID group = Styles().FindByName(VoString(u"Group"));
    // The group is not empty, so that a command which took it for a style would have something to
    // damage.
    ASSERT_EQ(facade->NewObjectStyle(DefaultsTarget(), ws, VoString(u"Inside"), Styles().GetRootStyleUID(), false,
                                     kVirtualNullKey, 0, group, -1),
              kSuccess);
    const UID style = NewStyle(VoString(u"Plain"));
    const UIDRef item = Rectangle({0, 0, 10, 10});
    ASSERT_EQ(facade->ApplyObjectStyle(item, ws, style, {}, false), kSuccess);
    const VoString groupName(u"Group");
    const VoString inside =
        VoString(groupName).Append(VoString(WideString(1, kStylePathSeparator))).Append(VoString(u"Inside"));

    using Run = std::function<ErrorCode(const UIDRef&)>;
    // Runs each command on an object given by UIDRef. The failure has to come from the command,
    // whatever object it is handed; those tried are a real group and a page item.
    const std::vector<std::pair<const char*, Run>> byReference{
        {"edit",
         [&](const UIDRef& object) {
             return NewCommand(kEditObjectStyleCmdBoss, workspace)
                 .Set<IUIDData>(object)
                 .With<IObjectStyleInfo>([&](IObjectStyleInfo& record) {
                     record.SetName(VoString(u"Edited"), false);
                     record.SetBasedOn(Styles().GetRootStyleUID());
                 })
                 .Set<IAttrTargetData>(DefaultsTarget())
                 .Process();
         }},
        {"delete",
         [&](const UIDRef& object) {
             return NewCommand(kDeleteObjectStyleCmdBoss, workspace)
                 .Set<IUIDData>(object)
                 .SetAt<IBoolData>(IID_IDONOTIFYDATA, true)
                 .Process();
         }},
        {"duplicate",
         [&](const UIDRef& object) {
             return NewCommand(kDuplicateObjectStyleCmdBoss, workspace).Set<IUIDData>(object).Process();
         }},
        {"move in the flat list",
         [&](const UIDRef& object) {
             return NewCommand(kMoveObjectStyleToIndexCmdBoss, workspace)
                 .Set<IUIDData>(object)
                 .Set<IIntData>(1)
                 .Process();
         }},
        {"apply",
         [&](const UIDRef& object) {
             return NewCommand(kApplyObjectStyleCmdBoss, item).Set<IUIDData>(object).Process();
         }},
    };
    // Both objects are made before the loop begins, so the new rectangle is not counted as a
    // change by ExpectNoChange.
    for (const UIDRef& object : {UIDRef{database, group}, Rectangle({20, 0, 30, 10})}) {
        for (const auto& [what, run] : byReference) {
            SCOPED_TRACE(what);
            ExpectNoChange([&] { EXPECT_EQ(run(object), kFailure); });
            ExpectAssertion("not an object style");
        }
    }

    std::vector<VoString> copies;
    // The same refusals through the facade. A group is found by name just as a style is, so
    // finding something does not prove that it is a style.
    const std::vector<std::pair<const char*, std::function<ErrorCode()>>> byName{
        // The last name goes first: the style's deletion is taken back with the group's refusal.
        {"delete",
         [&] {
             return facade->DeleteObjectStyles(ws, {groupName, VoString(u"Plain")}, VoString(), false);
         }},
        {"duplicate", [&] { return facade->DuplicateObjectStyles(ws, {groupName}, copies); }},
        {"edit", [&] { return facade->EditObjectStyle(DefaultsTarget(), &Record(style), ws, groupName, 0, true); }},
        {"replace",
         [&] {
             // Plain is a valid style and comes first, so a refusal of the group must also take
             // back whatever was already done for Plain.
             return facade->ReplaceObjectStyle(ws, {VoString(u"Plain"), groupName}, inside);
         }},
        {"replace by", [&] { return facade->ReplaceObjectStyle(ws, {VoString(u"Plain")}, groupName); }},
        {"break the link",
         [&] {
             return facade->BreakLinkWithObjectStyles(ws, {VoString(u"Plain"), groupName});
         }},
    };
    for (const auto& [what, run] : byName) {
        SCOPED_TRACE(what);
        ExpectNoChange([&] { EXPECT_EQ(run(), kFailure); });
        ExpectAssertion("not an object style");
    }
    // The item's style is Plain, which the calls above tried to delete, replace and unlink; it
    // must still be there and still applied.
    EXPECT_EQ(AppliedStyleOf(item), style);
    EXPECT_EQ(Query<IStyleGroupHierarchy>(database, group)->GetChildCount(), 1) << "the group and its style stay";
}

TEST_F(StyleCommands, ANewStyleIsBasedOnALiveStyleAndHangsFromAGroupOrElseIsNotMade) {
    const UID style = NewStyle(VoString(u"Leaf"));
    const UID gone = database->NewUID(kObjectStyleBoss);
    // A UID that named a style and no longer does, to tell a live object from one that merely had
    // the right class.
    database->DeleteUID(gone);
    const UID rectangle = Rectangle({0, 0, 10, 10}).uid;
    const UID root = Styles().GetRootStyleUID();
    struct Case {
        const char* what;
        UID basedOn;
        UID parent;
        // Part of the assertion text, which shows that the case failed for its own reason and not
        // for another.
        const char* report;
    };
    for (const Case& test : {Case{"based on a rectangle", rectangle, kInvalidUID, "live object style"},
                             Case{"based on a dead style", gone, kInvalidUID, "live object style"},
                             Case{"under a style", root, style, "the parent is a style group or the root"}}) {
        SCOPED_TRACE(test.what);
        ExpectNoChange([&] {
            EXPECT_EQ(facade->NewObjectStyle(DefaultsTarget(), ws, VoString(u"Lost"), test.basedOn, false,
                                             kVirtualNullKey, 0, test.parent, -1),
                      kFailure);
        });
        ExpectAssertion(test.report);
        EXPECT_EQ(Styles().FindByName(VoString(u"Lost")), kInvalidUID);
    }
    // The third case aimed at this style as a parent, so it is checked for a stray child.
    EXPECT_EQ(Query<IStyleGroupHierarchy>(database, style)->GetChildCount(), 0);
}

TEST_F(StyleCommands, TheRootStyleKeepsItsBasedOnStyleWhenGivenOneThatIsBasedOnIt) {
    const UID root = Styles().GetRootStyleUID();
    const UID child = NewStyle(VoString(u"Child"));
    // The second argument is the style and the third its wished-for base. The root style can be
    // based neither on its child, which would close a loop, nor on itself.
    EXPECT_FALSE(utils->CanBeBasedOn(ws, root, child));
    EXPECT_FALSE(utils->CanBeBasedOn(ws, root, root));
    EXPECT_TRUE(utils->CanBeBasedOn(ws, child, root));

    const InterfacePtr<IVoUnknown> target = CreateBoss(kObjectStyleAttrTargetBoss);
    utils->FillTargetFromStyle({database, root}, target, kInvalidUID);
    Give(target, MakeAttribute(kStrokeWeightAttrBoss, VoReal(6)));
    const InterfacePtr<IObjectStyleInfo> record = Query<IObjectStyleInfo>(target);
    record->SetName(Record(root).GetName(), Record(root).GetName().IsTranslatable());
    // The edit asks for the loop. It succeeds all the same: the link is left out, while the weight
    // of 6 in the same edit is stored.
    record->SetBasedOn(child);
    EXPECT_EQ(facade->EditObjectStyle(target, record, ws, VoString(u"[None]"), 0, true), kSuccess);
    EXPECT_EQ(Record(root).GetBasedOn(), kInvalidUID) << "a loop through the root style is never stored";
    EXPECT_EQ(Record(child).GetBasedOn(), root);
    EXPECT_EQ(Query<IObjectAttributeList>(database, root, IID_IGFXOBJECTATTRIBUTELIST)
                  ->GetAttributeBossList()
                  .Get<VoReal>(kStrokeWeightAttrBoss),
              VoReal(6))
        << "the rest of the edit goes on";
}

TEST_F(StyleCommands, ADefaultThatIsTheRootStyleIsNamedSoThatItIsFoundAgain) {
    const UID root = Styles().GetRootStyleUID();
    InOneStep([&] {
        Styles().SetDefaultStyleUID(root);
        Styles().SetDefaultTextFrameStyleUID(root);
        Styles().SetDefaultGridStyleUID(root);
    });
    for (const VoString& name : {facade->GetDefaultGraphicFrameStyleName(ws), facade->GetDefaultTextFrameStyleName(ws),
                                 facade->GetDefaultFrameGridStyleName(ws)}) {
        // Each of the three defaults must come back as a name that FindByName accepts, even for
        // the root style, which has no full path.
        EXPECT_EQ(name.Text(), u"[None]");
        EXPECT_EQ(Styles().FindByName(name), root);
    }
}

TEST_F(StyleCommands, AnApplyThatResetsThroughTheRootStyleTakesWhatTheRootStyleHoldsAfterAChangeOfItAlone) {
    const InterfacePtr<IVoUnknown> strokeless = DefaultsTarget();
    // Leaves the stroke out of the style, so that an apply with true as its last argument takes
    // the stroke from the root style.
    Query<IObjStylesAttrCategoriesList>(strokeless)->RemoveCategory(kObjStylesObscCategory);
    const UID style = NewStyle(VoString(u"Strokeless"), kInvalidUID, -1, strokeless);
    const UID root = Styles().GetRootStyleUID();
    const UIDRef before = Rectangle({0, 0, 10, 10}), after = Rectangle({20, 0, 30, 10});
    ASSERT_EQ(facade->ApplyObjectStyle(before, ws, style, {}, true), kSuccess);
    // Makes sure that 6, the weight used below, is not what the root style gave to begin with.
    ASSERT_NE(WeightOf(before), 6);

    // The root style alone changes: no style based on it does.
    InOneStep([&] {
        const auto held = Query<IObjectAttributeList>(database, root, IID_IGFXOBJECTATTRIBUTELIST);
        // Writes to the root style directly, without the edit command, so whatever an apply
        // remembers of the root style has to notice a change that no style command announced.
        held->ApplyAttribute(MakeAttribute(kStrokeWeightAttrBoss, VoReal(6)), kStrokeWeightAttrBoss);
    });

    ASSERT_EQ(facade->ApplyObjectStyle(after, ws, style, {}, true), kSuccess);
    EXPECT_EQ(WeightOf(after), 6) << "the stroke that the style leaves to the root style";
    // One Undo for the last apply, one for the change to the root style.
    Undo();
    Undo();
    const UIDRef undone = Rectangle({40, 0, 50, 10});
    ASSERT_EQ(facade->ApplyObjectStyle(undone, ws, style, {}, true), kSuccess);
    EXPECT_EQ(WeightOf(undone), WeightOf(before)) << "and after the edit is undone";
}

TEST_F(StyleCommands, EachCommandLogsOneEventWhenTheLogIsOn) {
    const UIDRef item = Rectangle({0, 0, 10, 10});
    // Made while the log is off and so not in it. That leaves two entries for the two commands
    // that follow.
    const UID quiet = NewStyle(VoString(u"Quiet"));
    EXPECT_THAT(Logged(), IsEmpty());
    SessionFacilities::Current().usage.isLoggerEnabled = true;
    const UID style = NewStyle(VoString(u"Logged"));
    facade->ApplyObjectStyle(item, ws, style, {}, false);
    ASSERT_EQ(Logged().size(), 2u);
    EXPECT_EQ(Logged()[0].names.back(), "Created");
    EXPECT_EQ(Logged()[1].names.back(), "Applied");
    EXPECT_NE(quiet, style);
}

TEST_F(StyleCommands, AnEditIsOneStepThatStoresTheRecordAfterTheAttributes) {
    const UID style = NewStyle(VoString(u"Plain"));
    const InterfacePtr<IVoUnknown> target = CreateBoss(kObjectStyleAttrTargetBoss);
    utils->FillTargetFromStyle({database, style}, target, kInvalidUID);
    Give(target, MakeAttribute(kStrokeWeightAttrBoss, VoReal(5)));
    const InterfacePtr<IObjectStyleInfo> record = Query<IObjectStyleInfo>(target);
    record->SetName(VoString(u"Bold"), false);
    record->SetBasedOn(Styles().GetRootStyleUID());

    // Opened after the set-up, so that it holds only what the edit itself sends.
    const BroadcastLog log(workspace);
    EXPECT_EQ(ExpectUndoable([&] {
                  EXPECT_EQ(facade->EditObjectStyle(target, record, ws, VoString(u"Plain"), 0, true), kSuccess);
              }),
              VoString("Edit Object Style"));
    EXPECT_EQ(Record(style).GetName(), VoString(u"Bold"));
    EXPECT_TRUE(Query<IObjectAttributeList>(database, style, IID_IGFXOBJECTATTRIBUTELIST)
                    ->ContainsAttribute(kStrokeWeightAttrBoss));
    // Told on doing, undoing and redoing: a new name to everyone who shows styles, then the record's change.
    const auto changes = log.On(IID_IOBJECTSTYLEINFO);
    // Two notices, each sent on do, undo and redo, make 6. The name's notice comes first, then the
    // edit's with the style's UID.
    ASSERT_EQ(changes.size(), 6u);
    EXPECT_EQ(changes[0].change, kEditObjectStyleInfoSubCmdBoss);
    EXPECT_EQ(changes[1].change, kEditObjectStyleCmdBoss);
    EXPECT_THAT(changes[1].changed, ElementsAre(style));
}

TEST_F(StyleCommands, AnEditThatWouldCloseALoopKeepsTheOldBasedOnStyle) {
    const UID parent = NewStyle(VoString(u"Parent"));
    const UID child = NewStyle(VoString(u"Child"), parent);
    const InterfacePtr<IVoUnknown> target = CreateBoss(kObjectStyleAttrTargetBoss);
    utils->FillTargetFromStyle({database, parent}, target, kInvalidUID);
    const InterfacePtr<IObjectStyleInfo> record = Query<IObjectStyleInfo>(target);
    record->SetName(VoString(u"Parent"), false);
    // Parent based on its own child would be a loop. The edit succeeds but keeps the root style as
    // base. The false in the call below also turns the notices off.
    record->SetBasedOn(child);

    const BroadcastLog log(workspace);
    EXPECT_EQ(facade->EditObjectStyle(target, record, ws, VoString(u"Parent"), 0, false), kSuccess);
    EXPECT_EQ(Record(parent).GetBasedOn(), Styles().GetRootStyleUID());
    // The check that a caller can make beforehand agrees with what the edit did: Parent cannot be
    // based on Child, while Child can be based on the root style.
    EXPECT_FALSE(utils->CanBeBasedOn(ws, parent, child));
    EXPECT_TRUE(utils->CanBeBasedOn(ws, child, Styles().GetRootStyleUID()));
    EXPECT_THAT(log.On(IID_IOBJECTSTYLEINFO), IsEmpty()) << "the edit was asked to keep quiet";
}

TEST_F(StyleCommands, ABasedOnChainThatIsBrokenOrClosedCannotTakeAStyle) {
    const UID first = NewStyle(VoString(u"First")), second = NewStyle(VoString(u"Second"), first);
    // Stores the loop straight into the records, which the edit command would not do: First is
    // based on Second and Second on First. The check must still come to an end.
    InOneStep([&] { Record(first).SetBasedOn(second); });
    EXPECT_FALSE(utils->CanBeBasedOn(ws, NewStyle(VoString(u"Third")), second)) << "a stored loop ends the walk";
    // First now points at a rectangle, so the walk from Second ends at an object that is no style.
    InOneStep([&] { Record(first).SetBasedOn(Rectangle({0, 0, 1, 1}).uid); });
    EXPECT_FALSE(utils->CanBeBasedOn(ws, kInvalidUID, second)) << "so does a link to no style";
    // Neither link is one that the document may keep.
    InOneStep([&] { Record(first).SetBasedOn(Styles().GetRootStyleUID()); });
}

TEST_F(StyleCommands, TheDefaultGraphicFrameStyleChangesOnceAndIsToldBeforehand) {
    const UID style = NewStyle(VoString(u"Framed"));
    const UID before = Styles().GetDefaultStyleUID();
    const BroadcastLog log(workspace);
    EXPECT_EQ(facade->SetDefaultGraphicFrameStyle(ws, style, false, false), kSuccess);
    EXPECT_EQ(Styles().GetDefaultStyleUID(), style);
    // One notice, because the change was made once and not undone; setting the same default again
    // must leave this count at 1.
    ASSERT_EQ(log.On(IID_IOBJECTSTYLEINFO).size(), 1u);
    EXPECT_EQ(log.On(IID_IOBJECTSTYLEINFO)[0].change, kApplyObjStyleToDefaultsCmdBoss);
    EXPECT_NE(before, style);

    ExpectNoChange([&] { EXPECT_EQ(facade->SetDefaultGraphicFrameStyle(ws, style, false, false), kSuccess); });
    EXPECT_EQ(log.On(IID_IOBJECTSTYLEINFO).size(), 1u) << "the same default again tells nobody";
    EXPECT_EQ(facade->GetDefaultGraphicFrameStyleName(ws), VoString(u"Framed"));
}

TEST_F(StyleCommands, AStyleThatIsGoneCannotBecomeTheDefault) {
    const UID gone = database->NewUID(kObjectStyleBoss);
    database->DeleteUID(gone);
    const UID before = Styles().GetDefaultStyleUID();
    // The result is not looked at; the test is that a report is made and the former default stays.
    NewCommand(kSetDefaultObjectStyleCmdBoss, workspace).Set<IUIDData>(UIDRef{database, gone}).Process();
    ExpectAssertion("UID Is not valid");
    EXPECT_EQ(Styles().GetDefaultStyleUID(), before) << "a dead UID is no style, whatever it once named";
}

TEST_F(StyleCommands, AGroupPathThroughAStyleMakesNoGroupUnderIt) {
    const UID style = NewStyle(VoString(u"Caption"));
    const VoString path =
        VoString(u"Caption").Append(VoString(WideString(1, kStylePathSeparator))).Append(VoString(u"Inner"));
    // Caption is a style, so the path Caption, Inner cannot be followed below its first level. No
    // group may be made beneath the style, nor may the path exist afterwards.
    NewCommand command(kNewStyleSetCmdBoss, workspace);
    command.With<IStylePositionData>(
        [&](IStylePositionData& place) { place.SetPath(path, workspace, IID_IOBJECTSTYLEGROUPMANAGER); });
    EXPECT_NE(command.Process(), kSuccess);
    ExpectAssertion("each level of the path is a group");
    EXPECT_EQ(Query<IStyleGroupHierarchy>(database, style)->GetChildCount(), 0);
    EXPECT_EQ(Styles().FindByName(path), kInvalidUID);
}

TEST_F(StyleCommands, ANewTextFrameDefaultLeavesTheGraphicFrameDefaultWhereItWas) {
    const UID graphic = NewStyle(VoString(u"Graphic")), text = NewStyle(VoString(u"Text"));
    // A graphics default other than the built-in one, so that a text default written to the wrong
    // place would show.
    facade->SetDefaultGraphicFrameStyle(ws, graphic, false, false);
    ExpectUndoable([&] { EXPECT_EQ(facade->SetDefaultTextFrameStyle(ws, text, true, false), kSuccess); });
    EXPECT_EQ(Styles().GetDefaultTextFrameStyleUID(), text);
    EXPECT_EQ(Styles().GetDefaultStyleUID(), graphic);
    // An invalid UID is refused with a failure and a report; it does not mean "no default".
    EXPECT_EQ(facade->SetDefaultFrameGridStyle(ws, kInvalidUID, false, false), kFailure);
    ExpectAssertion("ws && newDefaultStyleUID!= kInvalidUID");
}

TEST_F(StyleCommands, TheSessionStartsWithTheRootStyleAndTheThreeNormalStylesAsItsDefaults) {
    const auto styles = QuerySessionPreferences<IStyleGroupManager>();
    const auto root = styles->GetRootHierarchy();
    // Fatal, because the loop and the index checks below need all four children.
    ASSERT_EQ(root->GetChildCount(), 4);
    std::vector<std::string> names;
    for (int32_t i = 0; i < 4; ++i) names.push_back(root->QueryChild(i)->GetName(false).ToUTF8());
    EXPECT_THAT(names, ElementsAre("[None]", "[Normal Graphics Frame]", "[Normal Text Frame]", "[Normal Grid]"));
    // Each default is compared by place, so the order of the names above decides which style is
    // the default for graphics frames, text frames and grids.
    EXPECT_EQ(styles->GetDefaultStyleUID(), root->GetChildUID(1));
    EXPECT_EQ(styles->GetDefaultTextFrameStyleUID(), root->GetChildUID(2));
    EXPECT_EQ(styles->GetDefaultGridStyleUID(), root->GetChildUID(3));
    IDataBase* session = GetDataBase(styles);
    EXPECT_EQ(Query<IObjectStyleInfo>(session, root->GetChildUID(1))->GetBasedOn(), root->GetChildUID(0));
}

TEST_F(StyleCommands, ACopyInAnotherDocumentIsBasedOnItsRootAndKeepsTheNormalStylesInPlace) {
    const auto session = QuerySessionPreferences<IStyleGroupManager>();
    const UID source = session->FindByName(VoString("[Normal Text Frame]"));
    // Copies the session's text frame style under a given name. The command gets an empty item
    // list of the target database, the source as a UIDRef into the session's database, and a path
    // for the group; VoString() as the path means the top level.
    const auto copy = [&](const VoString& name, const VoString& path) {
        NewCommand command(kCopyOneObjectStyleCmdBoss, UIDList(database));
        command.Set<IUIDData>(UIDRef{GetDataBase(session), source}).Set<IStringData>(name);
        command.With<IStylePositionData>(
            [&](IStylePositionData& position) { position.SetPath(path, workspace, IID_IOBJECTSTYLEGROUPMANAGER); });
        return command.ProcessForItems();
    };
    // Made before the copy, to show that a normal style is put in front of a user's style instead
    // of at the end.
    const UID other = NewStyle(VoString(u"Other"));
    UIDList first;
    ExpectUndoable([&] { first = copy(VoString("[Normal Text Frame]"), VoString()); });
    ASSERT_EQ(first.Length(), 1);
    EXPECT_EQ(Record(first.First().uid).GetBasedOn(), Styles().GetRootStyleUID()) << "no copy of its base was made";
    EXPECT_TRUE(Query<IObjStylesAttrCategoriesList>(first.First())->HasCategory(kObjStylesObscCategory));
    const auto root = Styles().GetRootHierarchy();
    // Index 2 is the place the style has in the session: root style 0, graphics frame 1, text
    // frame 2.
    EXPECT_EQ(root->GetChildUID(2), first.First().uid) << "moved ahead of the user's style";
    EXPECT_EQ(root->GetChildUID(root->GetChildCount() - 1), other);

    const VoString group = VoString(u"Copies");
    // Copies does not exist yet; the command makes the group and puts the style in it.
    const UIDList second = copy(VoString(u"Copied"), group);
    ASSERT_EQ(second.Length(), 1);
    const VoString path =
        VoString(group).Append(VoString(WideString(1, kStylePathSeparator))).Append(VoString(u"Copied"));
    EXPECT_EQ(Styles().FindByName(path), second.First().uid) << "in a group made for it";
}

TEST_F(StyleCommands, DefaultsWithoutATargetToApplyChangeOnlyTheDefault) {
    const UID style = NewStyle(VoString(u"Bare"));
    // Asks for attributes to be applied but gives no target. This is reported once when the
    // command is made and again when it runs; the default changes nevertheless.
    const auto command = utils->CreateApplyStyleToDefaultsCmd(ws, VoString(u"Bare"), true, nullptr, {});
    ExpectAssertion("!applyAttributes || target");
    EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    ExpectAssertion("target");
    EXPECT_EQ(Styles().GetDefaultStyleUID(), style);
}

TEST_F(StyleCommands, AGroupIsMadeNoDefaultStyle) {
    ASSERT_EQ(facade->CreateStyleGroup(ws, VoString(u"Group"), kInvalidUID, -1), kSuccess);
    const VoString group(u"Group");
    for (const bool frameGrid : {false, true}) {
        SCOPED_TRACE(frameGrid);
        // Making the command succeeds for a group; the refusal comes when it is processed.
        const auto command = frameGrid
                                 ? utils->CreateChangeDefaultFrameGridStyleCmd(ws, group, false, nullptr, {}, true)
                                 : utils->CreateChangeDefaultTextFrameStyleCmd(ws, group, false, nullptr, {}, false);
        ExpectNoChange([&] { EXPECT_EQ(CmdUtils::ProcessCommand(command), kFailure); });
        ExpectAssertion("not an object style");
    }
    const auto graphic = utils->CreateApplyStyleToDefaultsCmd(ws, group, false, nullptr, {});
    ExpectNoChange([&] { EXPECT_EQ(CmdUtils::ProcessCommand(graphic), kFailure); });
    ExpectAssertion("not an object style");
    // The default must still be a style after the three refusals.
    EXPECT_TRUE(Has<IObjectStyleInfo>(UIDRef{database, Styles().GetDefaultStyleUID()}));
}

TEST_F(StyleCommands, AMoveThatFailsSaysSo) {
    const UIDList rootStyle(database, Styles().GetRootStyleUID());
    EXPECT_NE(facade->MoveObjectStyle(rootStyle, -1, GetUID(Styles().GetRootHierarchy()), {}, 0), kSuccess)
        << "the move's own result, which a sequence around it must see";
    ExpectAssertion("the root style stays where it is");
}

TEST_F(StyleCommands, LoadingWithoutASourceOrATargetLoadsNothing) {
    ExpectNoChange([&] { EXPECT_EQ(facade->LoadObjectStylesWithDialog("no such document"), kFailure); });
}

TEST_F(StyleCommands, AConvertedDocumentGivesTheStylesOfItsTreeTheirParagraphStyles) {
    const UID graphic = NewStyle(VoString(u"Graphic")), text = NewStyle(VoString(u"Text")),
              grid = NewStyle(VoString(u"Grid"));
    const UID root = Styles().GetRootStyleUID();
    // Rectangles serve as paragraph styles, since the test only stores and compares their UIDs.
    const UID p0 = Rectangle({0, 0, 1, 1}).uid, p1 = Rectangle({0, 0, 2, 2}).uid, chosen = Rectangle({0, 0, 3, 3}).uid;
    const auto paragraphOf = [&](UID style) { return Query<IUIDData>(database, style, IID_IPARASTYLEUIDDATA); };
    const auto flatTable = Query<IStyleNameTable>(workspace, IID_IOBJECTSTYLENAMETABLE);
    InOneStep([&] {
        const auto paragraphs = Query<IStyleNameTable>(workspace, IID_IPARASTYLENAMETABLE);
        paragraphs->SetRootStyleUID(p0);
        for (const UID paragraph : {p0, p1, chosen}) paragraphs->AddStyle(paragraph);
        Styles().SetDefaultStyleUID(graphic);
        Styles().SetDefaultTextFrameStyleUID(text);
        Styles().SetDefaultGridStyleUID(grid);
        // Three starting states: text holds the root paragraph style p0, grid holds one of its
        // own, and graphic is not given one.
        paragraphOf(text)->Set({database, p0});
        paragraphOf(grid)->Set({database, chosen});
    });
    ASSERT_EQ(flatTable->GetNumStyles(), 0) << "the styles are in the tree, as after the conversion before this one";

    // The defaults come from the tree: the emptied flat table would give none, and make a second root.
    InOneStep([&] { utils->UpdateDefaultStylesParaStyle(ws); });
    EXPECT_EQ(paragraphOf(root)->Get().uid, p0);
    EXPECT_EQ(paragraphOf(graphic)->Get().uid, p0);
    EXPECT_EQ(paragraphOf(text)->Get().uid, p1) << "the root paragraph style gives way to the first";
    EXPECT_EQ(paragraphOf(grid)->Get().uid, chosen) << "a paragraph style of its own is kept";
    EXPECT_EQ(flatTable->GetNumStyles(), 0);
}

TEST_F(StyleCommands, AStyleForAGroupThatIsNotThereIsNotMadeElsewhere) {
    // A live object with a valid UID, but neither a group nor the root, so the parent check cannot
    // rest on the UID alone.
    const UID notAGroup = Rectangle({0, 0, 10, 10}).uid;
    ExpectNoChange([&] {
        EXPECT_NE(facade->NewObjectStyle(DefaultsTarget(), ws, VoString(u"Lost"), Styles().GetRootStyleUID(), false,
                                         kVirtualNullKey, 0, notAGroup, -1),
                  kSuccess);
    });
    ExpectAssertion("parent");
    EXPECT_EQ(Styles().FindByName(VoString(u"Lost")), kInvalidUID) << "not at the top of the tree either";
}

TEST_F(StyleCommands, TheRootStyleAndAStyleOfTheDefaultsGiveAnItemTheDocumentsSolidStroke) {
    const StrokeType solid = QueryPreferences<IStrokeStyleList>(database)->GetStrokeType(kSolidStrokeBoss);
    const StrokeType dashed = QueryPreferences<IStrokeStyleList>(database)->GetStrokeType(kDashedStrokeBoss);
    const UID fromDefaults = NewStyle(VoString(u"Defaults"));
    for (const UID style : {Styles().GetRootStyleUID(), fromDefaults}) {
        SCOPED_TRACE(style == fromDefaults ? "the style of the defaults" : "the root style");
        const UIDRef item = Rectangle({0, 0, 10, 10});
        const auto held = Query<IObjectAttributeList>(database, style, IID_IGFXOBJECTATTRIBUTELIST)
                              ->GetAttributeBossList()
                              .QueryByClassID(kGraphicStyleStrokeLineImplAttrBoss);
        ASSERT_TRUE(held);
        EXPECT_EQ(std::get<StrokeType>(held->GetValue()), solid) << "a stroke style of the document, not the session";
        // The item first gets a dashed stroke, so that solid afterwards can only come from the
        // style.
        ASSERT_EQ(Utils<IGraphicAttributeUtils>()->ApplyAttributes(
                      {MakeAttribute(kGraphicStyleStrokeLineImplAttrBoss, dashed)}, item),
                  kSuccess);
        ASSERT_EQ(facade->ApplyObjectStyle(item, ws, style, {}, false), kSuccess);
        EXPECT_EQ(AppliedStyleOf(item), style);
        EXPECT_EQ(Query<IGraphicAttributeOwner>(item)->Get<StrokeType>(kGraphicStyleStrokeLineImplAttrBoss), solid);
    }
}

}  // namespace
