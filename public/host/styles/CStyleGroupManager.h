#pragma once

#include <memory>

#include "host/objectmodel/CVoUnknown.h"
#include "host/styles/IStyleGroupManager.h"

class IVoStream;

/// The host's directory logic. A subclass answers for its kind of styles: the root style, the extra defaults, the
/// group class, the names and the shortcuts. Styles are found by shortcut without a scan.
class CStyleGroupManager : public CVoUnknown<IStyleGroupManager> {
public:
    /// `managerIID` is the interface under which the workspace carries this directory; the root group, made when it
    /// is first asked for, is of `rootGroupClass`.
    CStyleGroupManager(IVoUnknown* boss, VoIID managerIID, ClassID rootGroupClass);
    ~CStyleGroupManager() override;

    /// Makes the root group on first demand, in the workspace's database, under an automatic undo sequence.
    InterfacePtr<IStyleGroupHierarchy> GetRootHierarchy() const override;
    UID GetDefaultStyleUID() const override { return defaultStyle_; }
    UID SetDefaultStyleUID(UID style) override;
    UID FindByName(UID parent, const VoString& name) const override;
    UID FindByName(const VoString& name, StyleNameMatch* match = nullptr) const override;
    bool IsBasedOn(UID style, UID ancestor) const override;
    ErrorCode Move(UID node, UID newParent, int32_t position) override;
    void Remove(UID node) override;
    bool IsHierarchyMember(UID node) const override;
    UID FindByShortcut(VirtualKey key, int16_t modifiers, UID except) const override;
    uint64_t GetChangeStamp() const override { return changeStamp_; }
    void SetRootStyleUID(UID style) override { Store(rootStyle_, style); }
    void SetupRootHierarchyLink(UID rootGroup) override;

    /// The root group, the root style and the default style.
    void ReadWrite(IVoStream& stream);

    /// For the host's change watcher and the tree: a node of the tree has changed, joined it or left it, and with it
    /// perhaps the shortcut of a style. A group that holds others brings or takes them all.
    void NodeChanged(UID node) const;
    /// The shortcut index is made again at its next use, and the change stamp moves on.
    void ForgetShortcuts() const;
    /// For the host's change watcher: whether the style is this directory's root style, which hangs from no group.
    bool IsStoredRootStyle(UID style) const { return style && style == rootStyle_; }

protected:
    /// The keyboard shortcut of a style of this kind; the null key for none, and for a node that is no style.
    virtual VirtualKey GetStyleShortcut(UID style, int16_t& modifiers) const;

    /// The stored root style, which may be `kInvalidUID` or dead.
    UID GetStoredRootStyleUID() const { return rootStyle_; }
    /// The root group as stored: `kInvalidUID` before it is first made.
    UID GetStoredRootGroupUID() const { return rootGroup_; }
    VoIID GetManagerIID() const { return managerIID_; }

private:
    struct ShortcutIndex;

    const ShortcutIndex& Shortcuts() const;
    /// Files the style under its shortcut again, or under none when it has left the tree.
    void Refile(UID style) const;

    VoIID managerIID_;
    ClassID rootGroupClass_;
    UID rootGroup_;
    UID rootStyle_;
    UID defaultStyle_;
    mutable std::unique_ptr<ShortcutIndex> shortcuts_;
    mutable uint64_t changeStamp_;
};
