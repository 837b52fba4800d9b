/*
 * Holds two point selectors and a point for a command, as given and unchecked. `Set` replaces the
 * first selector and the point together and leaves the second selector alone, so a caller that
 * uses both selectors must also call `SetSecondSelector`, in either order.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/transform/IMovePointCmdData.h"

namespace {

class MovePointCmdData final : public CVoUnknown<IMovePointCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(const PointSelector& first, VoPoint point) override {
        first_ = first;
        point_ = point;
    }
    const PointSelector& GetFirstSelector() const override { return first_; }
    VoPoint GetPoint() const override { return point_; }
    void SetSecondSelector(const PointSelector& second) override { second_ = second; }
    const PointSelector& GetSecondSelector() const override { return second_; }

private:
    PointSelector first_;
    PointSelector second_;
    VoPoint point_;
};

}  // namespace

DEFINE_IMPLEMENTATION(MovePointCmdData, kMovePointCmdDataImpl);
