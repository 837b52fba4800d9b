#include <array>
#include <string>

#include "host/commands/CmdUtils.h"
#include "host/conversion/IPhase2Conversion.h"
#include "host/notify/Signals.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IStyleNameTable.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/basic/objectstyles/conversion/StyleConversion.h"
#include "pageitems/basic/objectstyles/support/ObjectStyleNames.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace {

using Facade::IObjectStylesFacade;

/// The built-in styles, untranslated, in the order of their places in the root group: the root style first.
struct BuiltInNames {
    const VoString& root = kRootStyleName;
    const VoString& graphicFrame = kNormalGraphicsFrameStyleName;
    const VoString& textFrame = kNormalTextFrameStyleName;
    const VoString& grid = kNormalGridStyleName;

    std::array<const VoString*, 4> InOrder() const { return {&root, &graphicFrame, &textFrame, &grid}; }
};

const BuiltInNames& Names() {
    static const BuiltInNames names;
    return names;
}

UIDRef Ref(const ConvertedWorkspace& converted, UID uid) { return {converted.GetDataBase(), uid}; }

int32_t RootChildCount(const ConvertedWorkspace& converted) {
    const auto root = converted.styles->GetRootHierarchy();
    return root ? root->GetChildCount() : 0;
}

bool HasRootChildren(const ConvertedWorkspace& converted, int32_t atLeast) {
    return Verify(RootChildCount(converted) >= atLeast,
                  "iObjectStyleNameTable->GetRootHierarchy()->GetChildCount() >= " + std::to_string(atLeast));
}

/// The built-in name, translatable. The record keeps the flag of an equal text, so such a name is set apart first.
void GiveBuiltInName(const UIDRef& style, const VoString& name) {
    const auto record = Query<IObjectStyleInfo>(style);
    if (!record) return;
    if (record->GetName() == name && !record->GetName().IsTranslatable()) record->SetName(VoString(), false);
    record->SetName(name, true);
}

bool HasTranslatableName(const UIDRef& style) {
    const auto record = Query<IObjectStyleInfo>(style);
    return !record || record->GetName().IsTranslatable();
}

ErrorCode NewBuiltInStyle(const ConvertedWorkspace& converted, IVoUnknown* target, const VoString& name) {
    const ErrorCode result = Utils<IObjectStylesFacade>()->NewObjectStyle(target, converted.workspace, name,
                                                                          converted.styles->GetRootStyleUID(), true,
                                                                          kVirtualNullKey, 0, kInvalidUID, -1);
    Verify(result == kSuccess, "result == kSuccess");
    return result;
}

// Documents before style groups kept their styles in a flat list, whose first entry is the root style.

void MoveNameTableStyles(const ConvertedWorkspace& converted, IStyleNameTable& table) {
    const auto root = converted.styles->GetRootHierarchy();
    for (int32_t n = table.GetNumStyles() - 1; n >= 1; --n) {
        const UID style = table.GetNthStyle(n);
        const auto node = Query<IStyleGroupHierarchy>(Ref(converted, style));
        if (!node) {
            ASSERT_FUNC("UID " + std::to_string(style.Get()) + " does not support IStyleGroupHierarchy interface.");
            continue;
        }
        root->Add(node, 0);
        table.RemoveStyle(style);
    }
}

/// The old default, else the built-in style of that name, else the old root style.
UID DefaultAfterConversion(const ConvertedWorkspace& converted, UID oldDefault, const VoString& builtIn, UID oldRoot) {
    if (oldDefault) return oldDefault;
    const UID found = converted.FindStyle(builtIn);
    return found ? found : oldRoot;
}

