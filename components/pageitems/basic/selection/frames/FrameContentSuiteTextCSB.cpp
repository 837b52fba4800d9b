#include "host/commands/CmdUtils.h"
#include "host/items/IHierarchy.h"
#include "host/selection/TextSelection.h"
#include "host/text/IFrameList.h"
#include "host/text/ITextFrameColumn.h"
#include "host/text/ITextUtils.h"
#include "host/text/TextFrameAids.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/selection/frames/FrameContentSuite.h"

namespace {

/// Text that no column shows belongs to the last. None for a story without frames.
UID ColumnAt(const IFrameList& frames, TextIndex index) {
    if (const auto parcels = Query<ITextParcelList>(&frames)) {
        UID parcel = parcels->GetParcelAt(index);
        if (!parcel) parcel = parcels->GetLastParcelUID();
        Verify(parcel, "parcelKey.IsValid()");
        if (const UID column = parcels->GetParcelFrameUID(parcel)) return column;
    }
    const int32_t count = frames.GetFrameCount();
    return count > 0 ? frames.GetNthFrameUID(count - 1) : kInvalidUID;
}

/// Fits the frame in which the selected text starts.
class FrameContentSuiteTextCSB final : public FrameContentSuite<kSuccess> {
public:
    using FrameContentSuite::FrameContentSuite;

    bool CanFitFrameToContent() const override {
        const UIDRef frame = GetFrameOfTextSelection();
        return frame.uid && FrameContent()->HasFrameToFitToContent(frame);
    }

    ErrorCode FitFrameToContent() override {
        const UIDRef frame = GetFrameOfTextSelection();
        return frame.uid ? NewCommand(kFitFrameToContentCmdBoss, frame).Process() : kSuccess;
    }

private:
    UIDRef GetFrameOfTextSelection() const {
        const auto* target = Sibling<ITextTarget>();
        const auto story = target ? target->QueryTextModel() : nullptr;
        const auto frames = story ? story->QueryFrameList() : nullptr;
        if (!frames) return {};

        const TextFocus focus = target->GetFocus();
        const UID columnUID = focus.start >= 0 && focus.end >= 0 ? ColumnAt(*frames, focus.start) : kInvalidUID;
        if (!columnUID) return {};

        const auto column = Query<ITextFrameColumn>(GetDataBase(story), columnUID);
        return Verify(column, "tfc") ? GetUIDRef(Utils<ITextUtils>()->QueryFrameOfColumn(column)) : UIDRef();
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(FrameContentSuiteTextCSB, kFrameContentSuiteTextCSBImpl);
