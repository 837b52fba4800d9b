#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/values/ErrorCode.h"
#include "pageitems/selection/PageItemSelectionIDs.h"

/// On a layout selection: combines and splits the selected paths. `IPathOperationUtils` says which items take part.
///
/// Each action is one undo step, and does not ask its query first. A flexible-layout container among the items that
/// would take part makes a query false.
class IPathOperationSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPATHOPERATIONSUITE;

    /// Two or more paths.
    virtual bool CanMakeCompoundPath() const = 0;
    bool CanUnionPaths() const { return CanMakeCompoundPath(); }
    bool CanIntersectPaths() const { return CanMakeCompoundPath(); }
    bool CanExcludeOverlapPaths() const { return CanMakeCompoundPath(); }
    bool CanSubtractPaths() const { return CanMakeCompoundPath(); }
    bool CanReverseSubtractPaths() const { return CanMakeCompoundPath(); }

    virtual bool CanReleaseCompoundPath() const = 0;
    virtual bool CanChangeSelectedPathPoints() const = 0;
    virtual bool CanApplyDocumentPathAction() const = 0;

    /// Into the item that was selected first. Text on one of the paths gives an alert and `kFailure`.
    virtual ErrorCode MakeCompoundPath() = 0;

    /// The backmost item takes the result, but for `SubtractPaths`, which takes the others from the frontmost.
    virtual ErrorCode IntersectPaths() = 0;
    virtual ErrorCode UnionPaths() = 0;
    virtual ErrorCode SubtractPaths() = 0;
    virtual ErrorCode ReverseSubtractPaths() = 0;
    virtual ErrorCode ExcludeOverlapPaths() = 0;

    /// The pieces join the selection.
    virtual ErrorCode ReleaseCompoundPath() = 0;

    /// Reverses the paths that have selected points, or else all paths of the selected items. Skips locked items.
    virtual ErrorCode ChangeSelectedPathPoints() = 0;

    /// Runs the document's `IDocumentPathAction`; `kFailure` when there is none.
    virtual ErrorCode ApplyDocumentPathAction() = 0;
};
