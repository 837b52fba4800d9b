#include <cmath>

#include "host/attributes/FixingGraphicAttributes.h"
#include "host/attributes/IGraphicAttrValueUtils.h"
#include "host/attributes/ISwatchList.h"
#include "host/attributes/IXPUtils.h"
#include "host/commands/CommandData.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "host/session/WLocaleSetting.h"
#include "host/styles/IStyleNameTable.h"
#include "host/styles/StyleIDs.h"
#include "host/text/IStoryOptions.h"
#include "host/text/IStyleStoryOptions.h"
#include "host/text/ITextFrameOptionsData.h"
#include "host/text/TextFrameOptionData.h"
#include "pageitems/basic/objectstyles/conversion/StyleConversion.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace {

constexpr VoReal kNoWeight = 1e-8;

InterfacePtr<IObjectAttributeList> QueryList(const UIDRef& style, VoIID family) {
    return Query<IObjectAttributeList>(style, family);
}

/// Each style that has the family's list, with the list.
template <class Visit>
void ForEachList(const ConvertedWorkspace& converted, VoIID family, Visit visit) {
    const UIDList styles = converted.AllStyles();
    for (const UIDRef style : styles) {
        if (const auto list = QueryList(style, family)) visit(style, *list);
    }
}

/// Applies the attributes in order, each that was made, and drops the style's description.
void ApplyAndInvalidate(const UIDRef& style, IObjectAttributeList& list, const std::vector<Attribute>& attributes) {
    for (const Attribute& attribute : attributes) {
        if (attribute) list.ApplyAttribute(attribute);
    }
    InvalidateStyleCache(style);
}

void AddTransparencySettingsMissingBefore(const ConvertedWorkspace& converted, FormatVersion format) {
    const Utils<IXPUtils> xpUtils;
    if (!xpUtils) return;
    const std::vector<Attribute> settings = xpUtils->CreateSettingsMissingBefore(format, 0);
    ForEachList(converted, IID_IXPOBJECTATTRIBUTELIST,
                [&](const UIDRef& style, IObjectAttributeList& list) { ApplyAndInvalidate(style, list, settings); });
}

UIDRef RootStyleOf(const ConvertedWorkspace& converted) {
    return {converted.GetDataBase(), converted.styles ? converted.styles->GetRootStyleUID() : kInvalidUID};
}

// Transparency settings as the host reads them.
constexpr int32_t kRecordOfUID = 0;
constexpr int32_t kRecordOfLastEnumeration = 13;

/// The setting's value with what an older document left open filled in; none when nothing is to change.
std::optional<XPValue> FilledInSetting(const IXPUtils& xpUtils, const IVoUnknown* attribute, int32_t key,
                                       IDataBase* database) {
    std::optional<XPValue> record = xpUtils.ReadValue(attribute, key);
    if (!record) return std::nullopt;
    const auto* number = std::get_if<int32_t>(&record->value);
    if (!number) return std::nullopt;
    if (record->kind == kRecordOfLastEnumeration && *number == 0) {
        record->value = int32_t{1};
        return record;
    }
    if (record->kind == kRecordOfUID && *number == 0 && key != kXPKeyWithoutDefaultSwatch) {
        record->value = static_cast<int32_t>(xpUtils.GetDefaultSwatchOfKey(key, database).Get());
        return record;
    }
    return std::nullopt;
}

