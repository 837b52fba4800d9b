/*
 * Carries out style edits for other script code and tells which attribute categories a script
 * property stands for. The edit methods wrap their change in a function that receives the target,
 * and pass it to EditStyleTarget with the style and context. Graphic attributes get an extra step
 * that keeps stroke colour and weight consistent after each one is applied. Two tables translate
 * properties and effects into categories, and the last methods switch categories on or off and
 * look up attributes by category.
 */
#include <algorithm>
#include <cmath>

#include "host/attributes/AttributeIDs.h"
#include "host/attributes/ISwatchList.h"
#include "host/commands/CommandData.h"
#include "host/objectmodel/StoredCopy.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/scripting/IScriptRequestData.h"
#include "host/session/WLocaleSetting.h"
#include "host/styles/IStyleModeUtils.h"
#include "host/styles/StyleIDs.h"
#include "host/text/IAnchoredObjectData.h"
#include "host/text/IStandOffData.h"
#include "host/text/IStyleStoryOptions.h"
#include "host/text/ITextFrameOptionsData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/scripting/objectstyles/StyleEdit.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStylesScriptUtils.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/scripting/ScriptIDs.h"

namespace {

// Category table 1: the category-enable properties of a style.
struct PropertyCategories {
    ScriptID property;
    // One property may switch several categories together, so callers must treat the list as a
    // unit.
    std::vector<CategoryID> categories;
};

// The table is built on the first call and kept for the life of the program, so returned
// references stay valid. Two properties may share categories: p_EnableCornerCategory and
// p_CodeObCc name the same pair.
const std::vector<PropertyCategories>& PropertyTable() {
    static const std::vector<PropertyCategories> table{
        {p_EnableFillCategory, {kObjStylesObfcCategory}},
        {p_EnableStrokeCategory, {kObjStylesObscCategory}},
        {p_EnableCornerCategory, {kObjStylesObccCategory, kObjStylesObccCategory2}},
        {p_CodeObCc, {kObjStylesObccCategory, kObjStylesObccCategory2}},
        {p_CodeObdc, {kObjStylesXPPageItemObdsCategory, kObjStylesXPPageItemObvgCategory}},
        {p_EnableTransparency, {kObjStylesXPPageItemObtcCategory}},
        {p_EnableTextFrameGeneralCategory, {kTextFrameOptionsDataAttributeCategory}},
        {p_EnableBaselineOptionsCategory, {kBaselineFrameGridDataAttributeCategory}},
        {p_EnableAutoSizeCategory, {kTextFrameAutoSizeDataAttributeCategory}},
        {p_EnableFootnoteOptionsCategory, {kTextFrameFootnoteOptionsDataAttributeCategory}},
        {p_EnableColumnRuleCategory, {kColumnRuleDataAttributeCategory}},
        {p_EnableTextWrapCategory,
         {kStandOffDataAttributeCategory, kStandOffContourAttributeCategory, kTextWrapSettingsAttributeCategory}},
        {p_EnableParagraphStyleCategory, {kParagraphStyleAttributeCategory}},
        {p_CodeOboc, {kObjStyleStoryOptionsCategory}},
        {p_EnableAnchoredObjectCategory, {kAnchoredObjectSettingsCategory}},
        {p_EnableFrameFittingCategory, {kObjStylesFrameFittingCategory}},
        {p_EnableExportTaggingCategory, {kObjStylesExportTaggingCategory}},
        {p_EnableAltTextCategory, {kOEOptionsAltTextDataAttributeCategory}},
        {p_EnableTaggedPDFCategory, {kOEOptionsTaggedPDFDataAttributeCategory}},
        {p_EnableEPUBAndHTMLCategory, {kOEOptionsEPUBAndHTMLDataAttributeCategory}},
        {p_EnableSizeAndPositionCategory,
         {std::begin(kSizeAndPositionCategories), std::end(kSizeAndPositionCategories)}},
        {p_EnableFlexLayoutCategory, {kFlexLayoutCategory}},
    };
    return table;
}

// Category table 2: a transparency effect on one of the four settings objects of a style.
struct EffectCategories {
    ScriptID effect;
    CategoryID pageItem, stroke, fill, content;
};

// Each row gives one effect its category on the page item, stroke, fill and content, in that field
// order. Swapping two columns would still compile, since all four have the same type.
// p_EnableTransparency is also in PropertyTable, where it stands for the page item category alone.
constexpr EffectCategories kEffectTable[] = {
    {p_EnableTransparency, kObjStylesXPPageItemObtcCategory, kObjStylesXPStrokeObtcCategory,
     kObjStylesXPFillObtcCategory, kObjStylesXPContentObtcCategory},
    {p_EnableDropShadow, kObjStylesXPPageItemObdsCategory, kObjStylesXPStrokeObdsCategory, kObjStylesXPFillObdsCategory,
     kObjStylesXPContentObdsCategory},
    {p_EnableFeather, kObjStylesXPPageItemObvgCategory, kObjStylesXPStrokeObvgCategory, kObjStylesXPFillObvgCategory,
     kObjStylesXPContentObvgCategory},
    {p_EnableInnerShadow, kObjStylesXPPageItemObisCategory, kObjStylesXPStrokeObisCategory,
     kObjStylesXPFillObisCategory, kObjStylesXPContentObisCategory},
    {p_EnableOuterGlow, kObjStylesXPPageItemObogCategory, kObjStylesXPStrokeObogCategory, kObjStylesXPFillObogCategory,
     kObjStylesXPContentObogCategory},
    {p_EnableInnerGlow, kObjStylesXPPageItemObigCategory, kObjStylesXPStrokeObigCategory, kObjStylesXPFillObigCategory,
     kObjStylesXPContentObigCategory},
    {p_EnableBevelAndEmboss, kObjStylesXPPageItemObbeCategory, kObjStylesXPStrokeObbeCategory,
     kObjStylesXPFillObbeCategory, kObjStylesXPContentObbeCategory},
    {p_EnableSatin, kObjStylesXPPageItemObsaCategory, kObjStylesXPStrokeObsaCategory, kObjStylesXPFillObsaCategory,
     kObjStylesXPContentObsaCategory},
    {p_EnableDirectionalFeather, kObjStylesXPPageItemObdfCategory, kObjStylesXPStrokeObdfCategory,
     kObjStylesXPFillObdfCategory, kObjStylesXPContentObdfCategory},
    {p_EnableGradientFeather, kObjStylesXPPageItemObgfCategory, kObjStylesXPStrokeObgfCategory,
     kObjStylesXPFillObgfCategory, kObjStylesXPContentObgfCategory},
};

// The effect picks the row and the settings class picks the column. For example,
// p_EnableDropShadow with c_ObjStyleXPStrokeSettingsCategory gives kObjStylesXPStrokeObdsCategory.
// An effect or class that is not listed gives nothing.
std::optional<CategoryID> EffectCategory(ScriptID effect, ScriptID settingsClass) {
    const auto row = std::ranges::find(kEffectTable, effect, &EffectCategories::effect);
    if (row == std::end(kEffectTable)) return std::nullopt;
    if (settingsClass == c_ObjStyleXPPageItemSettingsCategory) return row->pageItem;
    if (settingsClass == c_ObjStyleXPStrokeSettingsCategory) return row->stroke;
    if (settingsClass == c_ObjStyleXPFillSettingsCategory) return row->fill;
    if (settingsClass == c_ObjStyleXPContentSettingsCategory) return row->content;
    return std::nullopt;
}

/// 0.1 mm, in points: the stroke of the frame-grid feature set.
constexpr VoReal kFrameGridStrokeWeight = 0.2834645669291339;
// Weights are floating-point, so anything closer to zero than this counts as no stroke instead of
// being compared with exactly 0.
constexpr VoReal kZeroWeight = 1e-8;

/// What the stroke fix-up reads once per edit.
struct StrokeContext {
    UID none;
    UID black;
    // Decides how an incomplete stroke is settled when a colour or a weight is added: when on, the
    // stroke is removed, and when off, the missing half is filled in.
    bool isModeOn;
};

StrokeContext ReadStrokeContext(const IVoUnknown* workspace) {
    const auto swatches = Query<ISwatchList>(workspace);
    const Utils<IStyleModeUtils> mode;
    // Without a swatch list both swatches become kInvalidUID, and without the mode utilities the
    // mode counts as off.
    return {swatches ? swatches->GetNoneSwatchUID() : kInvalidUID,
            swatches ? swatches->GetBlackSwatchUID() : kInvalidUID, mode && mode->IsModeOn()};
}

/// A stroke needs both a colour and a weight: after one of them changes, the other follows so that the stroke is either
/// whole or gone.
void FixStroke(IObjectAttributeList& list, ClassID applied, const StrokeContext& stroke) {
    // Only colour and weight can upset the pairing, so other attributes leave the stroke alone.
    // The attribute must already be in the list when this runs, because the values are read back
    // from there.
    if (applied != kStrokeSwatchAttrBoss && applied != kStrokeWeightAttrBoss) return;
    const AttributeBossList& held = list.GetAttributeBossList();
    const VoReal weight = held.Get<VoReal>(kStrokeWeightAttrBoss).value_or(-1.0);
    const UID colour = held.Get<UID>(kStrokeSwatchAttrBoss).value_or(UID(0));
    const bool isWeightless = std::abs(weight) < kZeroWeight;
    const bool isColourless = colour == stroke.none;
    // Writes straight to the list without calling FixStroke again, so one correction cannot set
    // off another.
    const auto apply = [&](ClassID attributeClass, const AttributeValue& value) {
        list.ApplyAttribute(MakeAttribute(attributeClass, value));
    };
    // Clears the other half of the stroke and sets the alignment back to 0, so that no alignment
    // is left behind for a stroke that is gone.
    const auto removeStroke = [&](ClassID cleared, const AttributeValue& value) {
        apply(cleared, value);
        apply(kStrokeAlignmentAttrBoss, int32_t{0});
    };

    // A new colour adjusts the weight. The none swatch over a weight of 2 sets the weight to 0. A
    // real colour over a weight of 0 goes back to none when the mode is on; otherwise the weight
    // becomes 1, or 0.1 mm under the frame-grid feature set.
    if (applied == kStrokeSwatchAttrBoss) {
        if (isColourless && !isWeightless) {
            removeStroke(kStrokeWeightAttrBoss, VoReal{0});
        } else if (!isColourless && isWeightless && stroke.isModeOn) {
            removeStroke(kStrokeSwatchAttrBoss, stroke.none);
        } else if (!isColourless && isWeightless) {
            const bool isFrameGrid = WLocaleSetting::GetLocale().features == FeatureSet::kFrameGrid;
            apply(kStrokeWeightAttrBoss, isFrameGrid ? kFrameGridStrokeWeight : VoReal{1});
        }
        return;
    }
    // A new weight adjusts the colour. Weight 0 over a real colour sets the none swatch. Weight 2
    // over the none swatch falls back to 0 when the mode is on, and otherwise brings in black.
    if (isWeightless && !isColourless) {
        removeStroke(kStrokeSwatchAttrBoss, stroke.none);
    } else if (!isWeightless && isColourless && stroke.isModeOn) {
        removeStroke(kStrokeWeightAttrBoss, VoReal{0});
    } else if (!isWeightless && isColourless) {
        apply(kStrokeSwatchAttrBoss, stroke.black);
    }
}

const RequestContext& ContextOf(const IScriptRequestData* request) {
    // A null request gets one shared default context. It is static because the function returns a
    // reference, which has to outlive the call.
    static const RequestContext kNone;
    return request ? request->GetRequestContext() : kNone;
}

/// Copies one interface of settings into the target, when both have it.
template <class I>
TargetChange CopyInto(const I* settings, VoIID iid, void (*copy)(const I& from, I& to)) {
    // The function keeps the bare settings pointer, so the settings must stay alive until the
    // change has run. If the settings or the interface on the target is missing, the target is
    // left as it is and no error is raised.
    return [=](IVoUnknown& target) {
        const auto into = Query<I>(&target, iid);
        if (settings && into) copy(*settings, *into);
    };
}

class ObjectStylesScriptUtils final : public CVoUnknown<IObjectStylesScriptUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ErrorCode EditStyleGraphicAttributes(IScriptRequestData* request, IScript* style,
                                         const AttributeBossList* attributes, VoIID listIID) override {
        // No attributes means nothing to edit, so this returns before EditStyleTarget is called.
        if (!attributes) return kSuccess;
        const RequestContext& context = ContextOf(request);
        // Swatches and mode are read before the edit starts, so every attribute in the loop is
        // judged by the same values.
        const StrokeContext stroke = ReadStrokeContext(Utils<IPrivateScriptUtils>()->QueryWorkspace(style, context));
        return EditStyleTarget(context, style, [&](IVoUnknown& target) {
            const auto list = Query<IObjectAttributeList>(&target, listIID);
            if (!list) return;
            // Every attribute once: the index stops before the count.
            for (int32_t index = 0; index < attributes->CountBosses(); ++index) {
                const ClassID attributeClass = attributes->GetClassN(index);
                list->ApplyAttribute(attributes->QueryBossN<IVoUnknown>(index), {});
                // The fix runs after each attribute and not once at the end, so the order of the
                // list matters. With the mode off, no frame grid, and a target holding weight 0,
                // applying a colour first sets the weight to 1, and a following weight of 2 then
                // replaces it.
                FixStroke(*list, attributeClass, stroke);
            }
        });
    }

