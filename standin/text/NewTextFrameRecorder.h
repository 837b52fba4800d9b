#pragma once

#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/text/INewTextFrameCmdData.h"
#include "host/text/INewTextFrameUtils.h"

/// Text here has no settings and no paragraphs. This keeps what was asked for new frames, in order.
class NewTextFrameRecorder final : public CVoUnknown<INewTextFrameUtils> {
public:
    using CVoUnknown::CVoUnknown;

    /// A session must be running.
    static NewTextFrameRecorder& Current() { return static_cast<NewTextFrameRecorder&>(*Utils<INewTextFrameUtils>()); }

    void FinishTextFrame(int32_t request, const UIDRef& textContent) override {
        finished.emplace_back(request, textContent);
    }

    std::vector<std::pair<TextFrameSettings, UIDRef>> settings;
    std::vector<UID> paragraphStyles;
    std::vector<std::pair<int32_t, UIDRef>> finished;
};