/// The style takes the root's settings that it lacks; of those that it has otherwise, the ones left open are filled.
void SplitStyleTransparency(const IXPUtils& xpUtils, const IObjectAttributeList& rootList, IObjectAttributeList& list,
                            IDataBase* database) {
    AttributeBossList lacked =
        AttributeBossUtilities::FindUniqueAttributes(rootList.GetAttributeBossList(), list.GetAttributeBossList());
    AttributeBossList held = lacked;
    for (int32_t n = lacked.CountBosses() - 1; n >= 0; --n) {
        const ClassID attributeClass = lacked.GetClassN(n);
        if (list.ContainsAttribute(attributeClass)) {
            lacked.ClearOverride(attributeClass);
        } else {
            held.ClearOverride(attributeClass);
        }
    }
    list.ApplyAttributes(lacked);

    AttributeBossList filledIn;
    for (int32_t n = held.CountBosses() - 1; n >= 0; --n) {
        const ClassID attributeClass = held.GetClassN(n);
        const int32_t key = xpUtils.GetKeyOfClass(attributeClass);
        const auto own = list.QueryByClassID(attributeClass, IID_IGRAPHICATTRIBUTEINFO);
        const auto record = FilledInSetting(xpUtils, own, key, database);
        if (!record) continue;
        filledIn.ApplyAttribute(xpUtils.CreateAttribute(key, *record));
        list.ClearOverride(attributeClass);
    }
    list.ApplyAttributes(filledIn);
}

/// The swatch that an older document's settings named where they meant none.
UID SwatchMeaningNone(const ConvertedWorkspace& converted) {
    const auto swatches = Query<ISwatchList>(converted.workspace);
    return swatches ? swatches->GetNoneSwatchUID() : kInvalidUID;
}

/// The value of the list's attribute of that class; none when the list lacks it or it holds another kind.
template <class Data>
auto ValueOf(const IObjectAttributeList& list, ClassID attributeClass) {
    using Value = std::decay_t<decltype(std::declval<Data>().Get())>;
    const auto data = Query<Data>(list.QueryByClassID(attributeClass, IID_IGRAPHICATTRIBUTEINFO));
    return data ? std::optional<Value>(data->Get()) : std::nullopt;
}

constexpr Corner kCornersAfterTheFirst[]{Corner::kTopRight, Corner::kBottomLeft, Corner::kBottomRight};

}  // namespace

void RemoveUnsupportedAttrsOfAllStyles(const ConvertedWorkspace& converted) {
    const Utils<IObjectStylesUtils> utils;
    const UIDList styles = converted.AllStyles();
    for (const UIDRef style : styles) utils->RemoveUnsupportedAttrs(style);
}

void AddTransparencyAttrOfAllStyles(const ConvertedWorkspace& converted) {
    AddTransparencySettingsMissingBefore(converted, {6, 17});
}

void SetBaselineGridColorOfAllStyles(const ConvertedWorkspace& converted) {
    const auto grid = Query<IBaselineFrameGridData>(converted.workspace);
    if (!grid) return;
    const UID color = grid->GetBaselineFrameGrid().color;
    const UIDList styles = converted.AllStyles();
    for (const UIDRef style : styles) {
        const auto options = Query<ITextFrameOptionsData>(style);
        if (!options) continue;
        options->UpdateBaselineFrameGridColor(color);
        InvalidateStyleCache(style);
    }
}

void SetNamedGridOfAllStyles(const ConvertedWorkspace& converted) {
    // A workspace without named grids has no default to give, and the styles keep theirs.
    const auto grids = Query<IStyleNameTable>(converted.workspace, IID_INAMEDGRIDNAMETABLE);
    if (!grids) return;
    const UIDRef grid{converted.GetDataBase(), grids->GetDefaultStyleUID()};
    const UIDList styles = converted.AllStyles();
    for (const UIDRef style : styles) {
        const auto reference = Query<IUIDData>(style, IID_INAMEDGRIDREF);
        if (!reference) continue;
        reference->Set(grid);
        InvalidateStyleCache(style);
    }
}

void ClearGradientOverridesOfAllStyles(const ConvertedWorkspace& converted) {
    // The stroke's gradient angle stays.
    constexpr ClassID kCleared[]{
        kGradientFillStartAttrBoss,         kGradientFillLengthAttrBoss,         kGradientStrokeLengthAttrBoss,
        kGradientStrokeStartAttrBoss,       kGradientFillHiliteLengthAttrBoss,   kGradientFillHiliteAngleAttrBoss,
        kGradientStrokeHiliteAngleAttrBoss, kGradientStrokeHiliteLengthAttrBoss, kGradientFillRadiusAttrBoss,
        kGradientStrokeRadiusAttrBoss,
    };
    ForEachList(converted, IID_IGFXOBJECTATTRIBUTELIST, [&](const UIDRef& style, IObjectAttributeList& list) {
        for (const ClassID attributeClass : kCleared) list.ClearOverride(attributeClass);
        InvalidateStyleCache(style);
    });
}

