#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/styles/IStyleGroupHierarchy.h"
#include "host/styles/StyleIDs.h"
#include "host/styles/VirtualKey.h"
#include "host/values/ErrorCode.h"

/// On a workspace: the directory of one kind of its styles, a tree under a root group. Every UID lies in the
/// workspace's database, and is `kInvalidUID` for no style.
class IStyleGroupManager : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLEGROUPMANAGER;

    /// How a name found what it names.
    enum class StyleNameMatch : int32_t { kNoMatch = 0, kUniqueMatch = 1, kAmbiguousMatch = 2 };

    virtual InterfacePtr<IStyleGroupHierarchy> GetRootHierarchy() const = 0;

    /// The default style of graphic frames.
    virtual UID GetDefaultStyleUID() const = 0;
    /// Answers the default that it replaces.
    virtual UID SetDefaultStyleUID(UID style) = 0;

    /// The root style, "[None]", which is made when it is missing.
    virtual UID GetRootStyleUID() = 0;

    /// A style or group of that name directly under `parent`; the root group for `kInvalidUID`.
    virtual UID FindByName(UID parent, const VoString& name) const = 0;
    /// A style or group by its full path; a name alone is one at the top. A translated name matches translated names.
    /// Where a group holds several of the last name, the first is answered as `kAmbiguousMatch`.
    virtual UID FindByName(const VoString& name, StyleNameMatch* match = nullptr) const = 0;

    /// Whether `style` inherits from `ancestor`, directly or through other styles.
    virtual bool IsBasedOn(UID style, UID ancestor) const = 0;
    /// Puts a node of the tree under `newParent` (the root group for `kInvalidUID`) at `position`; -1 appends.
    virtual ErrorCode Move(UID node, UID newParent, int32_t position) = 0;
    /// Unlinks a node from its parent; the node itself stays.
    virtual void Remove(UID node) = 0;
    /// Whether the node hangs from the root group.
    virtual bool IsHierarchyMember(UID node) const = 0;
    /// A style hanging from the root group, other than `except`, whose keyboard shortcut is `key` with `modifiers`;
    /// `kInvalidUID` when there is none, and for the null key. Which of several is answered is left open. Found without
    /// a walk over the tree.
    virtual UID FindByShortcut(VirtualKey key, int16_t modifiers, UID except) const = 0;
    /// A number that changes whenever a node of the tree or the stored data of one of its styles changes, be it by a
    /// setter, undo, redo, a rollback or a read, and that no other directory of the process ever gives: what was made
    /// from the styles under one number still holds while the number stays. 0 for a directory that cannot tell.
    virtual uint64_t GetChangeStamp() const = 0;

    virtual void SetDefaultTextFrameStyleUID(UID style) = 0;
    virtual UID GetDefaultTextFrameStyleUID() const = 0;
    virtual void SetDefaultGridStyleUID(UID style) = 0;
    virtual UID GetDefaultGridStyleUID() const = 0;

    virtual void SetRootStyleUID(UID style) = 0;
    /// The class of the groups of this tree.
    virtual ClassID GetStyleGroupClass() const = 0;
    /// Empty, and `kInvalidUID`, for a UID that is no style.
    virtual VoString GetStyleName(UID style) const = 0;
    virtual UID GetBasedOnStyleUID(UID style) const = 0;
    /// Makes `rootGroup` the root of the tree.
    virtual void SetupRootHierarchyLink(UID rootGroup) = 0;
    /// Whether users may not give a style this name.
    virtual bool IsReservedStyleName(const VoString& name) const = 0;
};
