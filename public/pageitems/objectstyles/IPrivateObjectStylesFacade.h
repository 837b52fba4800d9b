#pragma once

#include <vector>

#include "host/database/UIDList.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/StyleCmdData.h"
#include "host/values/ErrorCode.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

/// The style and style-group operations behind `Facade::IObjectStylesFacade`. Each processes one command. A parent
/// group of `kInvalidUID` is the root group; a position of -1 appends.
class IPrivateObjectStylesFacade : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPRIVATEOBJECTSTYLESFACADE;

    /// One step, "New Object Style"; the new-style command's result.
    virtual ErrorCode CreateObjectStyle(IVoUnknown* target, IVoUnknown* workspace, const VoString& name, UID basedOn,
                                        bool translatable, VirtualKey shortcut, int16_t modifiers, UID parentGroup,
                                        int32_t position) const = 0;
    /// The move command's result.
    virtual ErrorCode MoveStylesAndGroups(const UIDList& stylesAndGroups, UID parentGroup, int32_t position,
                                          const std::vector<StyleRemapEntry>& remap, int32_t moveOption) const = 0;
    /// An empty name is made unique from "Style Set ". `newGroup`, when given, receives the group.
    virtual ErrorCode CreateStyleGroup(IVoUnknown* workspace, VoString name, UID parentGroup, int32_t position,
                                       UID* newGroup) const = 0;
    virtual ErrorCode RenameStyleOrGroup(const UIDRef& styleOrGroup, const VoString& newName) const = 0;
    virtual ErrorCode DuplicateStyleGroup(const UIDList& groups) const = 0;
    virtual ErrorCode DeleteStyleGroup(const UIDList& groups, const std::vector<StyleRemapEntry>& remap) const = 0;
    /// `kSuccess`, building nothing, for no styles.
    virtual ErrorCode DeleteStyles(const UIDList& styles, const std::vector<StyleRemapEntry>& remap) const = 0;
    virtual ErrorCode CopyToStyleGroup(const UIDList& stylesAndGroups, const UIDRef& targetGroup) const = 0;
};
