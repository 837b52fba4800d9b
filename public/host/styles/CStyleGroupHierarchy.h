#pragma once

#include <memory>
#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "host/styles/IStyleGroupHierarchy.h"

class IVoStream;

/// The host's tree logic, for a node that stores its parent and its children. A subclass answers for a kind of node:
/// its name, its type, and children that it shows but does not store. Children are found by name without a scan.
class CStyleGroupHierarchy : public CVoUnknown<IStyleGroupHierarchy> {
public:
    explicit CStyleGroupHierarchy(IVoUnknown* boss);
    ~CStyleGroupHierarchy() override;

    InterfacePtr<IStyleGroupHierarchy> QueryChild(int32_t n) const override;
    UID GetChildUID(int32_t n) const override;
    int32_t GetChildIndex(const IStyleGroupHierarchy* child) const override;
    int32_t GetChildCount() const override;
    void Add(IStyleGroupHierarchy* child, int32_t position) override;
    void Move(IStyleGroupHierarchy* child, int32_t position) override;
    void Remove(IStyleGroupHierarchy* child) override;
    InterfacePtr<IStyleGroupHierarchy> QueryParent() const override;
    UID GetParentUID() const override;
    InterfacePtr<IStyleGroupHierarchy> QueryRoot() const override;
    UID GetRootUID() const override;
    void GetDescendents(UIDList& found, VoIID iid) const override;
    void GetAncestors(UIDList& found, VoIID iid) const override;
    UID FindByName(const VoString& name) const override;
    void Sort(int32_t sortFlag) override;
    void SortRange(int32_t first, int32_t last, int32_t sortFlag) override;
    VoString GetLocation(bool translate) const override;
    VoString GetFullPath(bool translate) const override;
    /// A group's name, which the base stores; set by the host's group commands.
    VoString GetName(bool translate) const override;
    HierarchyType GetHierarchyType() const override { return kHierarchyTypeStyleGroup; }
    InterfacePtr<IStyleGroupManager> QueryStyleGroupManager() const override;

    /// How many children have that name, as `FindByName` compares them.
    int32_t CountChildrenNamed(const VoString& name) const;

    /// For the group commands: the name that `GetName` answers for a group.
    void SetGroupName(const VoString& name);

    /// The parent, the group name and the stored children.
    void ReadWrite(IVoStream& stream);

    /// For the host's change watcher: a stored child has changed, and with it perhaps its name.
    void ChildChanged(UID child) const;
    /// The index is made again at its next use.
    void ForgetNames() const;

private:
    struct NameIndex;

    bool IsIndexCurrent() const;
    const NameIndex& Index() const;
    void Insert(UID child, int32_t position);
    void Unlink(UID child);
    void SetParent(UID parent);

    std::vector<UID> children_;
    UID parent_;
    VoString groupName_;
    mutable std::unique_ptr<NameIndex> index_;
};
