#pragma once

#include <string>
#include <vector>

#include "host/database/UIDList.h"
#include "host/plugins/FvFile.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/ISelectivelyLoadStyleCmdData.h"
#include "host/styles/StyleCmdData.h"
#include "host/values/ErrorCode.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

class IObjectStyleInfo;

namespace Facade {

/// Undoable work with object styles, each operation one command or one sequence. A workspace is that of a document or
/// of the session; it is the item list of the commands, and its database holds the styles. A style name is its full
/// path. An item names its applied style in its `IID_IOBJECTSTYLEUIDDATA`; one without it cannot take a style.
class IObjectStylesFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLESFACADE;

    /// A style from the attribute target, under `parentGroup` (the root group for `kInvalidUID`) at `position` (-1
    /// appends); one step, "New Object Style".
    virtual ErrorCode NewObjectStyle(IVoUnknown* target, IVoUnknown* workspace, const VoString& name, UID basedOn,
                                     bool translatable, VirtualKey shortcut, int16_t modifiers, UID parentGroup,
                                     int32_t position) const = 0;
    /// Gives the items the style's attributes and records the style on them; one step, "Apply Object Style". The items
    /// lose their overrides in `clearCategories`. With `resetThroughRoot` the root style fills what the style leaves
    /// open, so that the items lose those values too. 1, changing nothing, when `style` is no style.
    virtual ErrorCode ApplyObjectStyle(const UIDList& items, IVoUnknown* workspace, UID style,
                                       const std::vector<CategoryID>& clearCategories, bool resetThroughRoot) const = 0;
    /// Gives the named style the record and the target's categories and attributes; `creatorOffset` above 0 is added
    /// to the command's creator; `notify` false silences the record's broadcast.
    virtual ErrorCode EditObjectStyle(IVoUnknown* target, const IObjectStyleInfo* record, IVoUnknown* workspace,
                                      const VoString& styleName, int32_t creatorOffset, bool notify) const = 0;
    /// The named styles take the definition of `replacingName`.
    virtual ErrorCode ReplaceObjectStyle(IVoUnknown* workspace, const std::vector<VoString>& oldNames,
                                         const VoString& replacingName) const = 0;
    /// The items that use the styles are linked to the root style and keep their attributes.
    virtual ErrorCode BreakLinkWithObjectStyles(IVoUnknown* workspace, const std::vector<VoString>& names) const = 0;
    /// Deletes the styles; their items take `replacementName`, or the default replacement for none.
    virtual ErrorCode DeleteObjectStyles(IVoUnknown* workspace, const std::vector<VoString>& names,
                                         const VoString& replacementName, bool preserveFormatting) const = 0;
    /// Lets the user choose styles of the document at `path` and loads them into the active workspace. 1 when the
    /// path gives no document or there is no active workspace, 2 when the user cancels.
    virtual ErrorCode LoadObjectStylesWithDialog(const std::string& path) const = 0;
    /// `ignored` plays no part. A global strategy of 3 follows the maps.
    virtual ErrorCode LoadObjectStylesFromPath(IVoUnknown* workspace, int16_t ignored, const std::string& path,
                                               const StyleLoadMaps& maps, int32_t globalStrategy = 3) const = 0;
    /// A file of exported styles is imported; any other file is loaded as a document.
    virtual ErrorCode LoadObjectStylesFromFile(IVoUnknown* workspace, int16_t ignored, const FvFile& file,
                                               const StyleLoadMaps& maps, int32_t globalStrategy = 3) const = 0;
    virtual ErrorCode ExportObjectStyles(IVoUnknown* workspace, const FvFile& file,
                                         const std::vector<VoString>& names) const = 0;
    virtual ErrorCode ImportObjectStyles(IVoUnknown* workspace, const FvFile& file) const = 0;
    virtual ErrorCode SortObjectStyles(IVoUnknown* workspace) const = 0;
    /// Moves styles and groups under `parentGroup` at `position`.
    virtual ErrorCode MoveObjectStyle(const UIDList& stylesAndGroups, int32_t position, UID parentGroup,
                                      const std::vector<StyleRemapEntry>& remap, int32_t moveOption) const = 0;
    /// The same for the styles of those names; names of no style are left out.
    virtual ErrorCode MoveObjectStylesByName(IVoUnknown* workspace, const std::vector<VoString>& names,
                                             int32_t position, UID parentGroup,
                                             const std::vector<StyleRemapEntry>& remap, int32_t moveOption) const = 0;
    /// Makes the style the default of new text frames; with `applyAttributes` the defaults take its attributes, in
    /// its enabled categories alone with `enabledCategoriesOnly`. 1 when `style` is no style.
    virtual ErrorCode SetDefaultTextFrameStyle(IVoUnknown* workspace, UID style, bool applyAttributes,
                                               bool enabledCategoriesOnly) const = 0;
    virtual ErrorCode SetDefaultFrameGridStyle(IVoUnknown* workspace, UID style, bool applyAttributes,
                                               bool enabledCategoriesOnly) const = 0;
    /// Changes nothing but the name, which is then not translatable. 1 when `style` is no style.
    virtual ErrorCode RenameObjectStyle(IVoUnknown* workspace, UID style, const VoString& newName,
                                        bool notify) const = 0;
    /// `copies` receives the names of the copies.
    virtual ErrorCode DuplicateObjectStyles(IVoUnknown* workspace, const std::vector<VoString>& names,
                                            std::vector<VoString>& copies) const = 0;
    virtual ErrorCode SetDefaultGraphicFrameStyle(IVoUnknown* workspace, UID style, bool applyAttributes,
                                                  bool enabledCategoriesOnly) const = 0;
    /// The full path of the default; empty when there is none.
    virtual VoString GetDefaultGraphicFrameStyleName(IVoUnknown* workspace) const = 0;
    virtual VoString GetDefaultTextFrameStyleName(IVoUnknown* workspace) const = 0;
    virtual VoString GetDefaultFrameGridStyleName(IVoUnknown* workspace) const = 0;
    virtual ErrorCode CreateStyleGroup(IVoUnknown* workspace, const VoString& name, UID parentGroup,
                                       int32_t position) const = 0;
    /// `anyObject` names the database.
    virtual ErrorCode RenameStyleOrGroup(IVoUnknown* anyObject, UID styleOrGroup, const VoString& newName) const = 0;
    virtual ErrorCode DuplicateStyleGroup(const UIDList& groups) const = 0;
    virtual ErrorCode DeleteStyleGroup(const UIDList& groups, const std::vector<StyleRemapEntry>& remap) const = 0;
    virtual ErrorCode MoveObjectStylesByUID(const UIDList& stylesAndGroups, UID parentGroup, int32_t position,
                                            const std::vector<StyleRemapEntry>& remap, int32_t moveOption) const = 0;

    /// `names` receives the full paths of the styles that the workspace's document uses.
    virtual ErrorCode SetAllUsedStyles(IVoUnknown* workspace, std::vector<VoString>& names) const = 0;
    /// Stores the style's own record and attributes again, unchanged, so that its children, items and defaults follow
    /// them. `items` plays no part.
    virtual ErrorCode ResaveObjectStyle(IVoUnknown* workspace, UID style, const UIDList& items, bool notify) const = 0;
};

}  // namespace Facade
