/*
 * Holds the plain values that style commands are given before they run: where a new group goes,
 * how styles are remapped, and a few single values. NewStyleSetCmd reads the position data and
 * chooses between its path and its parent.
 */
#include "host/document/IWorkspaceSignalData.h"
#include "host/styles/StyleCmdData.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class StylePositionData final : public CVoUnknown<IStylePositionData> {
public:
    using CVoUnknown::CVoUnknown;

    void SetParent(InterfacePtr<IStyleGroupHierarchy> parent) override { parent_ = std::move(parent); }
    const InterfacePtr<IStyleGroupHierarchy>& GetParent() const override { return parent_; }
    void SetPosition(int32_t position) override { position_ = position; }
    int32_t GetPosition() const override { return position_; }

    // A path that is not empty makes NewStyleSetCmd walk down from the manager's root and ignore
    // the position. A parent, when set, still comes before this workspace and manager ID in the
    // lookup of the manager.
    void SetPath(const VoString& path, const UIDRef& workspace, VoIID managerIID) override {
        path_ = path;
        workspace_ = workspace;
        managerIID_ = managerIID;
    }
    const VoString& GetPath() const override { return path_; }
    const UIDRef& GetWorkspace() const override { return workspace_; }
    VoIID GetManagerIID() const override { return managerIID_; }

private:
    // Null stands for the root of the manager's tree.
    InterfacePtr<IStyleGroupHierarchy> parent_;
    // -1 adds at the end of the parent, as the groups of a path are.
    int32_t position_ = -1;
    VoString path_;
    UIDRef workspace_;
    VoIID managerIID_;
};

class StyleRemapData final : public CVoUnknown<IStyleRemapData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(std::vector<StyleRemapEntry> entries, int32_t moveOption) override {
        entries_ = std::move(entries);
        moveOption_ = moveOption;
    }
    const std::vector<StyleRemapEntry>& GetEntries() const override { return entries_; }
    int32_t GetMoveOption() const override { return moveOption_; }

private:
    std::vector<StyleRemapEntry> entries_;
    int32_t moveOption_ = 0;
};

using StyleSetInfo = CValueData<IStyleSetInfo>;
using WorkspaceSignalData = CValueData<IWorkspaceSignalData>;

class StoredInterfaceIDData final : public CValueData<IInterfaceIDData> {
public:
    using CValueData::CValueData;

    void Set(VoIID value) override { Store(value_, value); }
    // One call serves both directions of the stream, so `value_` is overwritten on reading.
    void ReadWrite(IVoStream& stream) { stream.XferID(value_); }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StylePositionData);
DEFINE_HOST_IMPLEMENTATION(StyleRemapData);
DEFINE_HOST_IMPLEMENTATION(StyleSetInfo);
DEFINE_HOST_IMPLEMENTATION(StoredInterfaceIDData);
DEFINE_HOST_IMPLEMENTATION(WorkspaceSignalData);
