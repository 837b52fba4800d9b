/*
 * Declares the implementation behind the facade interface for object styles, spread over two
 * source files: one for applying, editing and managing styles, one for loading them. Its methods
 * are const, and the one piece of state they share is the last target filled by an apply, which is
 * mutable for that reason. `ApplyObjectStyle` takes that target out, uses it and puts it back, and
 * the directory's change stamp helps decide whether it may serve again.
 */
#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"

class IStyleGroupManager;

class ObjectStylesFacade final : public CVoUnknown<Facade::IObjectStylesFacade> {
public:
    using CVoUnknown::CVoUnknown;

    // ObjectStylesFacade.cpp
    ErrorCode NewObjectStyle(IVoUnknown* target, IVoUnknown* workspace, const VoString& name, UID basedOn,
                             bool translatable, VirtualKey shortcut, int16_t modifiers, UID parentGroup,
                             int32_t position) const override;
    // Returns `kFailure` for a UID without a style record, before any item is touched.
    // `resetThroughRoot` makes the root style the fallback when the target is filled.
    ErrorCode ApplyObjectStyle(const UIDList& items, IVoUnknown* workspace, UID style,
                               const std::vector<CategoryID>& clearCategories, bool resetThroughRoot) const override;
    // `record` may be null, which sends the attributes without a new record. An offset above zero
    // shifts the command's creator ID.
    ErrorCode EditObjectStyle(IVoUnknown* target, const IObjectStyleInfo* record, IVoUnknown* workspace,
                              const VoString& styleName, int32_t creatorOffset, bool notify) const override;
    ErrorCode ReplaceObjectStyle(IVoUnknown* workspace, const std::vector<VoString>& oldNames,
                                 const VoString& replacingName) const override;
    ErrorCode BreakLinkWithObjectStyles(IVoUnknown* workspace, const std::vector<VoString>& names) const override;
    // An empty `replacementName` means no replacement. A style that is listed twice makes one
    // remap entry.
    ErrorCode DeleteObjectStyles(IVoUnknown* workspace, const std::vector<VoString>& names,
                                 const VoString& replacementName, bool preserveFormatting) const override;
    ErrorCode ExportObjectStyles(IVoUnknown* workspace, const FvFile& file,
                                 const std::vector<VoString>& names) const override;
    ErrorCode ImportObjectStyles(IVoUnknown* workspace, const FvFile& file) const override;
    ErrorCode SortObjectStyles(IVoUnknown* workspace) const override;
    ErrorCode MoveObjectStyle(const UIDList& stylesAndGroups, int32_t position, UID parentGroup,
                              const std::vector<StyleRemapEntry>& remap, int32_t moveOption) const override;
    // Names that are not found are passed over in silence, so success does not prove that every
    // named style was moved.
    ErrorCode MoveObjectStylesByName(IVoUnknown* workspace, const std::vector<VoString>& names, int32_t position,
                                     UID parentGroup, const std::vector<StyleRemapEntry>& remap,
                                     int32_t moveOption) const override;
    ErrorCode SetDefaultTextFrameStyle(IVoUnknown* workspace, UID style, bool applyAttributes,
                                       bool enabledCategoriesOnly) const override;
    ErrorCode SetDefaultFrameGridStyle(IVoUnknown* workspace, UID style, bool applyAttributes,
                                       bool enabledCategoriesOnly) const override;
    ErrorCode RenameObjectStyle(IVoUnknown* workspace, UID style, const VoString& newName, bool notify) const override;
    // `copies` is written from the command's list after a failure too, so check the result before
    // using it.
    ErrorCode DuplicateObjectStyles(IVoUnknown* workspace, const std::vector<VoString>& names,
                                    std::vector<VoString>& copies) const override;
    ErrorCode SetDefaultGraphicFrameStyle(IVoUnknown* workspace, UID style, bool applyAttributes,
                                          bool enabledCategoriesOnly) const override;
    VoString GetDefaultGraphicFrameStyleName(IVoUnknown* workspace) const override;
    VoString GetDefaultTextFrameStyleName(IVoUnknown* workspace) const override;
    VoString GetDefaultFrameGridStyleName(IVoUnknown* workspace) const override;
    ErrorCode CreateStyleGroup(IVoUnknown* workspace, const VoString& name, UID parentGroup,
                               int32_t position) const override;
    ErrorCode RenameStyleOrGroup(IVoUnknown* anyObject, UID styleOrGroup, const VoString& newName) const override;
    ErrorCode DuplicateStyleGroup(const UIDList& groups) const override;
    ErrorCode DeleteStyleGroup(const UIDList& groups, const std::vector<StyleRemapEntry>& remap) const override;
    ErrorCode MoveObjectStylesByUID(const UIDList& stylesAndGroups, UID parentGroup, int32_t position,
                                    const std::vector<StyleRemapEntry>& remap, int32_t moveOption) const override;
    ErrorCode SetAllUsedStyles(IVoUnknown* workspace, std::vector<VoString>& names) const override;
    ErrorCode ResaveObjectStyle(IVoUnknown* workspace, UID style, const UIDList& items, bool notify) const override;

    // ObjectStylesFacadeLoad.cpp
    ErrorCode LoadObjectStylesWithDialog(const std::string& path) const override;
    ErrorCode LoadObjectStylesFromPath(IVoUnknown* workspace, int16_t ignored, const std::string& path,
                                       const StyleLoadMaps& maps, int32_t globalStrategy) const override;
    // For a file of exported object styles the maps and the strategy play no part: it goes to
    // `ImportObjectStyles`.
    ErrorCode LoadObjectStylesFromFile(IVoUnknown* workspace, int16_t ignored, const FvFile& file,
                                       const StyleLoadMaps& maps, int32_t globalStrategy) const override;

private:
    /// A target filled from a style, and what it was filled from: it holds while the directory's stamp stays.
    struct FilledTarget {
        // Kept for comparison and not followed. UIDs belong to one database, so the same number
        // can name something else in another. `TakeFilledTarget` sets these fields by position, so
        // their order matters.
        IDataBase* database = nullptr;
        UID style;
        // The root style's UID when the apply resets through the root, else `kInvalidUID`.
        UID fallback;
        // The directory's change stamp, read before the filling. Zero means that there was none to
        // go by, and such a target is neither kept nor reused.
        uint64_t stamp = 0;
        // Holds a reference, so the target outlives the apply that filled it. Null means that
        // nothing is kept.
        InterfacePtr<IVoUnknown> target;
    };

    /// The target filled from the style, taken from the last apply when nothing of the styles changed since.
    FilledTarget TakeFilledTarget(const IStyleGroupManager* styles, const UIDRef& style, UID fallback) const;
    /// Keeps the target for the next apply, unless the directory cannot tell when it goes stale.
    void KeepFilledTarget(FilledTarget filled) const;

    // Applying a style to items one request at a time fills the same target each time: the last one is kept.
    mutable FilledTarget lastFilled_;
};
