/*
 * Compares the text settings of a page item with those of an object style, one category at a time,
 * and turns lengths in points into text in the preferred units. For most categories the style is
 * first copied onto a scratch object, whose text-frame options are then held against the frame by
 * the matcher that a table names. Story options take another route: they are read from the frame's
 * story and from the style directly. A missing object or an unlisted category answers false, just
 * as a difference does. The conversion writes its result only when the preferences and the unit
 * are both known.
 */
#include <charconv>

#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/session/IMeasurementPrefs.h"
#include "host/text/IStoryOptions.h"
#include "host/text/IStyleStoryOptions.h"
#include "host/text/ITextFrameOptionsData.h"
#include "host/text/ITextFramePrefs.h"
#include "host/text/ITextLookupUtils.h"
#include "host/text/TextFrameOptionData.h"
#include "pageitems/basic/objectstyles/utils/ObjectStylesUtils.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"

namespace {

/// Whether the text before the first '.' is a number by itself.
bool IsNumber(const WideString& text) {
    std::string narrow;
    for (const char16_t letter : text) {
        // Letters beyond ASCII end the check here, so the cast to char below loses nothing.
        if (letter > 0x7F) return false;
        narrow.push_back(static_cast<char>(letter));
    }
    double number = 0;
    // std::from_chars ignores the locale and skips no leading space, and the test of `end` asks
    // that all of the text was used up. So "12" and "-3" pass, while an empty text, "1,234" and
    // "1p6" fail.
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), number);
    return error == std::errc() && end == narrow.data() + narrow.size();
}

/// Writes the locale's decimal separator in place of the unit's '.'.
VoString WithLocaleSeparator(const VoString& text) {
    const auto format = QuerySession<INumberFormat>();
    WideString letters = text.Text();
    const auto point = letters.find(u'.');
    // Only a '.' that follows a bare number is a decimal point. In "12.5 in." the text before the
    // first '.' is "12", so that one is replaced and the last one stays. In "6 in." it is "6 in",
    // so the text comes back unchanged.
    if (!format || point == WideString::npos || !IsNumber(letters.substr(0, point))) return text;
    letters[point] = format->GetDecimalSeparator();
    return VoString(std::move(letters));
}

/// The text content of the item's text frame: what keeps the frame's options.
InterfacePtr<ITextFrameAutoSizeData> QueryMultiColumnFrame(const UIDRef& item) {
    return Utils<ITextLookupUtils>()->QueryTextContent(item.FindBoss());
}

// The frame keeps these values in one struct, the style behind one getter each. Flags are compared
// with == and lengths with AreEqual, as in the other matchers. A null frame gives a null item,
// which the Verify test turns into false.
bool HasFootnoteOptionsOf(const ITextFrameAutoSizeData* frame, const ITextFrameOptionsData& style) {
    const auto item = frame ? Query<ITextFrameFootnoteOptionsData>(frame) : nullptr;
    if (!Verify(item, "iTextFrameFootnoteOptions && iObjStyleTFFootenoteOptions")) return false;
    const TextFrameFootnoteOptions& options = item->GetFootnoteOptions();
    return options.enableOverrides == style.GetFootnoteOptionsHasEnableOverrides() &&
           options.spanFootnotesAcross == style.GetFootnoteOptionsHasSpanFootnotesAcross() &&
           AreEqual(options.minimumSpacing, style.GetFootnoteOptionsMinimumSpacingValue()) &&
           AreEqual(options.spaceBetweenFootnotes, style.GetFootnoteOptionsSpaceBetweenFootnotesValue());
}

/// The inset chain is left out: it only says how the two insets are edited.
bool HasColumnRulesOf(const ITextFrameAutoSizeData* frame, const ITextFrameOptionsData& style) {
    const auto item = frame ? Query<IVerticalColumnRuleData>(frame) : nullptr;
    if (!Verify(item, "iVerticalColumnRuleData && iObjStyleTFVerticalRuleOptions")) return false;
    const VerticalColumnRule& rule = item->GetVerticalColumnRule();
    // The values count even when the rule is switched off: two settings with useVerticalRule false
    // still differ if their offsets are 3 and 5.
    return rule.useVerticalRule == style.GetUseVerticalRule() && AreEqual(rule.offset, style.GetVerticalRuleOffset()) &&
           AreEqual(rule.topInset, style.GetVerticalRuleTopInset()) &&
           AreEqual(rule.bottomInset, style.GetVerticalRuleBottomInset()) &&
           AreEqual(rule.strokeWidth, style.GetVerticalRuleStrokeWidth()) &&
           rule.strokeColor == style.GetVerticalRuleStrokeColor() &&
           rule.strokeType == style.GetVerticalRuleStrokeType() && AreEqual(rule.tint, style.GetVerticalRuleTint()) &&
           rule.overprint == style.GetVerticalRuleOverprint();
}