void AddTransparencyAttrsOfAllStyles(const ConvertedWorkspace& converted) {
    AddTransparencySettingsMissingBefore(converted, {6, 24});
}

void SetRootStoryOptionsByLocale(const ConvertedWorkspace& converted) {
    const UIDRef root = RootStyleOf(converted);
    const auto options = Query<IStyleStoryOptions>(root);
    if (!options) return;
    // The locale's first byte is its feature set, as the graphic handler reads it: its product byte is 1 in every
    // locale of the layout application, and would switch right-to-left text on everywhere.
    const bool firstByteIsOne = WLocaleSetting::GetLocale().features == FeatureSet::kFrameGrid;
    options->SetFirstSwitch(firstByteIsOne ? IStyleStoryOptions::kOn : IStyleStoryOptions::kOff);
    options->SetSecondSwitch(IStyleStoryOptions::kOff);
    InvalidateStyleCache(root);
}

void AddTransparencyDefaultsOfAllStyles(const ConvertedWorkspace& converted) {
    const Utils<IXPUtils> xpUtils;
    if (!xpUtils) return;
    constexpr int32_t kKeys[]{0x2775, 0x2776};
    constexpr int32_t kRecordOfFlag = 1;
    std::vector<Attribute> settings;
    for (const int32_t key : kKeys) settings.push_back(xpUtils->CreateAttribute(key, {kRecordOfFlag, int32_t{0}}));
    ForEachList(converted, IID_IXPOBJECTATTRIBUTELIST,
                [&](const UIDRef& style, IObjectAttributeList& list) { ApplyAndInvalidate(style, list, settings); });
}

void AddFrameFittingAttrsOfAllStyles(const ConvertedWorkspace& converted) {
    // By number, as older documents stored them: 0x6E7D, then 0x6E7C.
    const std::vector<Attribute> fitting{
        MakeAttribute(kFrameFittingCropLeftAttrBoss, 0.0),     MakeAttribute(kFrameFittingCropTopAttrBoss, 0.0),
        MakeAttribute(kFrameFittingCropRightAttrBoss, 0.0),    MakeAttribute(kFrameFittingCropBottomAttrBoss, 0.0),
        MakeAttribute(kFrameFittingReferencePointAttrBoss, 0), MakeAttribute(kFrameFittingTypeAttrBoss, 0),
    };
    ForEachList(converted, IID_IFRAMEFITTINGOBJECTATTRIBUTELIST,
                [&](const UIDRef& style, IObjectAttributeList& list) { ApplyAndInvalidate(style, list, fitting); });
}

void AddAutoFitAttrOfAllStyles(const ConvertedWorkspace& converted) {
    const std::vector<Attribute> autoFit{MakeAttribute(kFrameFittingAutoFitAttrBoss, false)};
    ForEachList(converted, IID_IFRAMEFITTINGOBJECTATTRIBUTELIST,
                [&](const UIDRef& style, IObjectAttributeList& list) { ApplyAndInvalidate(style, list, autoFit); });
}

