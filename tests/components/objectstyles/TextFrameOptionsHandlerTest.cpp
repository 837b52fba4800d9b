/*
 * Checks how the object style handler for text frame options moves settings between styles, text
 * frames and the defaults of a document. The fixture finds the handler among the registered
 * services, builds styles in the database or loose targets, applies them, and the tests read the
 * result back from the text content of a frame. Enabled categories and field values are set
 * separately, so a style can hold a value that its categories do not cover, and the tests show
 * which operations heed that. Between two applications a test records the applied style on the
 * frame itself, because the handler needs the old style to tell local changes from inherited
 * values. The later tests cover overrides, mixed selections, descriptions and conversion into
 * another document.
 */
#include "document/Documents.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/ISwatchList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentLayer.h"
#include "host/document/ILayerColorUtils.h"
#include "host/document/ILayerList.h"
#include "host/items/ItemIDs.h"
#include "host/objectmodel/Services.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/StyleIDs.h"
#include "host/text/ITextFrameOptionsData.h"
#include "host/text/ITextFramePrefs.h"
#include "host/text/ITextLookupUtils.h"
#include "host/text/TextFrameOptionData.h"
#include "objectmodel/BossTable.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "selection/PathSelectionModeUtils.h"
#include "session/FlexRecorders.h"
#include "session/SessionFacilities.h"
#include "support/FlexFixture.h"
#include "support/StyleDescriptions.h"

namespace {

/// A layout view with the host's measurement preferences.
const BossTable kViewBosses{Boss("MeasuredView"_class, {{IID_IMEASUREMENTPREFS, "MeasurementPrefs"_impl}})};

using testing::ElementsAre;
using testing::IsEmpty;
using Categories = std::vector<CategoryID>;
using Data = ITextFrameOptionsData;

constexpr VoRect kBox{0, 0, 200, 100};
constexpr CategoryID kGeneral = kTextFrameOptionsDataAttributeCategory;
constexpr CategoryID kBaseline = kBaselineFrameGridDataAttributeCategory;
constexpr CategoryID kAutoSize = kTextFrameAutoSizeDataAttributeCategory;
constexpr CategoryID kFootnotes = kTextFrameFootnoteOptionsDataAttributeCategory;
constexpr CategoryID kRules = kColumnRuleDataAttributeCategory;
// The order counts, because the tests compare it as a vector with what the handler returns.
// Descriptions use another order: there the rules come last, at index 4.
const Categories kAll{kGeneral, kRules, kBaseline, kAutoSize, kFootnotes};
// A named object rather than a temporary, because the handler takes its category filter by
// pointer.
const Categories kRulesOnly{kRules};

// Text options belong to the text content of a frame and not to the frame item, so reads and edits
// of a frame's options go through here.
UIDRef ContentOf(const UIDRef& frame) {
    return GetUIDRef(Utils<ITextLookupUtils>()->QueryTextContent(frame.FindBoss()));
}

// Returns a copy, so a result kept by a test does not follow later changes of the frame.
TextFrameGeneralOptions GeneralOf(const UIDRef& frame) {
    return Query<ITextFramePrefs>(ContentOf(frame))->GetGeneralOptions();
}

VerticalColumnRule RuleOf(const UIDRef& frame) {
    return Query<IVerticalColumnRuleData>(ContentOf(frame))->GetVerticalColumnRule();
}

// Reads the whole set of options, edits the copy and writes it back, so fields that `edit` leaves
// alone keep their values. The holder is the content of a frame, or the workspace for the defaults
// of new frames. It opens no step of its own: callers wrap it in InOneStep.
void EditGeneral(const UIDRef& holder, const std::function<void(TextFrameGeneralOptions&)>& edit) {
    const auto prefs = Query<ITextFramePrefs>(holder);
    TextFrameGeneralOptions options = prefs->GetGeneralOptions();
    edit(options);
    prefs->SetGeneralOptions(options);
}

class TextFrameOptionsHandler : public FlexFixture {
protected:
    // Picks the handler by its class among all services of this kind, and gives null when it is
    // not registered, which the first test asserts against.
    static InterfacePtr<IObjStylesAttrHandler> FindHandler() {
        for (const auto& found : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
            if (GetClass(found) == kTFObjectStylesAttrsHandlerBoss) return found;
        }
        return nullptr;
    }

    static InterfacePtr<IObjStylesAttrCategoriesList> Enabled(const IVoUnknown* owner) {
        return Query<IObjStylesAttrCategoriesList>(owner);
    }

    /// A style that enables `categories`, with the values that `fill` gives.
    UIDRef Style(const Categories& categories, const std::function<void(Data&)>& fill = {}) const {
        // The reference starts without a UID and gets one inside the step, since creating the
        // style changes the database.
        UIDRef style{database, kInvalidUID};
        InOneStep([&] {
            style.uid = database->NewUID(kObjectStyleBoss);
            // Nothing ties `fill` to `categories`: a style that enables auto size alone can still
            // be given a gutter. Several tests rely on this to see whether a disabled category is
            // ignored.
            Enabled(style.FindBoss())->SetCategories(categories);
            if (fill) fill(*Query<Data>(style));
        });
        return style;
    }

