#pragma once

#include <array>

#include "host/database/UIDList.h"
#include "host/paths/PathIDs.h"
#include "host/values/ErrorCode.h"

/// On a document: an action on paths that another module offers. A host need not supply it.
class IDocumentPathAction : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDOCUMENTPATHACTION;

    /// Bits of the state: what becomes of the selection once the action has run.
    static constexpr uint32_t kClearsSelection = 1;
    static constexpr uint32_t kSelectsItems = 2;

    /// 0 while there is nothing to do.
    virtual uint32_t GetActionState() const = 0;
    virtual UIDList GetItemList() const = 0;
};

/// Runs that action. Whoever supplies the one supplies the other.
class IDocumentPathActionUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDOCUMENTPATHACTIONUTILS;

    /// What these mean is up to the supplier. The defaults are what the user's command asks for.
    struct Options {
        std::array<UIDRef, 3> references{};
        std::array<int32_t, 2> indices{-1, -1};
        std::array<bool, 3> flags{true, true, false};
    };

    /// `view` may be nil.
    virtual ErrorCode Apply(const UIDRef& document, const IVoUnknown* view, const Options& options) = 0;
};
