#pragma once

#include "host/items/ISVGAttributes.h"
#include "pageitems/GatheredState.h"
#include "pageitems/export/ExportIDs.h"

/// The SVG export settings of a selection: the export type and the apply-on-all switch, each with a `GatheredState`.
/// Both start as 0 with no value.
class ISVGExportOptionsData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISVGEXPORTOPTIONSDATA;

    virtual void AddSVGExportType(SVGExportType type) = 0;
    virtual SVGExportType GetSVGExportType() const = 0;
    virtual GatheredState GetSVGExportTypeState() const = 0;
    virtual void AddApplyOnAllSVGs(bool applyOnAll) = 0;
    virtual bool GetApplyOnAllSVGs() const = 0;
    virtual GatheredState GetApplyOnAllSVGsState() const = 0;

    /// Adds the fields of which `other` holds one value. Nil does nothing.
    virtual void MergeFrom(const ISVGExportOptionsData* other) = 0;
    /// Adds the export type of one SVG; nothing else. Nil does nothing.
    virtual void AddFrom(const ISVGAttributes* svg) = 0;
    /// Both states back to `kNoValue`; the values stay.
    virtual void ClearStates() = 0;
};