    // The loose counterpart of Style: it takes the same two arguments, but the target has no UID
    // in the database, so no step is needed to fill it.
    static InterfacePtr<IVoUnknown> Target(const Categories& categories, const std::function<void(Data&)>& fill = {}) {
        auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        Enabled(target)->SetCategories(categories);
        if (fill) fill(*Query<Data>(target));
        return target;
    }

    // Records the style on the item without touching its attributes. The tests call it after
    // Apply, which runs the handler alone, so that the next Apply has an old style to compare the
    // frame with.
    static void SetAppliedStyle(const UIDRef& item, const UIDRef& style) {
        InOneStep([&] { Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set(style); });
    }

    // `clear` names the categories in which the frame's own changes give way to the style. The
    // application has to change something that can be undone, so a test that expects no effect
    // calls the handler itself under ExpectNoChange.
    void Apply(const UIDList& items, const UIDRef& style, const Categories& clear = {}) {
        ExpectUndoable([&] {
            const CmdUtils::SequenceContext sequence("Apply Object Style");
            handler->SetStyleAttrsInUIDList(items, style.FindBoss(), workspace.FindBoss(), clear);
        });
    }

    // Changes the selection as a side effect. After editing frames, the tests that compare again
    // call it anew instead of keeping the earlier model.
    static InterfacePtr<IVoUnknown> Model(const UIDList& items) {
        Select(items);
        return Suite<IVoUnknown>();
    }

    // Finds the first line of that name in any category, or null. The pointer leads into
    // `described`, so it must not outlive that map.
    static const AttributeDescription* Line(const CategoryAttrMap& described, const std::string& name) {
        for (const auto& entry : described) {
            for (const auto& pair : entry.attributes) {
                if (pair.name.ToUTF8() == name) return &pair;
            }
        }
        return nullptr;
    }

    const InterfacePtr<IObjStylesAttrHandler> handler = FindHandler();
};

TEST_F(TextFrameOptionsHandler, ServesFiveCategoriesBeforeFittingInTheRegistry) {
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->GetAcceptedAttrCategories(), kAll);
    EXPECT_EQ(handler->GetTextDefaultsCategories(), kAll);
    EXPECT_THAT(handler->GetGraphicDefaultsCategories(), IsEmpty());
    EXPECT_THAT(handler->GetAttrDataIIDs(),
                ElementsAre(IID_ITEXTFRAMEFOOTNOTEOPTIONSDATA, IID_IBASELINEFRAMEGRIDDATA, IID_ITEXTFRAMEPREFS,
                            IID_IFRAMECOLUMNWIDTHDATA, IID_ITEXTFRAMEAUTOSIZEDATA, IID_IGEOMETRY_CHANGE,
                            IID_IVERTICALCOLUMNRULEDATA));

    // The registry order is checked by position: if this handler were not registered, its iterator
    // would be the end and could not be less than the other, so the check would fail.
    std::vector<ClassID> order;
    for (const auto& found : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
        order.push_back(GetClass(found));
    }
    const auto ours = std::ranges::find(order, kTFObjectStylesAttrsHandlerBoss);
    EXPECT_LT(ours, std::ranges::find(order, kFittingObjStylesAttrsHandlerBoss));

    // Starts from a target with no categories, so all that it holds afterwards came from the
    // handler.
    const auto target = Target({});
    handler->AddAcceptedCategories(target);
    EXPECT_EQ(Enabled(target)->GetCategories(), kAll);
}

TEST_F(TextFrameOptionsHandler, TheBuiltInsTakeTheDefaultsOfNewFrames) {
    // The workspace holds the defaults of new frames in the same interfaces as the content of a
    // frame, so the same helper edits both.
    InOneStep([&] {
        EditGeneral(workspace, [](auto& options) {
            options.columns.numberOfColumns = 3;
            options.autoSize.minHeight = 40;
        });
        Query<IVerticalColumnRuleData>(workspace)->SetVerticalColumnRule({.useVerticalRule = true, .tint = 30});
    });
    // Both values of the flag must give the same data. The fields are filled and marked as
    // changed, yet no category is enabled, in keeping with the empty list of graphic defaults
    // categories.
    for (const bool root : {true, false}) {
        const auto target = Target({});
        handler->SetGraphicFrameDefaults(target, workspace.FindBoss(), root);
        const auto data = Query<Data>(target);
        EXPECT_EQ(data->GetNumberOfColumns(), 3);
        EXPECT_EQ(data->GetAutoSizeMinHeightValue(), 40);
        EXPECT_TRUE(data->GetUseVerticalRule());
        EXPECT_EQ(data->GetVerticalRuleTint(), 30);
        EXPECT_EQ(data->GetNumberOfColumnsState(), Data::changed);
        EXPECT_THAT(Enabled(target)->GetCategories(), IsEmpty());
    }
    // The defaults of text frames differ from those of graphic frames in that they also enable all
    // five categories.
    const auto text = Target({});
    handler->SetTextFrameDefaults(text, workspace.FindBoss());
    EXPECT_EQ(Enabled(text)->GetCategories(), kAll);
    EXPECT_EQ(Query<Data>(text)->GetNumberOfColumns(), 3);
}

