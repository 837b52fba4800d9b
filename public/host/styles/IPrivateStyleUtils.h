#pragma once

#include "host/database/UIDRef.h"
#include "host/styles/IStyleGroupHierarchy.h"
#include "host/styles/StyleIDs.h"
#include "host/values/VoString.h"

class IWorkspace;

/// A key of the keyboard, by its code.
enum class VirtualKey : int32_t {};

inline constexpr VirtualKey kVirtualNullKey{};

class IPrivateStyleUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPRIVATESTYLEUTILS;

    /// The key that older files mean by a 16-bit code.
    virtual VirtualKey ConvertShortcutKey(uint16_t oldCode) const = 0;

    /// The style's name as the user sees it: its full path, translated; with `nameOnly`, its name alone.
    virtual VoString GetStyleDisplayNameByRef(const UIDRef& style, bool nameOnly) const = 0;
    /// The workspace whose tree holds the style or group; nil for nil.
    virtual InterfacePtr<IWorkspace> QueryStyleWorkspace(const UIDRef& style) const = 0;
    /// The name of a copy of `name`: "name copy", then "name copy 2" and so on.
    virtual VoString PrepareCopyName(const VoString& name) const = 0;
    /// The kind of node that the UID is in its tree; 0 for one that is in none.
    virtual IStyleGroupHierarchy::HierarchyType GetHierarchyTypeOf(const UIDRef& node) const = 0;
    /// A copy name that no child of `parent` has yet.
    virtual VoString GetUniqueDuplicateName(const IStyleGroupHierarchy* parent, const VoString& name) const = 0;
};
