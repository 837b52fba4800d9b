#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/values/ErrorCode.h"
#include "host/values/VoReal.h"
#include "pageitems/transform/TransformIDs.h"

/// On the content of an item whose scaling is redefined: takes up the scale that the item gives away.
class IScaleObject : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISCALEOBJECT;

    /// Remembers what one run has scaled, so that what several items share, such as a story, is scaled once.
    class ScaleContext {
    public:
        virtual bool HasItem(UID item) const = 0;
        virtual void AddItem(UID item) = 0;

    protected:
        ~ScaleContext() = default;
    };

    virtual ErrorCode Scale(VoReal x, VoReal y, ScaleContext* context) = 0;
};