TEST_F(TextFrameOptionsHandler, CopiesChooseGroupsByTheCategoriesOfEitherSide) {
    // The gutter and the rule are set although only auto size is enabled, so each copy mode shows
    // whether it looks at categories.
    const UIDRef autoSizeOnly = Style({kAutoSize}, [](Data& data) {
        data.UpdateAutoSizeDimension(Text::AutoSizeDimension::kHeight);
        data.UpdateAutoSizeMinHeightValue(30);
        data.UpdateGutterWidth(40);
        data.UpdateUseVerticalRule(true);
    });
    const auto target = Target(kAll);
    // The source decides here: auto size arrives with height and 30, while the gutter of 40 and
    // the rule stay behind.
    handler->CopyStyleAttrsToTarget(autoSizeOnly, target, IObjStylesAttrHandler::CopyMode::kSourceEnabled);
    const auto copied = Query<Data>(target);
    EXPECT_EQ(copied->GetAutoSizeDimension(), Text::AutoSizeDimension::kHeight);
    EXPECT_EQ(copied->GetAutoSizeMinHeightValue(), 30);
    EXPECT_EQ(copied->GetGutterWidth(), TextFrameColumns{}.gutterWidth) << "the style does not enable the columns";
    EXPECT_FALSE(copied->GetUseVerticalRule());

    // Now the target decides: only groups that it does not enable would be taken, and it enables
    // them all, so the gutter of 40 is still not copied.
    handler->CopyStyleAttrsToTarget(autoSizeOnly, target, IObjStylesAttrHandler::CopyMode::kDestinationDisabled);
    EXPECT_EQ(copied->GetGutterWidth(), TextFrameColumns{}.gutterWidth) << "the target enables every category";

    // Categories on both sides are ignored, so the gutter becomes 40 and the rule is switched on.
    handler->CopyStyleAttrsToTarget(autoSizeOnly, target, IObjStylesAttrHandler::CopyMode::kReplaceAll);
    EXPECT_EQ(copied->GetGutterWidth(), 40);
    EXPECT_TRUE(copied->GetUseVerticalRule());
}

TEST_F(TextFrameOptionsHandler, AFrameWithoutAStyleTakesEveryFieldWhateverTheCategories) {
    const UIDRef frame = TextFrame(kBox);
    // Only the increment of 18 belongs to the enabled category. The frame has no recorded style to
    // compare with, so the gutter, columns, insets, auto size and rule are written as well.
    const UIDRef style = Style({kBaseline}, [](Data& data) {
        data.UpdateGutterWidth(20);
        data.UpdateNumberOfColumns(2);
        data.UpdateInsets({1, 2, 3, 4});
        data.UpdateIncrement(18);
        data.UpdateAutoSizeDimension(Text::AutoSizeDimension::kHeight);
        data.UpdateUseVerticalRule(true);
        data.UpdateVerticalRuleTint(50);
    });
    Apply(UIDList(frame), style);
    const TextFrameGeneralOptions general = GeneralOf(frame);
    EXPECT_EQ(general.columns.gutterWidth, 20);
    EXPECT_EQ(general.columns.numberOfColumns, 2);
    EXPECT_EQ(general.insets, (VoRect{1, 2, 3, 4}));
    EXPECT_EQ(general.autoSize.dimension, Text::AutoSizeDimension::kHeight);
    EXPECT_EQ(Query<IBaselineFrameGridData>(ContentOf(frame))->GetBaselineFrameGrid().increment, 18);
    EXPECT_TRUE(RuleOf(frame).useVerticalRule);
    EXPECT_EQ(RuleOf(frame).tint, 50) << "one rule field writes all ten";
}

TEST_F(TextFrameOptionsHandler, AutoSizeOnFlexibleLayoutContentIsAConflict) {
    const UIDRef container = Container(kBox, kPlainRow);
    const UIDRef inside = TextFrame({0, 0, 50, 50}, container), outside = TextFrame(kBox);
    const UIDRef style = Style({kAutoSize}, [](Data& data) { data.UpdateAutoSizeMinHeightValue(20); });
    // Counts over the whole list of events and not since the last call, which is why the frame
    // outside the container goes first: the count stays 0 for it and turns 1 for the one inside.
    const auto conflicts = [] {
        return std::ranges::count_if(SessionFacilities::Current().usage.featureEvents, [](const UsageEvent& event) {
            // The check for empty names comes first because back() needs at least one element.
            return !event.names.empty() && event.names.back() == "flex-layout-conflict";
        });
    };
    // The recorder is shared beyond this test, so conflicts noted earlier must go before the exact
    // comparison at the end.
    FlexToastRecorder::Get().conflicts.clear();
    Apply(UIDList(outside), style);
    EXPECT_EQ(conflicts(), 0);
    Apply(UIDList(inside), style);
    EXPECT_EQ(conflicts(), 1);
    EXPECT_EQ(FlexToastRecorder::Get().conflicts, std::vector{FlexConflict::kAutoSize});
}

