#pragma once

#include <vector>

#include "host/database/UIDList.h"
#include "pageitems/hierarchy/HierarchyIDs.h"

/// The data of `kAddToHierarchyCmdBoss`: a parent and a position for each of the command's items, in their order.
/// Without any parent, or with just `kInvalidUID`, the command does nothing.
class IHierarchyCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IHIERARCHYCMDDATA;

    virtual void SetParentList(UIDList parents) = 0;
    virtual const UIDList& GetParentList() const = 0;

    /// Child indexes, as `IHierarchy::Add` takes them: 0 is the back, and `IHierarchy::kAtTheEnd` the front.
    virtual void SetPositions(std::vector<int32_t> positions) = 0;
    virtual const std::vector<int32_t>& GetPositions() const = 0;

    void Set(UIDList parents, std::vector<int32_t> positions) {
        SetParentList(std::move(parents));
        SetPositions(std::move(positions));
    }
};