void ConvertTransparencyToEffectTargets(const ConvertedWorkspace& converted) {
    if (!converted.HasStyles()) return;
    const auto root = converted.styles->GetRootHierarchy();
    Verify(root->GetChildCount() >= 3, "iObjectStyleNameTable->GetRootHierarchy()->GetChildCount() >= 3");
    const UIDRef rootStyle = RootStyleOf(converted);
    if (!Verify(rootStyle.uid, "rootStyleUID != kInvalidUID")) return;
    const Utils<IObjectStylesUtils> utils;
    const Utils<IXPUtils> xpUtils;
    const auto handler = utils->QueryHandlerByClass(kXPObjStylesAttrsHandlerBoss);
    const auto rootList = QueryList(rootStyle, IID_IXPOBJECTATTRIBUTELIST);
    if (!handler || !xpUtils || !rootList) return;

    const auto defaults = NewAttributeTarget();
    handler->SetGraphicFrameDefaults(defaults, converted.workspace, true);
    InvalidateStyleCache(defaults);
    rootList->ClearAllOverrides();
    utils->AddMissingStyleAttrs(defaults, converted.workspace, rootStyle.uid);

    const UIDList styles = converted.AllStyles();
    for (const UIDRef style : styles) {
        const auto list = style.uid == rootStyle.uid ? nullptr : QueryList(style, IID_IXPOBJECTATTRIBUTELIST);
        if (!list) continue;
        SplitStyleTransparency(*xpUtils, *rootList, *list, style.database);
        InvalidateStyleCache(style);
    }
}

void EnableTransparencyCategories(const ConvertedWorkspace& converted) {
    const Utils<IObjectStylesUtils> utils;
    const auto handler = utils->QueryHandlerByClass(kXPObjStylesAttrsHandlerBoss);
    if (!handler) return;
    const std::vector<CategoryID> accepted = handler->GetAcceptedAttrCategories();
    const auto rootOnly = [](CategoryID category) {
        return category == kObjStylesXPPageItemObtcCategory || category == kObjStylesXPPageItemObdsCategory ||
               category == kObjStylesXPPageItemObvgCategory;
    };
    const UID rootStyle = RootStyleOf(converted).uid;
    const UIDList styles = converted.AllStyles();
    for (const UIDRef style : styles) {
        if (!Verify(style.uid, "style != kInvalidUID")) continue;
        const auto target = NewAttributeTarget();
        utils->FillTargetFromStyle(style, target, kInvalidUID);
        const auto categories = QueryEnabledCategories(target);
        if (!categories) continue;
        for (const CategoryID category : accepted) {
            if (categories->HasCategory(category) || (rootOnly(category) && style.uid != rootStyle)) continue;
            categories->AddCategory(category);
        }
        utils->StoreTargetInStyle(style, target, IObjectStylesUtils::CopyMode::kSourceEnabled);
    }
}

void ReplaceTransparencySwatchOfAllStyles(const ConvertedWorkspace& converted) {
    const Utils<IXPUtils> xpUtils;
    if (!xpUtils) return;
    const UID meantNone = SwatchMeaningNone(converted);
    ForEachList(converted, IID_IXPOBJECTATTRIBUTELIST, [&](const UIDRef& style, IObjectAttributeList& list) {
        for (int32_t n = list.CountBosses() - 1; n >= 0; --n) {
            const ClassID attributeClass = list.GetClassN(n);
            const int32_t key = xpUtils->GetKeyOfClass(attributeClass);
            auto record = xpUtils->ReadValue(list.QueryBossN(n, IID_IGRAPHICATTRIBUTEINFO), key);
            if (!Verify(record, "errorCode == kSuccess")) continue;
            const auto* number = std::get_if<int32_t>(&record->value);
            if (record->kind != kRecordOfUID || !number || UID(static_cast<uint32_t>(*number)) != meantNone) continue;
            const UID replacement =
                key == kXPKeyWithoutDefaultSwatch ? kInvalidUID : xpUtils->GetDefaultSwatchOfKey(key, style.database);
            record->value = static_cast<int32_t>(replacement.Get());
            list.ClearOverride(attributeClass);
            if (const Attribute replaced = xpUtils->CreateAttribute(key, *record)) list.ApplyAttribute(replaced);
            InvalidateStyleCache(style);
        }
    });
}

