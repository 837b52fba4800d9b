#pragma once

#include "host/items/ItemIDs.h"
#include "host/objectmodel/IVoUnknown.h"

enum class SVGExportType : int32_t { kEmbedCode = 0, kObjectTag = 1, kImageTag = 2 };

/// On a placed SVG.
class ISVGAttributes : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISVGATTRIBUTES;

    virtual void SetExportType(SVGExportType type) = 0;
    virtual SVGExportType GetExportType() const = 0;
};

/// On a document: the export type of its placed SVGs, and whether one type is given to all of them.
class ISVGDocumentExportPrefs : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISVGDOCUMENTEXPORTPREFS;

    virtual void SetExportType(SVGExportType type) = 0;
    virtual SVGExportType GetExportType() const = 0;
    virtual void SetApplyOnAll(bool applyOnAll) = 0;
    virtual bool GetApplyOnAll() const = 0;
};
