#pragma once

#include <vector>

#include "host/items/IHierarchy.h"
#include "pageitems/hierarchy/HierarchyIDs.h"

/// Single changes to the hierarchy, and the ways between items, pages, spreads and sections.
class IHierarchyUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IHIERARCHYUTILS;

    /// Each processes one hierarchy command. The items keep their matrices.
    virtual ErrorCode AddToHierarchy(const UIDRef& child, UID parent,
                                     int32_t position = IHierarchy::kAtTheEnd) const = 0;
    ErrorCode AddToHierarchy(IDataBase* database, UID child, UID parent,
                             int32_t position = IHierarchy::kAtTheEnd) const {
        return AddToHierarchy({database, child}, parent, position);
    }
    virtual ErrorCode RemoveFromHierarchy(const UIDList& items) const = 0;

    /// Drops the items that lie elsewhere, or in no hierarchy.
    virtual void KeepItemsOnSpread(UID spread, UIDList* items) const = 0;

    /// Appends the pages' spreads, each once. With `wholeSpreadsOnly`, just those whose every page is listed. An entry
    /// that lies on a spread without being one of its pages is reported, and nothing is appended.
    virtual void CollapsePageUIDsToSpreadUIDs(const UIDList& pages, UIDList* spreads, bool wholeSpreadsOnly) const = 0;
    /// Appends the pages of each spread. An entry that is a page stands for itself.
    virtual void ExpandSpreadUIDsToPageUIDs(const UIDList& spreads, UIDList* pages) const = 0;

    /// All pages of the page's section.
    virtual UIDList GetSectionPageUIDs(const UIDRef& page, bool includeHidden) const = 0;
    /// The sections that hold the pages, in the order in which they are met. Each is whole, with pages that were not
    /// asked for. From the first page that is in no section on, what is left joins the first list.
    virtual std::vector<UIDList> SplitPageUIDsBySection(const UIDList& pages, bool includeHidden) const = 0;

    /// The parent or, for a root that lives in text, the column that shows it. Otherwise nil.
    virtual InterfacePtr<IHierarchy> QueryLogicalParent(const IHierarchy* item) const = 0;
};