    ErrorCode EditStyleTextFrameOptions(IScriptRequestData* request, IScript* style,
                                        const ITextFrameOptionsData* options) override {
        return EditStyleTarget(ContextOf(request), style, [&](IVoUnknown& target) {
            // Copies the options as a whole. With null options the edit still goes through
            // EditStyleTarget, but its change does nothing.
            if (const auto into = Query<ITextFrameOptionsData>(&target); into && options) into->CopyFrom(options);
        });
    }

    ErrorCode EditStyleTextWrap(IScriptRequestData* request, IScript* style, const IStandOffData* wrap) override {
        return EditStyleTarget(ContextOf(request), style,
                               CopyInto<IStandOffData>(wrap, IID_ISTANDOFFDATA, [](const auto& from, auto& to) {
                                   // Only the wrap mode and contour options are carried over. Any
                                   // further setting that should reach the style needs its own
                                   // line here.
                                   to.SetWrapMode(from.GetWrapMode());
                                   to.SetContourOptions(from.GetContourOptions());
                               }));
    }

    ErrorCode EditStyleInterface370F(IScriptRequestData* request, IScript* style, const IVoUnknown* settings) override {
        // Handles the settings under IID_ITEXTWRAPSETTINGS, which EditStyleTextWrap does not
        // touch. They are copied as stored data and not value by value.
        return EditStyleTarget(ContextOf(request), style, CopyStored(settings, IID_ITEXTWRAPSETTINGS));
    }