void ConvertNameTableToStyleGroups(const ConvertedWorkspace& converted) {
    const auto table = Query<IStyleNameTable>(converted.workspace, IID_IOBJECTSTYLENAMETABLE);
    if (!Verify(table, "snt") || !Verify(converted.styles, "ssm")) return;
    // A list that holds nothing has nothing to convert, and its root style would only be made to replace the tree's.
    if (table->GetNumStyles() == 0) return;
    const UID oldRoot = table->GetRootStyleUID();
    const UID oldGraphic = table->GetDefaultStyleUID();
    const UID oldText = table->GetDefaultTextFrameStyleUID();
    const UID oldGrid = table->GetDefaultGridStyleUID();
    const UID previousRoot = converted.styles->GetRootStyleUID();

    MoveNameTableStyles(converted, *table);
    const BuiltInNames& names = Names();
    converted.styles->SetDefaultStyleUID(DefaultAfterConversion(converted, oldGraphic, names.graphicFrame, oldRoot));
    table->SetDefaultStyleUID(kInvalidUID);
    converted.styles->SetDefaultTextFrameStyleUID(DefaultAfterConversion(converted, oldText, names.textFrame, oldRoot));
    table->SetDefaultTextFrameStyleUID(kInvalidUID);
    converted.styles->SetDefaultGridStyleUID(DefaultAfterConversion(converted, oldGrid, names.grid, oldRoot));
    table->SetDefaultGridStyleUID(kInvalidUID);
    converted.styles->SetRootStyleUID(oldRoot);
    table->SetRootStyleUID(kInvalidUID);
    // The tree's root style may be the list's: then it is the one just installed.
    if (previousRoot != oldRoot)
        NewCommand(kDeleteUIDsCmdBoss, UIDList(converted.GetDataBase(), previousRoot)).Process();
}

using FillTarget = void (*)(const ConvertedWorkspace&, IVoUnknown* target);
using SetDefault = ErrorCode (IObjectStylesFacade::*)(IVoUnknown*, UID, bool, bool) const;

/// Makes the built-in style when it is missing, or when the root group shows no more than the root style, and makes it
/// the default.
void EnsureBuiltInDefault(const ConvertedWorkspace& converted, const VoString& name, bool onlyRootShown,
                          FillTarget fill, SetDefault makeDefault) {
    if (!onlyRootShown && converted.FindStyle(name)) return;
    const auto target = NewAttributeTarget();
    fill(converted, target);
    NewBuiltInStyle(converted, target, name);
    const ErrorCode result =
        ((*Utils<IObjectStylesFacade>()).*makeDefault)(converted.workspace, converted.FindStyle(name), false, false);
    Verify(result == kSuccess, "result == kSuccess");
}

void EnsureDefaultFrameStyles(const ConvertedWorkspace& converted) {
    if (!converted.HasStyles()) return;
    const auto root = converted.styles->GetRootHierarchy();
    UID first = root->GetChildUID(0);
    // This host's database needs to be told nothing of a dead UID: it answers nil and is never used again.
    if (!converted.GetDataBase()->IsValidUID(first)) first = converted.styles->GetRootStyleUID();
    converted.styles->SetDefaultStyleUID(first);

    const bool onlyRootShown = root->GetChildCount() == 1;
    EnsureBuiltInDefault(
        converted, Names().textFrame, onlyRootShown,
        [](const ConvertedWorkspace& ws, IVoUnknown* target) {
            Utils<IObjectStylesUtils>()->FillTargetWithTextFrameDefaults(ws.workspace, target);
        },
        &IObjectStylesFacade::SetDefaultTextFrameStyle);
    EnsureBuiltInDefault(
        converted, Names().graphicFrame, onlyRootShown,
        [](const ConvertedWorkspace& ws, IVoUnknown* target) {
            Utils<IObjectStylesUtils>()->FillTargetWithGraphicFrameDefaults(ws.workspace, target, false);
        },
        &IObjectStylesFacade::SetDefaultGraphicFrameStyle);
}

void FindDefaultTextFrameStyle(const ConvertedWorkspace& converted) {
    if (!converted.HasStyles()) return;
    HasRootChildren(converted, 3);
    // A name that finds nothing leaves the default as it was, rather than no default at all.
    if (const UID found = converted.FindStyle(Names().textFrame)) converted.styles->SetDefaultTextFrameStyleUID(found);
}

/// The root style and the defaults of graphic and text frames; false, reported, unless all three are set.
bool HaveBuiltInStyles(const ConvertedWorkspace& converted, UID& root, UID& graphic, UID& text) {
    root = converted.styles->GetRootStyleUID();
    graphic = converted.styles->GetDefaultStyleUID();
    text = converted.styles->GetDefaultTextFrameStyleUID();
    return Verify(root && graphic && text,
                  "rootStyle != kInvalidUID && defaultGfxStyle != kInvalidUID && defaultTextStyle != kInvalidUID");
}