bool HasBaselineGridOf(const ITextFrameAutoSizeData* frame, const ITextFrameOptionsData& style) {
    const auto item = frame ? Query<IBaselineFrameGridData>(frame) : nullptr;
    if (!Verify(item, "iBaselineFrameGridData && iObjStyleBaselineData")) return false;
    const BaselineFrameGrid& grid = item->GetBaselineFrameGrid();
    // As with the column rules, the offset, increment and color are compared whether or not the
    // custom grid is in use.
    return grid.useCustomGrid == style.GetUseCustomBaselineGridFlag() &&
           grid.relativeOption == style.GetRelativeOption() &&
           AreEqual(grid.startingOffset, style.GetStartingOffset()) && AreEqual(grid.increment, style.GetIncrement()) &&
           grid.color == style.GetBaselineFrameGridColor();
}

// The settings come from two places: the kind from the frame itself, and the reference point,
// minimum sizes and line-break flag from its ITextFramePrefs. That is why the frame is verified
// before it is queried.
bool HasAutoSizeOf(const ITextFrameAutoSizeData* frame, const ITextFrameOptionsData& style) {
    if (!Verify(frame, "iMCF != nil")) return false;
    const auto prefs = Query<ITextFramePrefs>(frame);
    if (!prefs) return false;
    const TextFrameAutoSize& autoSize = prefs->GetGeneralOptions().autoSize;
    return frame->GetAutoSizeKind() == style.GetAutoSizeDimension() &&
           autoSize.refPoint == style.GetAutoSizeRefPoint() &&
           autoSize.hasMinHeight == style.GetAutoSizeHasMinHeight() &&
           AreEqual(autoSize.minHeight, style.GetAutoSizeMinHeightValue()) &&
           autoSize.hasMinWidth == style.GetAutoSizeHasMinWidth() &&
           AreEqual(autoSize.minWidth, style.GetAutoSizeMinWidthValue()) &&
           autoSize.noLineBreak == style.GetAutoSizeNoLineBreak();
}

/// The general options: first baseline and vertical justification, the columns, then the insets and the wrap. This
/// host keeps the insets and the wrap with the frame's general options.
bool HasGeneralOptionsOf(const ITextFrameAutoSizeData* frame, const ITextFrameOptionsData& style) {
    if (!Verify(frame, "iMCF != nil")) return false;
    const auto columnSizing = Query<IFrameColumnWidthData>(frame);
    const auto prefs = Query<ITextFramePrefs>(frame);
    // Column values and general options live on separate interfaces, and a frame that lacks either
    // answers false before any value is compared.
    if (!columnSizing || !prefs) return false;
    const TextFrameGeneralOptions& options = prefs->GetGeneralOptions();
    const TextFrameColumns columns = columnSizing->GetColumns();
    return options.firstLineOffset == style.GetFirstLineOffset() &&
           AreEqual(options.minFirstLineOffset, style.GetMinFirstLineOffset()) &&
           AreEqual(options.maxVJInterParaSpace, style.GetMaxVJInterParaSpace()) &&
           options.verticalJustify == style.GetVerticalJustify() &&
           columns.numberOfColumns == style.GetNumberOfColumns() &&
           columns.useFixedWidthColumns == style.GetUseFixedWidthColumns() &&
           AreEqual(columns.columnWidth, style.GetColumnWidth()) &&
           AreEqual(columns.gutterWidth, style.GetGutterWidth()) &&
           columns.useFlexibleWidthColumns == style.GetUseFlexibleWidthColumns() &&
           AreEqual(columns.flexibleColumnWidthMax, style.GetFlexibleColumnWidthMax()) &&
           options.insets == style.GetInsets() && options.ignoreWrap == style.GetIgnoreWrap();
}

bool IsOn(IStyleStoryOptions::Switch value) { return value == IStyleStoryOptions::kOn; }

/// The margin alignment, exactly, and its size; then the two switches, of which one left open counts as off.
bool HasStoryOptionsOf(const ITextFrameAutoSizeData* frame, const UIDRef& style) {
    // The options belong to the story, not the frame, so they are reached through the text model.
    // A null frame or a frame without a model leaves `options` null and ends at the Verify test.
    const auto story = frame ? frame->QueryTextModel() : nullptr;
    const auto options = story ? Query<IStoryOptions>(story.get()) : nullptr;
    if (!Verify(options, "iStoryOptions != nil")) return false;
    // Queried from the style itself, with no copy onto a target object.
    const auto styleOptions = Query<IStyleStoryOptions>(style);
    if (!styleOptions) return false;
    return options->GetMarginAlignment() == styleOptions->GetMarginAlignment() &&
           AreEqual(options->GetMarginSize(), styleOptions->GetMarginSize()) &&
           options->IsRightToLeft() == IsOn(styleOptions->GetFirstSwitch()) &&
           options->KeepsFrameSizes() == IsOn(styleOptions->GetSecondSwitch());
}