TEST_F(TextFrameOptionsHandler, AFrameKeepsWhatItChangedUnlessItsCategoryIsCleared) {
    // The inner lambda captures by value because it runs after this call has returned, when the
    // parameters are gone.
    const auto general = [](VoReal gutter, VoReal limit) {
        return [=](Data& data) {
            data.UpdateGutterWidth(gutter);
            data.UpdateMaxVJInterParaSpace(limit);
        };
    };
    const UIDRef before = Style({kGeneral}, general(10, 5));
    const UIDRef after = Style({kGeneral}, general(30, 7));
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared);
        const UIDRef frame = TextFrame(kBox);
        Apply(UIDList(frame), before);
        // Without a recorded style the frame would count as having none and take every field, so
        // its gutter of 12 would be lost in both rounds.
        SetAppliedStyle(frame, before);
        // The gutter now differs from the 10 of the old style and counts as the frame's own, while
        // the limit still equals the old 5 and may follow the new style to 7.
        InOneStep([&] { EditGeneral(ContentOf(frame), [](auto& options) { options.columns.gutterWidth = 12; }); });

        // The new style asks for a gutter of 30. Without clearing, the frame keeps 12; with the
        // general category cleared it takes 30.
        Apply(UIDList(frame), after, cleared ? Categories{kGeneral} : Categories{});
        EXPECT_EQ(GeneralOf(frame).columns.gutterWidth, cleared ? 30 : 12);
        EXPECT_EQ(GeneralOf(frame).maxVJInterParaSpace, 7) << "the frame never changed the limit";
    }
}

TEST_F(TextFrameOptionsHandler, AMixedNumberOfColumnsHoldsTheGutterTheWidthAndTheSwitch) {
    const auto columns = [](VoReal width) {
        return [=](Data& data) {
            data.UpdateNumberOfColumns(2);
            data.UpdateUseFixedWidthColumns(true);
            data.UpdateColumnWidth(width);
            // The gutter is a tenth of the width: 5 under the first style and 8 under the second,
            // so a result of 5 shows that it was not written.
            data.UpdateGutterWidth(width / 10);
        };
    };
    const UIDRef before = Style({kGeneral}, columns(50));
    const UIDRef after = Style({kGeneral}, columns(80));
    const UIDRef frame = TextFrame(kBox);
    Apply(UIDList(frame), before);
    SetAppliedStyle(frame, before);
    // Only the number is changed, from 2 to 3. The width of 50 and the gutter of 5 still match the
    // old style, yet they are held too, because a changed number of columns blocks the fields that
    // depend on it.
    InOneStep([&] { EditGeneral(ContentOf(frame), [](auto& options) { options.columns.numberOfColumns = 3; }); });

    // Apply cannot be used, since it expects a change to undo and here the second style must leave
    // the document as it was.
    ExpectNoChange([&] {
        const CmdUtils::SequenceContext sequence("Apply Object Style");
        handler->SetStyleAttrsInUIDList(UIDList(frame), after.FindBoss(), workspace.FindBoss(), {});
    });
    const TextFrameColumns kept = GeneralOf(frame).columns;
    EXPECT_EQ(kept.numberOfColumns, 3);
    EXPECT_EQ(kept.columnWidth, 50);
    EXPECT_EQ(kept.gutterWidth, 5);
}

TEST_F(TextFrameOptionsHandler, AFrameKeepsTheMaximumOfFlexibleColumnsThatItChanged) {
    const auto flexible = [](VoReal maximum) {
        return [=](Data& data) {
            data.UpdateUseFlexibleWidthColumns(true);
            data.UpdateFlexibleColumnWidthMax(maximum);
            // Gives gutters of 20 and 25 for the two styles, so the gutter can be seen to follow
            // while the maximum does not.
            data.UpdateGutterWidth(maximum / 10);
        };
    };
    const UIDRef before = Style({kGeneral}, flexible(200));
    const UIDRef after = Style({kGeneral}, flexible(250));
    const UIDRef frame = TextFrame(kBox);
    Apply(UIDList(frame), before);
    SetAppliedStyle(frame, before);
    InOneStep(
        [&] { EditGeneral(ContentOf(frame), [](auto& options) { options.columns.flexibleColumnWidthMax = 300; }); });

    // The frame's maximum of 300 differs from the old 200 and stays, instead of becoming 250. The
    // gutter goes from 20 to 25: unlike a changed number of columns, a changed maximum does not
    // hold it.
    Apply(UIDList(frame), after);
    EXPECT_EQ(GeneralOf(frame).columns.flexibleColumnWidthMax, 300);
    EXPECT_EQ(GeneralOf(frame).columns.gutterWidth, 25) << "the frame never changed its gutter";
}

