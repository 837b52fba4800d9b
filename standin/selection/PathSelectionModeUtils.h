#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/IPathSelectionModeUtils.h"

/// This host opens no views of its own: whoever makes one may name it as the current view.
class PathSelectionModeUtils final : public CVoUnknown<IPathSelectionModeUtils> {
public:
    using CVoUnknown::CVoUnknown;

    /// That of the running session.
    static PathSelectionModeUtils& Get() {
        return static_cast<PathSelectionModeUtils&>(*Utils<IPathSelectionModeUtils>());
    }

    PathSelectionMode GetSelectionMode() const override { return mode_; }
    void SetSelectionMode(PathSelectionMode mode) override { mode_ = mode; }
    InterfacePtr<IVoUnknown> QueryLayoutView(const IVoUnknown* presentation) const override;
    InterfacePtr<IVoUnknown> QueryCurrentLayoutView() const override { return currentView; }
    UIDList GetSpreadsNear(const IVoUnknown* layout, const VoRect& area) const override;
    UIDList HitTestItems(const Click&, ClassID, const UIDList& items) override {
        hitTested = items;
        return hits;
    }

    InterfacePtr<IVoUnknown> currentView;
    UIDList hits;       ///< What a hit test finds, wherever it looks.
    UIDList hitTested;  ///< The items of the latest hit test.

private:
    PathSelectionMode mode_ = PathSelectionMode::kWholeItems;
};