/// The style of that built-in name, else of its translation; `kInvalidUID` for neither.
UID FindBuiltInStyle(const ConvertedWorkspace& converted, const VoString& name) {
    if (const UID found = converted.FindStyle(name)) return found;
    VoString translated = name;
    translated.Translate();
    return converted.FindStyle(translated);
}

/// A user style that is the default keeps its name where a built-in style has that name already: it would be the
/// second of the name, and its own name would be lost.
void GiveDefaultBuiltInName(const ConvertedWorkspace& converted, UID style, const VoString& name) {
    const UID named = FindBuiltInStyle(converted, name);
    if (!named || named == style) GiveBuiltInName(Ref(converted, style), name);
}

void RenameBuiltInStyles(const ConvertedWorkspace& converted) {
    if (!converted.HasStyles()) return;
    HasRootChildren(converted, 3);
    UID root, graphic, text;
    if (!HaveBuiltInStyles(converted, root, graphic, text)) return;
    GiveBuiltInName(Ref(converted, root), Names().root);
    GiveDefaultBuiltInName(converted, graphic, Names().graphicFrame);
    GiveDefaultBuiltInName(converted, text, Names().textFrame);
}

enum class DefaultsMode { kStore, kAddMissing };

void PutDefaults(const ConvertedWorkspace& converted, DefaultsMode mode, IVoUnknown* target, UID style) {
    const Utils<IObjectStylesUtils> utils;
    if (mode == DefaultsMode::kStore) {
        utils->StoreTargetInStyle(Ref(converted, style), target, IObjectStylesUtils::CopyMode::kSourceEnabled);
    } else {
        utils->AddMissingStyleAttrs(target, converted.workspace, style);
    }
}

void StoreFrameDefaultsInBuiltInStyles(const ConvertedWorkspace& converted, DefaultsMode mode) {
    if (!converted.HasStyles()) return;
    HasRootChildren(converted, 3);
    UID root, graphic, text;
    if (!HaveBuiltInStyles(converted, root, graphic, text)) return;
    const Utils<IObjectStylesUtils> utils;
    const auto frame = NewAttributeTarget();
    const auto rootDefaults = NewAttributeTarget();
    utils->FillTargetWithGraphicFrameDefaults(converted.workspace, frame, false);
    utils->FillTargetWithGraphicFrameDefaults(converted.workspace, rootDefaults, true);
    PutDefaults(converted, mode, rootDefaults, root);
    PutDefaults(converted, mode, frame, graphic);
    utils->FillTargetWithTextFrameDefaults(converted.workspace, frame);
    PutDefaults(converted, mode, frame, text);
}

void EnsureNormalGridStyle(const ConvertedWorkspace& converted) {
    if (!converted.HasStyles() || converted.FindStyle(Names().grid)) return;
    const auto target = NewAttributeTarget();
    Utils<IObjectStylesUtils>()->FillTargetWithFrameGridDefaults(converted.workspace, target);
    if (NewBuiltInStyle(converted, target, Names().grid) != kSuccess) return;
    const ErrorCode result = Utils<IObjectStylesFacade>()->SetDefaultFrameGridStyle(
        converted.workspace, converted.FindStyle(Names().grid), false, false);
    Verify(result == kSuccess, "result == kSuccess");
}

void RepairBuiltInStyleNames(const ConvertedWorkspace& converted) {
    if (!converted.HasStyles()) return;
    HasRootChildren(converted, 4);
    const BuiltInNames& names = Names();
    const UIDRef root = Ref(converted, converted.styles->GetRootStyleUID());
    if (!HasTranslatableName(root)) GiveBuiltInName(root, names.root);

    const auto rootGroup = converted.styles->GetRootHierarchy();
    const std::pair<const VoString*, int32_t> framesByPlace[]{{&names.graphicFrame, 1}, {&names.textFrame, 2}};
    for (const auto& [name, place] : framesByPlace) {
        if (const UID found = FindBuiltInStyle(converted, *name)) {
            if (!HasTranslatableName(Ref(converted, found))) GiveBuiltInName(Ref(converted, found), *name);
        } else {
            GiveBuiltInName(Ref(converted, rootGroup->GetChildUID(place)), *name);
        }
    }
    const UID grid = FindBuiltInStyle(converted, names.grid);
    if (grid && !HasTranslatableName(Ref(converted, grid))) GiveBuiltInName(Ref(converted, grid), names.grid);
}

