#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "host/styles/IStyleGroupManager.h"

class IVoStream;

/// The host's directory logic. A subclass answers for its kind of styles: the root style, the extra defaults, the
/// group class and the names.
class CStyleGroupManager : public CVoUnknown<IStyleGroupManager> {
public:
    /// `managerIID` is the interface under which the workspace carries this directory; the root group, made when it
    /// is first asked for, is of `rootGroupClass`.
    CStyleGroupManager(IVoUnknown* boss, VoIID managerIID, ClassID rootGroupClass);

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
    void SetRootStyleUID(UID style) override { Store(rootStyle_, style); }
    void SetupRootHierarchyLink(UID rootGroup) override { Store(rootGroup_, rootGroup); }

    /// The root group, the root style and the default style.
    void ReadWrite(IVoStream& stream);

protected:
    /// The stored root style, which may be `kInvalidUID` or dead.
    UID GetStoredRootStyleUID() const { return rootStyle_; }
    /// The root group as stored: `kInvalidUID` before it is first made.
    UID GetStoredRootGroupUID() const { return rootGroup_; }
    VoIID GetManagerIID() const { return managerIID_; }

private:
    VoIID managerIID_;
    ClassID rootGroupClass_;
    UID rootGroup_;
    UID rootStyle_;
    UID defaultStyle_;
};
