#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/styles/StyleIDs.h"

/// On the root of a document, in a host that follows edits of styles: brackets each edit, so that what depends on the
/// style is brought up to date once, at its end. Brackets nest.
class IStyleEditScope : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLEEDITSCOPE;

    virtual void BeginStyleEdit() = 0;
    virtual void EndStyleEdit() = 0;
};
