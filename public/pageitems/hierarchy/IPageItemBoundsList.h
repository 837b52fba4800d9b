#pragma once

#include <functional>

#include "host/database/UIDList.h"
#include "host/geometry/VoRect.h"
#include "pageitems/geometry/PageItemGeometryIDs.h"

/// On a container: the painted bounds of its children, in its inner coordinates and in child order. Entries are
/// measured when they are first needed. A list that finds itself at odds with the hierarchy reports it and starts anew.
class IPageItemBoundsList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMBOUNDSLIST;

    /// Answers true to end the search.
    using Visitor = std::function<bool(const UIDRef& child)>;

    /// The hierarchy calls these three after its children have changed. A negative index means the end of the list.
    virtual void Insert(int32_t index) = 0;
    virtual void Move(int32_t from, int32_t to) = 0;
    virtual void Remove(int32_t index) = 0;

    /// Each answers whether an entry was valid until now. `child` is any interface of the child.
    virtual bool Invalidate(IVoUnknown* child) = 0;
    virtual bool InvalidateAll() = 0;

    virtual int32_t GetCount() = 0;

    /// The empty rectangle for a child without a shape, and outside the list.
    virtual VoRect GetNthBounds(int32_t index) = 0;

    /// The children that overlap or touch `area`, from back to front.
    virtual void GetIntersectingItems(const VoRect& area, const Visitor& visit) = 0;

    /// The same, among the children behind `stop`; among all when there is no such child.
    virtual UIDList GetIntersectingItems(const VoRect& area, UID stop = kInvalidUID) = 0;
};
