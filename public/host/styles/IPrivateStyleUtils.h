#pragma once

#include "host/database/UIDRef.h"
#include "host/styles/IStyleGroupHierarchy.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleIDs.h"
#include "host/styles/VirtualKey.h"
#include "host/values/VoString.h"

class IWorkspace;

class IPrivateStyleUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPRIVATESTYLEUTILS;

    /// The key that older files mean by a 16-bit code.
    virtual VirtualKey ConvertShortcutKey(uint16_t oldCode) const = 0;

    /// The style's name as the user sees it: its full path, translated; with `nameOnly`, its name alone.
    virtual VoString GetStyleDisplayNameByRef(const UIDRef& style, bool nameOnly) const = 0;
    /// The workspace whose tree holds the style or group; nil for nil.
    virtual InterfacePtr<IWorkspace> QueryStyleWorkspace(const UIDRef& style) const = 0;
    /// The name that a copy of a style or group named `name` starts from: its text, which is no translation key.
    virtual VoString PrepareCopyName(const VoString& name) const = 0;
    /// The kind of node that the UID is in its tree; 0 for one that is in none.
    virtual IStyleGroupHierarchy::HierarchyType GetHierarchyTypeOf(const UIDRef& node) const = 0;
    /// A copy name that no child of `parent` has yet: "name copy", then "name copy 2" and so on.
    virtual VoString GetUniqueDuplicateName(const IStyleGroupHierarchy* parent, const VoString& name) const = 0;

    /// 0 for a name that a style may take in the tree of `manager`; `kEmptyStyleNameError` for an empty one,
    /// `kScriptInvalidValueError` for one that holds the path separator, `kStyleNameExistsError` for a reserved one.
    virtual ErrorCode ValidateStyleName(const VoString& name, const IStyleGroupManager* manager) const = 0;

    /// A name or full path as the older XML interchange writes it, and back: the path separator is ':', and a ':' or
    /// '\\' of a name is escaped with '\\'.
    virtual VoString EncodeStyleNameForFVX(const VoString& path) const = 0;
    virtual VoString DecodeStyleNameFromFVX(const VoString& encoded) const = 0;

    /// The 16-bit code by which the older XML interchange knows a shortcut key: only the digits of the numeric pad have
    /// one. 0 for other keys, and `kVirtualNullKey` for other codes.
    virtual int16_t ShortcutToScriptCode(VirtualKey key) const = 0;
    virtual VirtualKey ScriptCodeToShortcut(int16_t code) const = 0;

    /// The first style of the tree, in its order, whose own name is `name`, not translated, in whatever group;
    /// `kInvalidUID` when there is none.
    virtual UID FindStyleByName(const IStyleGroupManager& styles, const VoString& name) const = 0;
    /// Parts a name as the older XML interchange writes it at its last separator: `groupPath` is the path of the groups
    /// that hold it, decoded (empty at the top), and `name` the last name, still encoded.
    virtual void SplitFVXStylePath(const VoString& encoded, VoString& groupPath, VoString& name) const = 0;
};