// Either ID leads to the same comparison. Both have to be caught before the table lookup, which
// lists neither.
bool IsStoryOptionsCategory(CategoryID category) {
    return category == kStoryOptionsDataAttributeCategory || category == kObjStyleStoryOptionsCategory;
}

/// How a frame is found to have the settings of a style, by category.
using FrameMatches = bool (*)(const ITextFrameAutoSizeData* frame, const ITextFrameOptionsData& style);
// The search takes the first row that fits. A further category needs a matcher of this signature
// and a row here; without the row it compares as false.
constexpr std::pair<CategoryID, FrameMatches> kTextFrameComparisons[]{
    {kTextFrameFootnoteOptionsDataAttributeCategory, HasFootnoteOptionsOf},
    {kColumnRuleDataAttributeCategory, HasColumnRulesOf},
    {kBaselineFrameGridDataAttributeCategory, HasBaselineGridOf},
    {kTextFrameAutoSizeDataAttributeCategory, HasAutoSizeOf},
    {kTextFrameOptionsDataAttributeCategory, HasGeneralOptionsOf},
};

/// Whether the item's text-frame settings of the category equal those of the style.
bool CompareItemTextAttrDataWithObjectStyle(const UIDRef& item, const UIDRef& style, CategoryID category) {
    if (!Verify(item,
                "Item should be valid before doing the comparison! --- "
                "ObjectStylesUtils::CompareItemTextAttrDataWithObjectStyle().") ||
        !Verify(style,
                "ObjectStyle should be valid before doing the comparison! --- "
                "ObjectStylesUtils::CompareItemTextAttrDataWithObjectStyle().")) {
        return false;
    }
    // Story options are a family of their own, which the style keeps beside its text-frame options.
    if (IsStoryOptionsCategory(category)) return HasStoryOptionsOf(QueryMultiColumnFrame(item).get(), style);
    // The matchers do not read the style directly. The handler writes its attributes into a fresh
    // object, and that object's ITextFrameOptionsData is what they see.
    const auto handler = Utils<IObjectStylesUtils>()->QueryHandlerByClass(kTFObjectStylesAttrsHandlerBoss);
    const auto target = CreateObject<IVoUnknown>(kObjectStyleAttrTargetBoss);
    if (!handler || !target) return false;
    handler->CopyStyleAttrsToTarget(style, target, IObjStylesAttrHandler::CopyMode::kReplaceAll);
    const auto options = Query<ITextFrameOptionsData>(target.get());
    if (!options) return false;
    // The frame may be null. It is passed on as it is, because each matcher tests for that itself.
    const auto frame = QueryMultiColumnFrame(item);
    for (const auto& [compared, matches] : kTextFrameComparisons) {
        if (compared == category) return matches(frame.get(), *options);
    }
    return false;
}

}  // namespace

// Each early return leaves `text` as the caller passed it, so the caller should not count on it
// being rewritten. The two axes differ only in the unit and kind that are read from the target's
// preferences.
void ObjectStylesUtils::ConvertToDisplayUnits(double points, bool horizontal, IVoUnknown* target,
                                              VoString& text) const {
    const auto prefs = Query<IMeasurementPrefs>(target);
    const auto units = QuerySession<IUnitRegistry>();
    if (!prefs) return;
    const ClassID unit = horizontal ? prefs->GetHorizontalUnit() : prefs->GetVerticalUnit();
    if (!units || !units->HasUnit(unit)) return;
    const ClassID kind = horizontal ? prefs->GetHorizontalKind() : prefs->GetVerticalKind();
    VoReal number = 0;
    if (kind == IMeasurementPrefs::kCustomPointsKind || kind == IMeasurementPrefs::kCustomPicasKind) {
        // The custom kinds scale by the preferences' own ratio instead of asking the registry.
        // With 144 custom points per unit, 36 points give 144 / 72 * 36 = 72, and the picas kind
        // divides that by 12 to give 6.
        number = prefs->GetCustomPointsPerUnit() / 72.0 * points;
        if (kind == IMeasurementPrefs::kCustomPicasKind) number /= 12.0;
    } else {
        number = units->PointsToUnits(unit, points);
    }
    // Custom kinds are formatted by the registry too, under the same unit ID; only the number was
    // worked out differently.
    text = WithLocaleSeparator(units->FormatNumber(unit, number));
}

bool ObjectStylesUtils::IsItemTextAttrOverridden(const UIDRef& item, CategoryID category) const {
    UIDRef style;
    // The lookup fills in `style`. When it finds none for the category, the answer is false and no
    // comparison is made.
    if (!Utils<IObjectStylesUtils>()->GetAppliedStyleWithCategory(item, category, style)) return false;
    // Kept as it stands: equal settings answer true.
    return CompareItemTextAttrDataWithObjectStyle(item, style, category);
}
