#pragma once

#include "host/database/UIDList.h"
#include "host/styles/IStyleGroupManager.h"

/// The workspace of a document that is being brought up from an older format, and the directory of its object styles
/// (nil when it has none). The fix-ups write straight into the styles, outside commands and undo.
struct ConvertedWorkspace {
    InterfacePtr<IVoUnknown> workspace;
    InterfacePtr<IStyleGroupManager> styles;

    IDataBase* GetDataBase() const { return ::GetDataBase(workspace.get()); }
    /// Reports "iObjectStyleNameTable" when there is no directory.
    bool HasStyles() const;
    /// Every style of the tree in its order, the root style first; empty without a directory.
    UIDList AllStyles() const;
    UID FindStyle(const VoString& name) const;
};

/// Drops the description of a style or target; reports "cache" for one that has none.
void InvalidateStyleCache(const IVoUnknown* styleOrTarget);
void InvalidateStyleCache(const UIDRef& style);

/// A new attribute target, not stored.
InterfacePtr<IVoUnknown> NewAttributeTarget();

// The fix-ups of the attributes of every style, in the order of the conversion.
void RemoveUnsupportedAttrsOfAllStyles(const ConvertedWorkspace& converted);
void AddTransparencyAttrOfAllStyles(const ConvertedWorkspace& converted);
void SetBaselineGridColorOfAllStyles(const ConvertedWorkspace& converted);
void SetNamedGridOfAllStyles(const ConvertedWorkspace& converted);
void ClearGradientOverridesOfAllStyles(const ConvertedWorkspace& converted);
void AddTransparencyAttrsOfAllStyles(const ConvertedWorkspace& converted);
void SetRootStoryOptionsByLocale(const ConvertedWorkspace& converted);
void AddTransparencyDefaultsOfAllStyles(const ConvertedWorkspace& converted);
void AddFrameFittingAttrsOfAllStyles(const ConvertedWorkspace& converted);
void AddAutoFitAttrOfAllStyles(const ConvertedWorkspace& converted);
void ConvertTransparencyToEffectTargets(const ConvertedWorkspace& converted);
void EnableTransparencyCategories(const ConvertedWorkspace& converted);
void ReplaceTransparencySwatchOfAllStyles(const ConvertedWorkspace& converted);
void NormalizeStrokeWeightOfAllStyles(const ConvertedWorkspace& converted);
void SyncRootStoryOptions(const ConvertedWorkspace& converted);
void SplitCornerEffectsOfAllStyles(const ConvertedWorkspace& converted);
void AddArrowheadAttrsOfAllStyles(const ConvertedWorkspace& converted);