void RebaseParentlessStyles(const ConvertedWorkspace& converted) {
    if (!converted.HasStyles()) return;
    const UIDList styles = converted.AllStyles();
    const UID root = converted.styles->GetRootStyleUID();
    for (int32_t n = 1; n < styles.Length(); ++n) {
        const auto record = Query<IObjectStyleInfo>(styles.GetRef(n));
        if (record && !record->GetBasedOn()) record->SetBasedOn(root);
    }
}

/// Moves the style to that place of the root group, unless it is there.
void MoveToPlace(const ConvertedWorkspace& converted, UID style, int32_t place, std::string_view missingNode) {
    const auto rootGroup = converted.styles->GetRootHierarchy();
    if (rootGroup->GetChildUID(place) == style) return;
    const auto node = Query<IStyleGroupHierarchy>(Ref(converted, style));
    if (Verify(node, missingNode)) rootGroup->Move(node, place);
}

void MoveNormalGridToPositionThree(const ConvertedWorkspace& converted) {
    if (!converted.HasStyles() || RootChildCount(converted) <= 3) return;
    if (const UID grid = converted.FindStyle(Names().grid)) MoveToPlace(converted, grid, 3, "defaultGridHier");
}

void RenameBuiltInStylesByPosition(const ConvertedWorkspace& converted) {
    if (!converted.HasStyles()) return;
    HasRootChildren(converted, 4);
    const auto rootGroup = converted.styles->GetRootHierarchy();
    const auto names = Names().InOrder();
    for (int32_t place = 0; place < std::ssize(names); ++place) {
        const UIDRef style = Ref(converted, rootGroup->GetChildUID(place));
        if (HasTranslatableName(style)) continue;
        // A user style in a built-in place, where older documents put theirs first, keeps its name beside the
        // built-in style that has it.
        const UID named = place == 0 ? kInvalidUID : FindBuiltInStyle(converted, *names[place]);
        if (!named || named == style.uid) GiveBuiltInName(style, *names[place]);
    }
}

void OrderBuiltInStyles(const ConvertedWorkspace& converted) {
    if (!converted.HasStyles()) return;
    const int32_t count = RootChildCount(converted);
    Verify(count >= 4, "numStyles >= 4");
    IStyleGroupManager& styles = *converted.styles;
    const UID graphic = styles.GetDefaultStyleUID();
    const UID text = styles.GetDefaultTextFrameStyleUID();
    const UID grid = styles.GetDefaultGridStyleUID();

    const BuiltInNames& names = Names();
    const std::tuple<const VoString*, int32_t, std::string_view> places[]{
        {&names.graphicFrame, 1, "defaultGraphicStyleHier"},
        {&names.textFrame, 2, "defaultTextStyleHier"},
        {&names.grid, 3, "defaultGridStyleHier"},
    };
    for (const auto& [name, place, missingNode] : places) {
        const UID style = converted.FindStyle(*name);
        if (count > 3 && style) MoveToPlace(converted, style, place, missingNode);
    }
    if (styles.GetDefaultStyleUID() != graphic) styles.SetDefaultStyleUID(graphic);
    if (styles.GetDefaultTextFrameStyleUID() != text) styles.SetDefaultTextFrameStyleUID(text);
    if (styles.GetDefaultGridStyleUID() != grid) styles.SetDefaultGridStyleUID(grid);
}

void UpdateDefaultStylesParaStyle(const ConvertedWorkspace& converted) {
    Utils<IObjectStylesUtils>()->UpdateDefaultStylesParaStyle(converted.workspace);
}

/// A row of the ladder runs for sources below its format, or with `orEqual` also for that format.
struct Guard {
    FormatVersion format;
    bool orEqual = false;

    bool Holds(FormatVersion source) const { return source < format || (orEqual && source == format); }
};

struct Row {
    Guard guard;
    void (*fixUp)(const ConvertedWorkspace&);
};