    ErrorCode EditStyleStoryOptions(IScriptRequestData* request, IScript* style,
                                    const IStyleStoryOptions* options) override {
        return EditStyleTarget(
            ContextOf(request), style,
            CopyInto<IStyleStoryOptions>(options, IID_IOBJSTYLESTORYOPTIONS, [](const auto& from, auto& to) {
                // These four values are the ones a style takes from the given options, so a new
                // one has to be added here to be copied.
                to.SetMarginAlignment(from.GetMarginAlignment());
                to.SetMarginSize(from.GetMarginSize());
                to.SetFirstSwitch(from.GetFirstSwitch());
                to.SetSecondSwitch(from.GetSecondSwitch());
            }));
    }

    ErrorCode EditStyleParagraphStyle(IScriptRequestData* request, IScript* style, UID paragraphStyle) override {
        return EditStyleTarget(ContextOf(request), style, [&](IVoUnknown& target) {
            if (const auto data = Query<IUIDData>(&target, IID_IPARASTYLEUIDDATA)) {
                // The UID is paired with the database of the style, so the caller must pass a
                // paragraph style from that same database.
                data->Set({GetDataBase(style), paragraphStyle});
            }
        });
    }

    ErrorCode EditStyleNamedGrid(IScriptRequestData* request, IScript* style,
                                 const IVoUnknown* gridReference) override {
        const auto given = Query<IUIDData>(gridReference, IID_INAMEDGRIDREF);
        // A reference that carries no UID data gives kInvalidUID, which is still written below, so
        // it replaces the grid the style had instead of leaving it.
        const UID grid = given ? given->Get().uid : kInvalidUID;
        return EditStyleTarget(ContextOf(request), style, [&](IVoUnknown& target) {
            if (const auto data = Query<IUIDData>(&target, IID_INAMEDGRIDREF)) data->Set({GetDataBase(style), grid});
        });
    }

