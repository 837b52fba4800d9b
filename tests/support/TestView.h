#pragma once

#include <map>

#include "host/drawing/LayoutView.h"
#include "host/objectmodel/CVoUnknown.h"

/// A layout view without a window, whose answers a test sets.
class TestView final : public CVoUnknown<ILayoutControlData> {
public:
    using CVoUnknown::CVoUnknown;

    static InterfacePtr<TestView> Showing(const UIDRef& spread);

    UIDRef GetDocument() const override { return GetRootRef(spread.database); }
    UIDRef GetSpreadRef() const override { return spread; }

    UIDRef spread;
    std::map<ClassID, UIDRef> hits;  ///< What each kind of hit test finds, wherever it looks.
    DisplaySetting setting = DisplaySetting::kTypical;
};