// The order is binding, not that of the formats.
const Row kLadder[] = {
    {{{7, 4}}, ConvertNameTableToStyleGroups},
    {{{6, 8}, true}, EnsureDefaultFrameStyles},
    {{{6, 9}}, FindDefaultTextFrameStyle},
    {{{6, 13}}, RenameBuiltInStyles},
    {{{6, 12}}, [](const ConvertedWorkspace& ws) { StoreFrameDefaultsInBuiltInStyles(ws, DefaultsMode::kStore); }},
    {{{6, 15}}, RemoveUnsupportedAttrsOfAllStyles},
    {{{6, 17}}, AddTransparencyAttrOfAllStyles},
    {{{6, 18}}, [](const ConvertedWorkspace& ws) { StoreFrameDefaultsInBuiltInStyles(ws, DefaultsMode::kAddMissing); }},
    {{{6, 19}}, SetBaselineGridColorOfAllStyles},
    {{{6, 20}}, SetNamedGridOfAllStyles},
    {{{6, 21}}, ClearGradientOverridesOfAllStyles},
    {{{6, 23}}, EnsureNormalGridStyle},
    {{{6, 24}}, AddTransparencyAttrsOfAllStyles},
    {{{6, 25}}, SetRootStoryOptionsByLocale},
    {{{6, 27}}, RepairBuiltInStyleNames},
    {{{6, 29}}, RebaseParentlessStyles},
    {{{6, 31}}, MoveNormalGridToPositionThree},
    {{{6, 32}}, RenameBuiltInStylesByPosition},
    {{{6, 33}}, OrderBuiltInStyles},
    {{{6, 34}}, UpdateDefaultStylesParaStyle},
    {{{7, 2}}, AddTransparencyDefaultsOfAllStyles},
    {{{7, 3}}, AddFrameFittingAttrsOfAllStyles},
    {{{9, 3}}, AddAutoFitAttrOfAllStyles},
    {{{7, 5}},
     [](const ConvertedWorkspace& ws) {
         ConvertTransparencyToEffectTargets(ws);
         EnableTransparencyCategories(ws);
     }},
    {{{7, 7}}, ReplaceTransparencySwatchOfAllStyles},
    {{{7, 11}}, NormalizeStrokeWeightOfAllStyles},
    {{{7, 12}}, SyncRootStoryOptions},
    {{{9, 6}}, SplitCornerEffectsOfAllStyles},
    {{{16, 2}}, AddArrowheadAttrsOfAllStyles},
};

ConvertedWorkspace WorkspaceOf(const IPhase2Conversion& conversion) {
    const Utils<IObjectStylesUtils> utils;
    InterfacePtr<IVoUnknown> workspace =
        utils ? utils->QueryWorkspaceOfDataBase(conversion.GetDocument().database) : nullptr;
    auto styles = QueryObjectStyles(workspace);
    return {std::move(workspace), std::move(styles)};
}

/// Brings the object styles of a document of an older format to the shape that the current code expects: the tree of
/// groups, the built-in styles and defaults, and the attributes of every style.
class ObjectStylePhase2Conversion final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr* signal) override {
        Verify(signal->GetResponderResult(kSwatchListPhase2ConversionBoss) == kSuccess,
               "ObjectStylePhase2Conversion::Respond, phase 2 conversion for swatch list failed.");
        signal->GetResponderResult(kStylesPhase2ConversionBoss);
        const auto conversion = Query<IPhase2Conversion>(signal);
        if (!Verify(conversion, "Cannot get IID_IPHASE2CONVERSION.")) return;
        const FormatVersion source = conversion->GetStoredFormat(kPageItemsPluginID).value_or(FormatVersion{});
        Verify(conversion->GetTargetFormat(kPageItemsPluginID).has_value(),
               "ObjectStylePhase2Conversion::Respond() - Cannot get target format number.");

        const ConvertedWorkspace converted = WorkspaceOf(*conversion);
        // Without the facade no built-in style can be made, and the ladder would be left half done.
        if (!converted.workspace || !Utils<IObjectStylesFacade>()) return;
        for (const Row& row : kLadder) {
            if (row.guard.Holds(source)) row.fixUp(converted);
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStylePhase2Conversion, kObjectStylePhase2ConversionImpl);