    ErrorCode EditStyleAnchoredObjectSettings(IScriptRequestData* request, IScript* style,
                                              const IAnchoredObjectData* settings) override {
        return EditStyleTarget(
            ContextOf(request), style,
            CopyInto<IAnchoredObjectData>(settings, IID_IANCHOREDOBJECTDATA,
                                          [](const auto& from, auto& to) { to.SetPosition(from.GetPosition()); }));
    }

    ErrorCode EditStyleExportOptions(IScriptRequestData* request, IScript* style,
                                     IObjectExportOptions* options) override {
        return EditStyleTarget(ContextOf(request), style, [&](IVoUnknown& target) {
            // The target is changed only when it has export options and the caller supplied some.
            if (const auto into = Query<IObjectExportOptions>(&target); into && options) into->CopyFrom(options);
        });
    }

    void GetCategoriesOfScriptProperty(ScriptID property, std::vector<CategoryID>& categories) const override {
        // The caller's vector is emptied first, so a property without a row gives an empty list
        // and not the result of an earlier call.
        categories.clear();
        const auto& table = PropertyTable();
        const auto row = std::ranges::find(table, property, &PropertyCategories::property);
        if (row != table.end()) categories = row->categories;
    }

    void GetCategoriesOfScriptPropertyEx(ScriptID effect, ScriptID settingsClass, IScript* settings,
                                         IScriptRequestData& request,
                                         std::vector<CategoryID>& categories) const override {
        categories.clear();
        // The effect is looked up only for a settings object whose parent is itself scriptable.
        // Otherwise the list stays empty, just as for an unknown effect.
        if (!settings || !Query<IScript>(settings->QueryParent(IID_ISCRIPT, request.GetRequestContext()))) return;
        if (const auto category = EffectCategory(effect, settingsClass)) categories.push_back(*category);
    }

