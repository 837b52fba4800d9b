#pragma once

#include "host/database/UIDRef.h"
#include "pageitems/clipping/IClipSettings.h"

struct ClipValues {
    ClipKind kind = ClipKind::kNone;
    int16_t value = 0;  ///< Value A or value B, for the kind that uses one.
    VoReal tolerance = 0;
    VoReal inset = 0;
    uint8_t threshold = 0;
    bool flag0 = false;
    bool flag1 = false;
    bool flag2 = false;
    bool flag3 = false;
};

/// The data of `kSetClipValuesCmdBoss`. It changes the settings of the item or, without one, of the document or,
/// without that, of the session. `ClipKind::kEditedPath` takes only the inset and flag 0 along.
class ISetClipValuesCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISETCLIPVALUESCMDDATA;

    virtual void SetTarget(IDataBase* database, UID item) = 0;

    /// Sets the database too, and leaves the item.
    virtual void SetTargetRef(const UIDRef& document) = 0;
    virtual void SetValues(const ClipValues& values) = 0;

    virtual IDataBase* GetDataBase() const = 0;
    virtual UID GetUID() const = 0;
    virtual UIDRef GetTargetRef() const = 0;
    virtual const ClipValues& GetValues() const = 0;
};
