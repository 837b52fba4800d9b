#include "pageitems/basic/objectstyles/handlers/TextFrameOptionDescription.h"

#include <span>

#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/document/ILayerColorUtils.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/IPathSelectionModeUtils.h"
#include "host/session/IMeasurementPrefs.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace tfo {

namespace {

constexpr bool kHorizontal = true;
constexpr bool kVertical = false;

/// What a line's value is made from: the described data in the workspace's units and names.
struct Describer {
    const ITextFrameOptionsData& data;
    IVoUnknown* workspace;

    static VoString Number(int64_t value) { return VoString().AppendNumber(value); }

    VoString Measure(VoReal points, bool horizontal) const {
        VoString text;
        if (const Utils<IObjectStylesUtils> utils; utils) {
            utils->ConvertToDisplayUnits(points, horizontal, workspace, text);
        }
        return text;
    }

    /// The key of an enumeration's value; an empty text for a value outside the keys.
    template <class E>
    static VoString Key(E value, std::span<const char* const> keys) {
        const auto index = static_cast<size_t>(value);
        return index < keys.size() ? VoString(keys[index]) : VoString();
    }

    IDataBase* Database() const { return GetDataBase(workspace); }

    VoString GridColor() const {
        const UID color = data.GetBaselineFrameGridColor();
        if (color == kInvalidUID) return "LayerColorText";
        const Utils<ILayerColorUtils> colors;
        if (!colors) return {};
        const int32_t index = colors->GetColorIndex({Database(), color});
        return index < 0 ? VoString() : colors->GetColorName(Database(), index);
    }

    VoString RuleColor() const {
        const Utils<ISwatchUtils> swatches;
        if (!swatches) return {};
        const UID color = data.GetVerticalRuleStrokeColor();
        if (color == kInvalidUID) return swatches->GetSwatchName({Database(), swatches->GetNoneSwatchUID(Database())});
        // A colour that names no object of the document is no swatch to name.
        if (!Verify(UIDRef{Database(), color}.FindBoss(), "swatch != nil")) return {};
        return swatches->GetSwatchName({Database(), color});
    }

    /// As the stroke styles of the workspace name it: the document's, or the session's.
    VoString StrokeTypeName() const {
        const auto styles = Query<IStrokeStyleList>(workspace);
        return styles ? styles->GetStrokeTypeName(data.GetVerticalRuleStrokeType()) : VoString();
    }

    /// In the stroke unit of the front layout view's preferences, when it has them.
    VoString StrokeWidth() const {
        const VoReal width = data.GetVerticalRuleStrokeWidth();
        const Utils<IPathSelectionModeUtils> views;
        const auto prefs = views ? Query<IMeasurementPrefs>(views->QueryCurrentLayoutView()) : nullptr;
        const auto units = QuerySession<IUnitRegistry>();
        if (!prefs || !units || !units->HasUnit(prefs->GetStrokeUnit())) return Measure(width, kHorizontal);
        const ClassID unit = prefs->GetStrokeUnit();
        return units->FormatNumber(unit, units->PointsToUnits(unit, width));
    }

    VoString Tint() const {
        VoString percent = "%";
        percent.Translate();
        VoString text;
        text.AppendNumber(data.GetVerticalRuleTint(), kShortestDecimals).Append(percent);
        text.Translate();  // Already in the user's words.
        return text;
    }