TEST_F(TextFrameOptionsHandler, AChildStyleFollowsItsParentWhereItStillHoldsTheOldParentsValue) {
    const auto fixed = [](VoReal width, int32_t columns) {
        return [=](Data& data) {
            data.UpdateUseFixedWidthColumns(true);
            data.UpdateColumnWidth(width);
            data.UpdateNumberOfColumns(columns);
        };
    };
    const auto oldParent = Target({kGeneral}, fixed(50, 2));
    const auto newParent = Target({kGeneral}, fixed(70, 3));
    // The comparison with the old parent is exact. A child width of 50 equals the old parent's and
    // becomes 70, while 50 + 1e-8 counts as the child's own and stays. The number of columns is 2
    // on both sides in each round, so it becomes 3.
    for (const auto& [childWidth, expected] : {std::pair{50.0, 70.0}, std::pair{50 + 1e-8, 50 + 1e-8}}) {
        const auto child = Target({kGeneral}, fixed(childWidth, 2));
        handler->FillStyleAttrsForApply(child, newParent, oldParent, false);
        EXPECT_EQ(Query<Data>(child)->GetColumnWidth(), expected);
        EXPECT_EQ(Query<Data>(child)->GetNumberOfColumns(), 3);
    }
    // Holds 5 columns that must not reach the child: with flexible widths the number does not
    // apply, so the child keeps 2 although that equals the old parent's value. The switch itself
    // is still passed on.
    const auto flexible = Target({kGeneral}, [](Data& data) {
        data.UpdateUseFlexibleWidthColumns(true);
        data.UpdateNumberOfColumns(5);
    });
    const auto child = Target({kGeneral}, fixed(50, 2));
    handler->FillStyleAttrsForApply(child, flexible, oldParent, true);
    EXPECT_EQ(Query<Data>(child)->GetNumberOfColumns(), 2) << "a flexible style writes no number of columns";
    EXPECT_TRUE(Query<Data>(child)->GetUseFlexibleWidthColumns());
}

TEST_F(TextFrameOptionsHandler, AnAutoSizeOnlyDefaultStyleLeavesTheDefaultColumnsAlone) {
    const TextFrameColumns before = Query<ITextFramePrefs>(workspace)->GetGeneralOptions().columns;
    // The 4 columns lie outside the enabled category. Defaults heed the categories, unlike a frame
    // without a style, which takes every field.
    const UIDRef style = Style({kAutoSize}, [](Data& data) {
        data.UpdateAutoSizeDimension(Text::AutoSizeDimension::kHeight);
        data.UpdateNumberOfColumns(4);
    });
    ExpectUndoable([&] {
        InOneStep([&] { handler->SetStyleAttrsInDefaultSelection(style.FindBoss(), workspace.FindBoss(), {}); });
    });
    const TextFrameGeneralOptions& now = Query<ITextFramePrefs>(workspace)->GetGeneralOptions();
    EXPECT_EQ(now.autoSize.dimension, Text::AutoSizeDimension::kHeight);
    EXPECT_EQ(now.columns, before);

    // With no category enabled there is nothing to write, so even inside a step the defaults must
    // stay unchanged.
    const UIDRef none = Style({});
    ExpectNoChange([&] {
        InOneStep([&] { handler->SetStyleAttrsInDefaultSelection(none.FindBoss(), workspace.FindBoss(), {}); });
    });
}

TEST_F(TextFrameOptionsHandler, OverridesIgnoreMixedFieldsAndColumnsThatDoNotApply) {
    const UIDRef frame = TextFrame(kBox);
    InOneStep([&] {
        EditGeneral(ContentOf(frame), [](auto& options) {
            options.columns.useFlexibleWidthColumns = true;
            options.columns.numberOfColumns = 4;
        });
    });
    // The frame has 4 columns and the style 1, but both use flexible widths, where the number does
    // not apply, so this is no override. The null last argument means that no category is filtered
    // out.
    const UIDRef flexible = Style({kGeneral}, [](Data& data) {
        data.UpdateUseFlexibleWidthColumns(true);
        data.UpdateNumberOfColumns(1);
    });
    EXPECT_FALSE(handler->HasOverrides(Model(UIDList(frame)), workspace.FindBoss(), flexible.FindBoss(), nullptr));

    // Read before the columns are replaced below, and used to give the style a width slightly off
    // this value.
    const VoReal width = GeneralOf(frame).columns.columnWidth;
    const UIDRef fixed = Style({kGeneral}, [&](Data& data) {
        data.UpdateUseFixedWidthColumns(true);
        data.UpdateColumnWidth(width + 1e-8);
    });
    InOneStep([&] {
        // Assigns the whole group, so the flexible switch and the 4 columns set earlier fall back
        // to their defaults along with the rest.
        EditGeneral(ContentOf(frame), [](auto& options) { options.columns = {.useFixedWidthColumns = true}; });
    });
    const auto model = Model(UIDList(frame));
    EXPECT_TRUE(handler->HasOverrides(model, workspace.FindBoss(), fixed.FindBoss(), nullptr));
    // An empty description does not mean that there are no overrides: the fixed width switch
    // agrees on both sides, so the differing width gets no line although HasOverrides is true.
    CategoryNameMap names;
    EXPECT_THAT(handler->GetOverridesDescription(model, workspace.FindBoss(), fixed.FindBoss(), nullptr, names),
                IsEmpty())
        << "a width is described only with its switch";
    // The differences are in the general category, so a filter that lets only the rules through
    // finds none.
    EXPECT_FALSE(handler->HasOverrides(model, workspace.FindBoss(), fixed.FindBoss(), &kRulesOnly));
}