void NormalizeStrokeWeightOfAllStyles(const ConvertedWorkspace& converted) {
    const Utils<IGraphicAttrValueUtils> values;
    const UID meantNone = SwatchMeaningNone(converted);
    ForEachList(converted, IID_IGFXOBJECTATTRIBUTELIST, [&](const UIDRef& style, IObjectAttributeList& list) {
        const UID stroke = ValueOf<IAttrUIDData>(list, kStrokeSwatchAttrBoss).value_or(kInvalidUID);
        const VoReal weight = ValueOf<IAttrRealData>(list, kStrokeWeightAttrBoss).value_or(-1.0);
        const int32_t alignment = ValueOf<IAttrIntData>(list, kStrokeAlignmentAttrBoss).value_or(-1);
        const bool noWeight = std::abs(weight) < kNoWeight;
        std::vector<Attribute> changes;
        if (stroke == meantNone && !noWeight) {
            changes.push_back(values->CreateStrokeWeightAttr(0.0));
        } else if (noWeight && stroke != meantNone) {
            changes.push_back(values->CreateStrokeSwatchAttr(meantNone));
        }
        if (!changes.empty() && alignment != 0) changes.push_back(values->CreateStrokeAlignmentAttr(0));
        ApplyAndInvalidate(style, list, changes);
    });
}

void SyncRootStoryOptions(const ConvertedWorkspace& converted) {
    const UIDRef root = RootStyleOf(converted);
    const auto rootOptions = Query<IStyleStoryOptions>(root);
    const auto workspaceOptions = Query<IStoryOptions>(converted.workspace);
    if (!rootOptions || !workspaceOptions) return;
    const bool workspaceOn = workspaceOptions->IsRightToLeft();
    const bool rootOn = rootOptions->GetFirstSwitch() == IStyleStoryOptions::kOn;
    if (workspaceOn != rootOn) {
        rootOptions->SetFirstSwitch(workspaceOn ? IStyleStoryOptions::kOn : IStyleStoryOptions::kOff);
    }
    InvalidateStyleCache(root);
}

void SplitCornerEffectsOfAllStyles(const ConvertedWorkspace& converted) {
    Verify(!tl_FixingGraphicAttributes.Get(), "!tl_FixingGraphicAttributes.Get()");
    tl_FixingGraphicAttributes.Set(true);
    const Utils<IGraphicAttrValueUtils> values;
    ForEachList(converted, IID_IGFXOBJECTATTRIBUTELIST, [&](const UIDRef& style, IObjectAttributeList& list) {
        AttributeBossList corners;
        const auto collect = [&](Attribute corner) {
            if (Verify(corner, "Not able to create the corner effect")) corners.ApplyAttribute(corner);
        };
        if (const auto option = ValueOf<IAttrClassIDData>(list, kCornerOption1AttrBoss)) {
            for (const Corner corner : kCornersAfterTheFirst) collect(values->CreateCornerOptionAttr(*option, corner));
        }
        if (const auto radius = ValueOf<IAttrRealData>(list, kCornerRadius1AttrBoss)) {
            for (const Corner corner : kCornersAfterTheFirst) collect(values->CreateCornerRadiusAttr(*radius, corner));
        }
        if (corners.IsEmpty()) return;
        list.ApplyAttributes(corners);
        InvalidateStyleCache(style);
    });
    Verify(tl_FixingGraphicAttributes.Get(), "tl_FixingGraphicAttributes.Get()");
    tl_FixingGraphicAttributes.Set(false);
}

void AddArrowheadAttrsOfAllStyles(const ConvertedWorkspace& converted) {
    const Utils<IGraphicAttrValueUtils> values;
    ForEachList(converted, IID_IGFXOBJECTATTRIBUTELIST, [&](const UIDRef& style, IObjectAttributeList& list) {
        const std::pair<Attribute, std::string_view> arrowheads[]{
            {values->CreateArrowheadAlignmentAttr(0), "Not able to create the arrow head alignment attribute"},
            {values->CreateStartArrowheadScaleAttr(100.0), "Not able to create the arrow head start scale attribute"},
            {values->CreateEndArrowheadScaleAttr(100.0), "Not able to create the arrow head end scale attribute"},
        };
        for (const auto& [attribute, missing] : arrowheads) {
            if (Verify(attribute, missing)) list.ApplyAttribute(attribute);
        }
        InvalidateStyleCache(style);
    });
}