    static constexpr int32_t kShortestDecimals = -1;
};

using ValueOf = VoString (*)(const Describer&);

struct Line {
    MaskBit bit;
    const char* name;
    ValueOf value;
    MaskBit alsoNeeds = kNoBit;  ///< A second bit that must be set too.
};

struct CategoryLines {
    CategoryID category;
    const char* name;
    std::vector<Line> lines;
};

constexpr const char* kVerticalJustifications[]{"VJTop", "VJCenter", "VJBottom", "VJJustify"};
constexpr const char* kFirstBaselineOffsets[]{"FristBaselineOffsetLeading",   "FristBaselineOffsetAscent",
                                              "FristBaselineOffsetCapHeight", "FristBaselineOffsetEmBoxHeight",
                                              "FristBaselineOffsetXHeight",   "FristBaselineOffsetFixed"};
constexpr const char* kRelativeOptions[]{"TopOfPage", "TopOfMargin", "TopOfFrame", "TopOfInset"};
constexpr const char* kAutoSizeDimensions[]{"ASOff", "ASHeight", "ASWidth", "ASHeightAndWidth",
                                            "ASHeightAndWidthProportionally"};
constexpr const char* kReferencePoints[]{"ASTopLeft",     "ASTopCenter",  "ASTopRight",     "ASLeftCenter", "ASCenter",
                                         "ASRightCenter", "ASBottomLeft", "ASBottomCenter", "ASBottomRight"};

using D = Describer;

// clang-format off
const std::vector<CategoryLines> kDescription{
    {kTextFrameOptionsDataAttributeCategory, "kTextFrameOptionsDataAttributeCategory", {
        {kNumberOfColumnsBit, "ColumnsNumber", [](const D& d) { return D::Number(d.data.GetNumberOfColumns()); }},
        {kGutterWidthBit, "ColumnsGutter", [](const D& d) { return d.Measure(d.data.GetGutterWidth(), kHorizontal); }},
        {kUseFixedWidthColumnsBit, "FixedColumnsWidth", [](const D& d) { return YesNoText(d.data.GetUseFixedWidthColumns()); }},
        {kColumnWidthBit, "ColumnsWidth", [](const D& d) { return d.Measure(d.data.GetColumnWidth(), kHorizontal); },
         kUseFixedWidthColumnsBit},
        {kUseFlexibleWidthColumnsBit, "FlexibleColumnsWidth", [](const D& d) { return YesNoText(d.data.GetUseFlexibleWidthColumns()); }},
        {kFlexibleColumnWidthMaxBit, "MaxColumnsWidth", [](const D& d) {
             const VoReal maximum = d.data.GetFlexibleColumnWidthMax();
             return Differ(maximum, 0.0) ? d.Measure(maximum, kHorizontal) : VoString("IgnoreColumnsWidth");
         }},
        {kInsetTopBit, "InsetSpacingTop", [](const D& d) { return d.Measure(d.data.GetInsets().top, kVertical); }},
        {kInsetBottomBit, "InsetSpacingBottom", [](const D& d) { return d.Measure(d.data.GetInsets().bottom, kVertical); }},
        {kInsetLeftBit, "InsetSpacingLeft", [](const D& d) { return d.Measure(d.data.GetInsets().left, kHorizontal); }},
        {kInsetRightBit, "InsetSpacingRight", [](const D& d) { return d.Measure(d.data.GetInsets().right, kHorizontal); }},
        {kVerticalJustifyBit, "VerticalJustificationAlign", [](const D& d) { return D::Key(d.data.GetVerticalJustify(), kVerticalJustifications); }},
        {kMaxVJInterParaSpaceBit, "VerticalJustificationParaSpacingLimit", [](const D& d) { return d.Measure(d.data.GetMaxVJInterParaSpace(), kVertical); }},
        {kVJBalanceColumnsBit, "VerticalJustificationBalanceColumns", [](const D& d) { return YesNoText(d.data.GetVJBalanceColumns()); }},
        {kIgnoreWrapBit, "IgnoreTextWrap", [](const D& d) { return YesNoText(d.data.GetIgnoreWrap()); }},
    }},
    {kBaselineFrameGridDataAttributeCategory, "kBaselineFrameGridDataAttributeCategory", {
        {kFirstLineOffsetBit, "FirstBaselineOffset", [](const D& d) { return D::Key(d.data.GetFirstLineOffset(), kFirstBaselineOffsets); }},
        {kMinFirstLineOffsetBit, "FirstBaselineMinimum", [](const D& d) { return d.Measure(d.data.GetMinFirstLineOffset(), kHorizontal); }},
        {kUseCustomBaselineGridFlagBit, "UseCustomBaselineGridAttr", [](const D& d) { return YesNoText(d.data.GetUseCustomBaselineGridFlag()); }},
        {kStartingOffsetBit, "StartingOffsetAttr", [](const D& d) { return d.Measure(d.data.GetStartingOffset(), kHorizontal); }},
        {kRelativeOptionBit, "RelativeToAttr", [](const D& d) { return D::Key(d.data.GetRelativeOption(), kRelativeOptions); }},
        {kIncrementBit, "IncrementEveryAttr", [](const D& d) { return d.Measure(d.data.GetIncrement(), kHorizontal); }},
        {kBaselineFrameGridColorBit, "BaselineFrameGridColorAttr", [](const D& d) { return d.GridColor(); }},
    }},
    {kTextFrameAutoSizeDataAttributeCategory, "kTextFrameAutoSizeDataAttributeCategory", {
        {kAutoSizeDimensionBit, "ASDimensionAttr", [](const D& d) { return D::Key(d.data.GetAutoSizeDimension(), kAutoSizeDimensions); }},
        {kAutoSizeRefPointBit, "ASRefPointAttr", [](const D& d) { return D::Key(d.data.GetAutoSizeRefPoint(), kReferencePoints); }},
        {kAutoSizeHasMinHeightBit, "ASHasMinHeightAttr", [](const D& d) { return YesNoText(d.data.GetAutoSizeHasMinHeight()); }},
        {kAutoSizeMinHeightValueBit, "ASMinHeightValueAttr", [](const D& d) { return d.Measure(d.data.GetAutoSizeMinHeightValue(), kHorizontal); }},
        {kAutoSizeHasMinWidthBit, "ASHasMinWidthAttr", [](const D& d) { return YesNoText(d.data.GetAutoSizeHasMinWidth()); }},
        {kAutoSizeMinWidthValueBit, "ASMinWidthValueAttr", [](const D& d) { return d.Measure(d.data.GetAutoSizeMinWidthValue(), kHorizontal); }},
        {kAutoSizeNoLineBreakBit, "ASNoLineBreakAttr", [](const D& d) { return YesNoText(d.data.GetAutoSizeNoLineBreak()); }},
    }},
    {kTextFrameFootnoteOptionsDataAttributeCategory, "kTextFrameFootnoteOptionsDataAttributeCategory", {
        {kFootnoteOptionsHasEnableOverridesBit, "EnableOverridesAttr", [](const D& d) { return YesNoText(d.data.GetFootnoteOptionsHasEnableOverrides()); }},
        {kFootnoteOptionsHasSpanFootnotesAcrossBit, "SpanFootnotesAttr", [](const D& d) { return YesNoText(d.data.GetFootnoteOptionsHasSpanFootnotesAcross()); }},
        {kFootnoteOptionsMinimumSpacingValueBit, "MinimumSpaceBeforeAttr", [](const D& d) { return d.Measure(d.data.GetFootnoteOptionsMinimumSpacingValue(), kHorizontal); }},
        {kFootnoteOptionsSpaceBetweenFootnotesValueBit, "SpaceBetweenFootnotesAttr", [](const D& d) { return d.Measure(d.data.GetFootnoteOptionsSpaceBetweenFootnotesValue(), kHorizontal); }},
    }},
    // The inset chain of the rules is described by no line.
    {kColumnRuleDataAttributeCategory, "kColumnRuleDataAttributeCategory", {
        {kUseVerticalRuleBit, "UseVerticalRuleAttr", [](const D& d) { return YesNoText(d.data.GetUseVerticalRule()); }},
        {kVerticalRuleOffsetBit, "VerticalRuleOffsetAttr", [](const D& d) { return d.Measure(d.data.GetVerticalRuleOffset(), kHorizontal); }},
        {kVerticalRuleTopInsetBit, "VerticalRuleTopInsetAttr", [](const D& d) { return d.Measure(d.data.GetVerticalRuleTopInset(), kHorizontal); }},
        {kVerticalRuleBottomInsetBit, "VerticalRuleBottomInsetAttr", [](const D& d) { return d.Measure(d.data.GetVerticalRuleBottomInset(), kHorizontal); }},
        {kVerticalRuleStrokeWidthBit, "VerticalRuleStrokeWidthAttr", [](const D& d) { return d.StrokeWidth(); }},
        {kVerticalRuleStrokeColorBit, "VerticalRuleStrokeColorAttr", [](const D& d) { return d.RuleColor(); }},
        {kVerticalRuleStrokeTypeBit, "VerticalRuleStrokeTypeAttr", [](const D& d) { return d.StrokeTypeName(); }},
        {kVerticalRuleTintBit, "VerticalRuleTintAttr", [](const D& d) { return d.Tint(); }},
        {kVerticalRuleOverprintBit, "VerticalRuleOverprintAttr", [](const D& d) { return YesNoText(d.data.GetVerticalRuleOverprint()); }},
    }},
};
// clang-format on

}  // namespace

CategoryAttrMap DescribeTextFrameOptions(const ITextFrameOptionsData& data, IVoUnknown* workspace, OverrideMask mask,
                                         CategoryNameMap& names) {
    names.clear();
    const Describer describer{data, workspace};
    CategoryAttrMap description;
    for (const auto& [category, name, lines] : kDescription) {
        std::vector<AttributeDescription> pairs;
        for (const Line& line : lines) {
            if (!HasBit(mask, line.bit) || (line.alsoNeeds != kNoBit && !HasBit(mask, line.alsoNeeds))) continue;
            pairs.push_back({line.name, line.value(describer)});
        }
        if (pairs.empty()) continue;
        description.push_back({category, std::move(pairs)});
        names.push_back({category, name});
    }
    return description;
}

}  // namespace tfo