TEST_F(TextFrameOptionsHandler, ALayerColouredGridMatchesAFrameInTheFirstLayersColour) {
    const UIDRef frame = TextFrame(kBox);
    // The frame stores an actual colour, so the test needs the one that a layer coloured style
    // stands for: that of the layer at index 0.
    const UID firstLayerColor = [&] {
        const auto layers = Query<ILayerList>(QueryDocument(database));
        return Query<IDocumentLayer>(UIDRef{database, layers->GetLayerUID(0)})->GetColorUID();
    }();
    const UID other = Utils<ISwatchUtils>()->CreateColorSwatch(database, {0.2, 0.4, 0.6});
    // No colour is filled in, so the grid of this style keeps its default, which the handler
    // matches with the first layer's colour. Any override reported below comes from the colour put
    // into the frame.
    const UIDRef layerColoured = Style({kBaseline});
    for (const auto& [color, overridden] : {std::pair{firstLayerColor, false}, std::pair{other, true}}) {
        InOneStep([&] {
            // Edits a copy of the grid and writes it back whole, so that nothing but the colour
            // varies between the two rounds.
            const auto grid = Query<IBaselineFrameGridData>(ContentOf(frame));
            BaselineFrameGrid value = grid->GetBaselineFrameGrid();
            value.color = color;
            grid->SetBaselineFrameGrid(value);
        });
        EXPECT_EQ(handler->HasOverrides(Model(UIDList(frame)), workspace.FindBoss(), layerColoured.FindBoss(), nullptr),
                  overridden);
    }
}

TEST_F(TextFrameOptionsHandler, ASelectionIsMixedWhereItsFramesDisagree) {
    const UIDRef first = TextFrame(kBox), second = TextFrame(kBox);
    const auto model = Model(UIDList{first, second});
    const Categories rules{kRules};
    EXPECT_FALSE(handler->IsSelectionMixed(model, workspace.FindBoss(), &rules));
    // Replaces the whole rule of the second frame, with a tint of 20 and defaults elsewhere, while
    // the first frame stays as it was. The selection then disagrees on rules, but still agrees on
    // the general options.
    InOneStep([&] { Query<IVerticalColumnRuleData>(ContentOf(second))->SetVerticalColumnRule({.tint = 20}); });
    EXPECT_TRUE(handler->IsSelectionMixed(Model(UIDList{first, second}), workspace.FindBoss(), &rules));
    const Categories general{kGeneral};
    EXPECT_FALSE(handler->IsSelectionMixed(Model(UIDList{first, second}), workspace.FindBoss(), &general));
}

