/*
 * Stores a reference point, a second point, bounds and three flags for its boss, and hands them
 * back as they were set. Only the position has logic: until one is set, the first request takes it
 * from the preferences of the active context.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "host/selection/IReferencePointData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/PreferredReferencePoint.h"

namespace {

class ReferencePointData final : public CVoUnknown<IReferencePointData> {
public:
    using CVoUnknown::CVoUnknown;

    void SetReferencePoint(ReferencePoint position, const VoPoint& point) override {
        position_ = position;
        point_ = point;
    }
    ReferencePoint GetReferencePointPosition() override {
        // The value found is kept, so a later change of the preferences has no effect on this
        // object. Setting `kNotSet` again brings back the lookup, and the center serves when there
        // are no preferences.
        if (position_ == kNotSet) position_ = PreferredReferencePoint().value_or(ReferencePoint::kCenter);
        return position_;
    }
    VoPoint GetReferencePoint() const override { return point_; }

    void SetFlag1(bool flag) override { flag1_ = flag; }
    bool GetFlag1() const override { return flag1_; }
    void SetFlag2(bool flag) override { flag2_ = flag; }
    bool GetFlag2() const override { return flag2_; }
    void SetFlag3(bool flag) override { flag3_ = flag; }
    bool GetFlag3() const override { return flag3_; }
    VoPoint GetSecondPoint() const override { return secondPoint_; }
    void SetSecondPoint(const VoPoint& point) override { secondPoint_ = point; }
    VoRect GetBounds() const override { return bounds_; }
    void SetBounds(const VoRect& bounds) override { bounds_ = bounds; }

private:
    ReferencePoint position_ = kNotSet;
    VoPoint point_;
    VoPoint secondPoint_;
    VoRect bounds_;
    bool flag1_ = false;
    bool flag2_ = false;
    bool flag3_ = false;
};

}  // namespace

DEFINE_IMPLEMENTATION(ReferencePointData, kReferencePointDataImpl);
