#pragma once

#include "host/database/UIDList.h"
#include "pageitems/hierarchy/HierarchyIDs.h"

/// Gathers the items of a document, and all that is nested in them. Every operation appends to `list`, and appends
/// nothing for an object of the wrong kind.
class IProcessPageItemUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPROCESSPAGEITEMUTILS;

    /// The top-level items, page by page, with those on the pasteboard.
    virtual void CollectMasterSpreadItems(UIDList& list, const UIDRef& document) const = 0;
    virtual void CollectSpreadItems(UIDList& list, const UIDRef& document) const = 0;
    /// Both, expanded.
    virtual void CollectAllItems(UIDList& list, const UIDRef& document) const = 0;

    /// Breadth first. The members of an anchored group come twice, and a story's items once for each of its frames.
    /// A path with text gives the items in that text, and not its children.
    virtual void ExpandNestedItems(UIDList& list) const = 0;

    virtual void AppendFrameChildren(UIDList& list, const UIDRef& item) const = 0;
    virtual void AppendInlineChildren(UIDList& list, const UIDRef& item) const = 0;
    virtual void AppendGroupChildren(UIDList& list, const UIDRef& item) const = 0;
    /// Leaves the active state as it was.
    virtual void AppendStateContents(UIDList& list, const UIDRef& item) const = 0;
    /// These two give the anchored roots and tables of the whole story.
    virtual void AppendTextFrameOwnedItems(UIDList& list, const UIDRef& item) const = 0;
    virtual void AppendTextOnPathOwnedItems(UIDList& list, const UIDRef& item) const = 0;
    virtual void AppendGraphicCellContents(UIDList& list, const UIDRef& item) const = 0;

    /// Looks into groups and frames, but not into text.
    virtual bool DocumentHasHTMLItem(const UIDRef& document) const = 0;
};
