/*
 * Keeps the parents and positions that `AddToHierarchyCmd` reads when it runs.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/hierarchy/IHierarchyCmdData.h"

namespace {

class HierarchyCmdData final : public CVoUnknown<IHierarchyCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    // The two lists are set independently and their lengths are not compared here; the command
    // checks both against its own items.
    void SetParentList(UIDList parents) override { parents_ = std::move(parents); }
    const UIDList& GetParentList() const override { return parents_; }

    void SetPositions(std::vector<int32_t> positions) override { positions_ = std::move(positions); }
    const std::vector<int32_t>& GetPositions() const override { return positions_; }

private:
    UIDList parents_;
    std::vector<int32_t> positions_;
};

}  // namespace

DEFINE_IMPLEMENTATION(HierarchyCmdData, kHierarchyCmdDataImpl);
