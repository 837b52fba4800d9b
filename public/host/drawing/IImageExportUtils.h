#pragma once

#include "host/database/UIDList.h"
#include "host/drawing/DrawingIDs.h"
#include "host/plugins/FvFile.h"
#include "host/values/ErrorCode.h"

/// Renders items as a picture.
class IImageExportUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IIMAGEEXPORTUTILS;

    enum class Format : int32_t { kPNG = 4 };

    /// Writes the items, scaled to fit `width` by `height` pixels, into the file, which may exist already.
    virtual ErrorCode ExportToFile(const UIDList& items, const FvFile& file, int32_t width, int32_t height,
                                   Format format) const = 0;
};