TEST_F(TextFrameOptionsHandler, AStyleIsDescribedLineByLineUnderItsCategories) {
    const UIDRef style = Style(kAll, [](Data& data) {
        data.UpdateUseFixedWidthColumns(true);
        data.UpdateFlexibleColumnWidthMax(0);
        data.UpdateVerticalRuleTint(37.5);
        data.UpdateBaselineFrameGridColor(kInvalidUID);
    });
    // Starts with an outdated name for the rules, which the description must replace and not keep
    // or duplicate.
    CategoryNameMap names{{kRules, "stale"}};
    const CategoryAttrMap described = handler->GetStyleDescription(style.FindBoss(), workspace.FindBoss(), names);
    ASSERT_EQ(described.size(), 5u);
    EXPECT_THAT(names, ElementsAre(CategoryNameEntry{kGeneral, "kTextFrameOptionsDataAttributeCategory"},
                                   CategoryNameEntry{kBaseline, "kBaselineFrameGridDataAttributeCategory"},
                                   CategoryNameEntry{kAutoSize, "kTextFrameAutoSizeDataAttributeCategory"},
                                   CategoryNameEntry{kFootnotes, "kTextFrameFootnoteOptionsDataAttributeCategory"},
                                   CategoryNameEntry{kRules, "kColumnRuleDataAttributeCategory"}));
    EXPECT_THAT(
        DescribedNames({described[0]}),
        ElementsAre("ColumnsNumber", "ColumnsGutter", "FixedColumnsWidth", "ColumnsWidth", "FlexibleColumnsWidth",
                    "MaxColumnsWidth", "InsetSpacingTop", "InsetSpacingBottom", "InsetSpacingLeft", "InsetSpacingRight",
                    "VerticalJustificationAlign", "VerticalJustificationParaSpacingLimit",
                    "VerticalJustificationBalanceColumns", "IgnoreTextWrap"));
    // The rule has ten fields and nine lines, since the chain is left out.
    EXPECT_EQ(described[4].attributes.size(), 9u) << "the inset chain has no line";
    EXPECT_EQ(Line(described, "FixedColumnsWidth")->value, VoString("ObjStylesAttrDataYes"));
    // A maximum of 0 is shown as a key of its own and not as a length.
    EXPECT_EQ(Line(described, "MaxColumnsWidth")->value, VoString("IgnoreColumnsWidth"));
    // An invalid UID as the grid's colour stands for the colour of the layer. The rule's colour,
    // left at its default, reads "None" instead.
    EXPECT_EQ(Line(described, "BaselineFrameGridColorAttr")->value, VoString("LayerColorText"));
    // The gutter was never filled in, so this is the default of 12, which shows that untouched
    // fields are described too.
    EXPECT_EQ(Line(described, "ColumnsGutter")->value.ToUTF8(), "12 pt");
    const VoString& tint = Line(described, "VerticalRuleTintAttr")->value;
    EXPECT_EQ(tint.ToUTF8(), "37.5%");
    EXPECT_TRUE(tint.HasTranslated());
    EXPECT_EQ(Line(described, "VerticalRuleStrokeColorAttr")->value.ToUTF8(), "None");
}

TEST_F(TextFrameOptionsHandler, ColoursStrokesAndEnumerationsAreDescribedInTheirNames) {
    const UID black = Utils<ISwatchUtils>()->GetBlackSwatchUID(database);
    const StrokeType dashed = QueryPreferences<IStrokeStyleList>(database)->GetStrokeType(kDashedStrokeBoss);
    // Describes a fresh target and copies the text out before the map goes away. "(absent)" tells
    // a line that is not there from one whose value is empty, which some cases below expect.
    const auto describe = [&](const std::function<void(Data&)>& fill, const char* line) {
        CategoryNameMap names;
        const CategoryAttrMap described = handler->GetStyleDescription(Target(kAll, fill), workspace.FindBoss(), names);
        return Line(described, line) ? Line(described, line)->value.ToUTF8() : std::string("(absent)");
    };
    // Layer colours are the swatches of this host.
    EXPECT_EQ(describe([&](Data& data) { data.UpdateBaselineFrameGridColor(black); }, "BaselineFrameGridColorAttr"),
              Utils<ISwatchUtils>()->GetSwatchName({database, black}).ToUTF8());
    // A colour that is none of the layer colours has no name.
    EXPECT_EQ(
        describe([](Data& data) { data.UpdateBaselineFrameGridColor(UID{0xDEAD}); }, "BaselineFrameGridColorAttr"), "");
    EXPECT_EQ(describe([&](Data& data) { data.UpdateVerticalRuleStrokeType(dashed); }, "VerticalRuleStrokeTypeAttr"),
              "Dashed");
    // A value outside an enumeration's keys has no words.
    EXPECT_EQ(describe([](Data& data) { data.UpdateVerticalJustify(static_cast<Text::VerticalJustification>(9)); },
                       "VerticalJustificationAlign"),
              "");

    // The width of the rule is in the stroke unit of the front view, else in the workspace's units.
    const auto width = [&] {
        return describe([](Data& data) { data.UpdateVerticalRuleStrokeWidth(2.5); }, "VerticalRuleStrokeWidthAttr");
    };
    EXPECT_EQ(width(), "2.5 pt") << "no view";
    auto& views = PathSelectionModeUtils::Get();
    views.currentView = CreateObject<IVoUnknown>("MeasuredView"_class, IID_IMEASUREMENTPREFS);
    SessionFacilities::Current().strokeUnit = kMillimetersUnit;
    // The width is kept in points: 2.5 / 72 * 25.4 = 0.8819, shown with three decimals as 0.882
    // mm.
    EXPECT_EQ(width(), "0.882 mm");
    SessionFacilities::Current().strokeUnit = ClassID{0x7777};
    EXPECT_EQ(width(), "2.5 pt") << "a unit the host does not know";
    SessionFacilities::Current().strokeUnit = kPointsUnit;
    // The view and the stroke unit are held outside the fixture, so both are put back to keep them
    // from reaching later tests.
    views.currentView = nullptr;
}

TEST_F(TextFrameOptionsHandler, ARuleColourThatNamesNoSwatchIsReportedAndLeftUnnamed) {
    const auto target = Target({kRules}, [](Data& data) { data.UpdateVerticalRuleStrokeColor(UID{0xDEAD}); });
    CategoryNameMap names;
    const CategoryAttrMap described = handler->GetStyleDescription(target, workspace.FindBoss(), names);
    ExpectAssertion("swatch != nil");
    // The line stays in the description with an empty value, so a reader of it must cope with a
    // colour that has no name.
    ASSERT_TRUE(Line(described, "VerticalRuleStrokeColorAttr"));
    EXPECT_TRUE(Line(described, "VerticalRuleStrokeColorAttr")->value.IsEmpty());
}

