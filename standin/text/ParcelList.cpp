#include "host/text/TextFrameAids.h"
#include "objectmodel/HostImplementation.h"
#include "text/Story.h"

namespace {

/// A column is its own parcel. The last parcel is the story itself: it holds the last character of an overset story.
class ParcelList final : public CVoUnknown<ITextParcelList> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetLastParcelUID() const override { return GetUID(this); }

    UID GetParcelAt(TextIndex index) const override {
        const Story& story = *Sibling<Story>();
        const bool isOverset = story.IsOverset() && index == story.GetTotalLength() - 1;
        return isOverset ? GetLastParcelUID() : GetUID(story.QueryColumnAt(index));
    }

    UID GetParcelFrameUID(UID parcel) const override { return parcel == GetLastParcelUID() ? kInvalidUID : parcel; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ParcelList);