    // Builds the command but does not process it; that is left to the caller. Null means there is
    // nothing to process, because an argument was missing, the target has no category list, or all
    // the categories were already in the wanted state.
    InterfacePtr<ICommand> ApplyScriptCategoryState(const IVoUnknown* workspace, const IObjectStyleInfo* style,
                                                    const std::vector<CategoryID>& categories,
                                                    bool enable) const override {
        if (!workspace || !style) return nullptr;
        const UIDRef styleRef = GetUIDRef(style);
        bool changed = false;
        // The change function captures local variables by reference and sets the flag that is read
        // right after this call. It therefore has to run inside NewStyleEditCommand and must not
        // be kept for later.
        const auto command = NewStyleEditCommand(GetUIDRef(workspace), styleRef, {}, [&](IVoUnknown& target) {
            const auto list = Query<IObjStylesAttrCategoriesList>(&target);
            if (!list) return;
            for (const CategoryID category : categories) {
                // Categories already in the wanted state are skipped, so they do not count as a
                // change. When enabling two categories of which the style has one, only the other
                // is added.
                if (list->HasCategory(category) == enable) continue;
                enable ? list->AddCategory(category) : list->RemoveCategory(category);
                changed = true;
            }
        });
        // Dropping the command when nothing changed spares the caller from processing an edit
        // without effect.
        return changed ? command : nullptr;
    }

    /// The handler knows the category of a class whatever list holds it.
    const AttributeBossList* HasCategoryAttribute(const UIDRef& style, ClassID attributeClass, VoIID,
                                                  const IObjectAttributeList* list,
                                                  const IObjStylesAttrHandler* handler) const override {
        // A null result covers both unusable arguments and a category that is not enabled, so
        // callers cannot tell the two apart.
        if (!style.database || !style.uid || !handler || !list) return nullptr;
        CategoryID category{};
        handler->GetAttrCategory(attributeClass, category);
        const auto enabled = Query<IObjStylesAttrCategoriesList>(style);
        if (!Verify(enabled != nullptr, "iCategoryList != nil")) return nullptr;
        // An attribute counts only while its category is enabled in the style. If the category is
        // off, the list is withheld even when it holds the attribute.
        if (std::ranges::count(enabled->GetCategories(), category) == 0) return nullptr;
        // The outcome of this check does not affect the result: the list is returned either way,
        // so callers still have to handle an absent attribute when they read it.
        Verify(list->ContainsAttribute(attributeClass),
               "kTrue == iObjectAttributeList->ContainsAttribute(attributeID)");
        // The pointer refers to data inside the given list, so it may be used only as long as that
        // list exists.
        return &list->GetAttributeBossList();
    }

private:
    /// The second text-wrap settings have no interface of their own here: the target takes their stored data when it
    /// carries them.
    static TargetChange CopyStored(const IVoUnknown* settings, VoIID iid) {
        // The pointer is captured without ownership, as in CopyInto, so the settings must outlive
        // the change.
        return [=](IVoUnknown& target) { CopyStoredInterface(settings, &target, iid); };
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStylesScriptUtils, kObjectStylesScriptUtilsImpl);