TEST_F(TextFrameOptionsHandler, AnOverrideOfTheInsetChainAloneIsDescribedByNoLine) {
    const UIDRef frame = TextFrame(kBox);
    // Read from the frame so that the style can hold the opposite, whatever the default is. The
    // chain is then the one field set to differ.
    const bool chained = RuleOf(frame).insetChain;
    const UIDRef style = Style({kRules}, [&](Data& data) { data.UpdateVerticalRuleInsetChain(!chained); });
    const auto model = Model(UIDList(frame));
    EXPECT_TRUE(handler->HasOverrides(model, workspace.FindBoss(), style.FindBoss(), nullptr));
    CategoryNameMap names;
    EXPECT_THAT(handler->GetOverridesDescription(model, workspace.FindBoss(), style.FindBoss(), nullptr, names),
                IsEmpty());
    // A category whose differences yield no line adds no name either, so the caller gets no
    // heading without content.
    EXPECT_THAT(names, IsEmpty());
}

TEST_F(TextFrameOptionsHandler, ACopyInAnotherDocumentTakesItsColoursAndStrokeStyle) {
    const UID gridColor = Utils<ISwatchUtils>()->GetBlackSwatchUID(database);
    const UID ruleColor = Utils<ISwatchUtils>()->CreateColorSwatch(database, {0.1, 0.2, 0.3});
    // Taken from the source document, because a grid colour is matched by its place among the
    // layer colours and not by its UID, which means nothing in the other database.
    const int32_t gridIndex = Utils<ILayerColorUtils>()->GetColorIndex({database, gridColor});
    const StrokeType dashed = QueryPreferences<IStrokeStyleList>(database)->GetStrokeType(kDashedStrokeBoss);
    IDataBase* other = Documents::New().database;
    UIDRef copy{other, kInvalidUID};
    InOneStep([&] {
        copy.uid = other->NewUID(kObjectStyleBoss);
        const auto data = Query<Data>(copy);
        // The copy first holds UIDs and a stroke type of the source document. ConvertUIDAttrs gets
        // that database as its last argument, to look them up there and replace them with those of
        // the new one.
        data->UpdateBaselineFrameGridColor(gridColor);
        data->UpdateVerticalRuleStrokeColor(ruleColor);
        data->UpdateVerticalRuleStrokeType(dashed);
        handler->ConvertUIDAttrs(other, copy.FindBoss(), QueryWorkspace(other), database);
    });
    const auto converted = Query<Data>(copy);
    EXPECT_EQ(converted->GetBaselineFrameGridColor(), Utils<ILayerColorUtils>()->GetNthColor(other, gridIndex).uid);
    const UID rule = converted->GetVerticalRuleStrokeColor();
    // The rule's colour is matched by its components: the other document must have a swatch of the
    // same values, and it must be in its list of swatches and not merely exist in the database.
    EXPECT_EQ(Utils<ISwatchUtils>()->GetColor({other, rule}), (RGBColor{0.1, 0.2, 0.3}));
    EXPECT_THAT(QueryPreferences<ISwatchList>(other)->GetSwatches(), testing::Contains(rule));
    EXPECT_EQ(converted->GetVerticalRuleStrokeType(),
              QueryPreferences<IStrokeStyleList>(other)->GetStrokeType(kDashedStrokeBoss));
}

TEST_F(TextFrameOptionsHandler, ACopiedRuleColourThatNamesNoSwatchIsReportedAndDropped) {
    IDataBase* other = Documents::New().database;
    // Copied into a vector because GetSwatches gives a span, a view of memory that it does not
    // own, which could not serve as a record of the earlier state.
    const std::vector<UID> swatchesBefore = [&] {
        const std::span<const UID> swatches = QueryPreferences<ISwatchList>(other)->GetSwatches();
        return std::vector(swatches.begin(), swatches.end());
    }();
    UIDRef copy{other, kInvalidUID};
    InOneStep([&] {
        copy.uid = other->NewUID(kObjectStyleBoss);
        Query<Data>(copy)->UpdateVerticalRuleStrokeColor(UID{0xDEAD});
        handler->ConvertUIDAttrs(other, copy.FindBoss(), QueryWorkspace(other), database);
    });
    ExpectAssertion("swatch != nil");
    // A colour that cannot be found in the source becomes the invalid UID, so the copy does not
    // carry a foreign UID along, and no swatch is added for it.
    EXPECT_EQ(Query<Data>(copy)->GetVerticalRuleStrokeColor(), kInvalidUID);
    EXPECT_THAT(QueryPreferences<ISwatchList>(other)->GetSwatches(), testing::ElementsAreArray(swatchesBefore));
}

}  // namespace
