#pragma once

#include "host/objectmodel/InterfacePtr.h"
#include "host/styles/StyleIDs.h"
#include "host/values/ErrorCode.h"

class IVoStream;

/// Reads files of exported styles.
class IStyleFileImportUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLEFILEIMPORTUTILS;

    /// Loads the styles of the file that `stream` reads into what `root` (an `IImportRootElement`) stands for, every
    /// kind that the file holds, each with its own load command, as one step. `styleKinds` 0 takes every kind;
    /// `clashStrategy` is a `GlobalClashResolutionStrategy`; `flags` is 0. A stream that holds no style file, or one
    /// that is damaged or newer, gives `kFileOpenError` and loads nothing.
    virtual ErrorCode ImportFromStream(IVoStream& stream, IVoUnknown* root, int32_t styleKinds, int32_t clashStrategy,
                                       int32_t flags) const = 0;
};
