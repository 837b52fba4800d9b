#pragma once

#include <map>

#include "host/attributes/AttributeIDs.h"
#include "host/commands/CommandData.h"
#include "host/references/ReferenceIDs.h"

enum class SwatchRemoval : uint32_t { kDelete = 0, kMerge = 1, kDeleteIfUnused = 2 };

struct SwatchReplacement {
    UIDRef swatch;  ///< May name none.
    SwatchRemoval mode = SwatchRemoval::kDelete;
};

/// The data of two commands, whose items are listed swatches other than None, Black and the replacement:
/// - `kDeleteSwatchesCmdBoss`: what used a swatch gets the replacement or, without one, keeps its colour.
/// - `kReplaceSwatchesCmdBoss`: what used a swatch gets the replacement, and the swatch stays.
using ISwatchReplacementData = IValueData<SwatchReplacement, IID_ISWATCHREPLACEMENTDATA>;

/// From each swatch to the one that takes its place.
using SwatchMap = std::map<UID, UID>;

/// On a workspace: the substitution that is under way. Not stored.
using ISwatchMap = IValueData<SwatchMap, IID_ISWATCHMAP>;

/// On the replace command: the substitutions that its handlers came across.
class ISwatchMappingData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISWATCHMAPPINGDATA;

    virtual void Record(const UIDRef& swatch, UID substitute) = 0;
    virtual const SwatchMap& GetRecorded() const = 0;
};

/// On a swatch.
class ISwatchRenderingData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISWATCHRENDERINGDATA;
    static constexpr VoReal kNoTint = -1;

    /// An unlisted swatch that looks the same at this tint, and outlives this one. Call it inside a command.
    virtual UID GetSubstitute(VoReal tint) = 0;
};

/// On a page item.
class ISwatchReferenceData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISWATCHREFERENCEDATA;

    /// Appends the swatches that the item and its descendants use, unless the list holds them.
    virtual void GetSwatchReferences(UIDList& swatches) const = 0;
};
