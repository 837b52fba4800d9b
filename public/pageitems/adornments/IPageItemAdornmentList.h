#pragma once

#include "host/drawing/DrawOrder.h"
#include "host/objectmodel/InterfacePtr.h"
#include "pageitems/adornments/IAdornmentIterator.h"

class IAdornmentHandleShape;
class IAdornmentShape;

/// The classes of the adornments that draw on an item, with an entry for each draw order at which one draws. Walking
/// the list makes fresh instances, and skips a class that can't be made. The session has such a list too, under
/// `IID_IGLOBALADORNMENTLIST`, for the handles of every item.
///
/// An `order` below is a single draw order or `kAll`. Adding and removing invalidate the item's caches.
class IPageItemAdornmentList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMADORNMENTLIST;

    /// Sorted in by priority, ahead of its equals. A class that can't be made is not added, and one that is there
    /// already is reported.
    virtual void AddAdornment(ClassID adornment) = 0;
    virtual void RemoveAdornment(ClassID adornment) = 0;

    /// Entries, not classes.
    virtual int32_t GetAdornmentCount() const = 0;
    virtual bool HasAdornment(ClassID adornment, AdornmentDrawOrder order) = 0;
    virtual bool HasHandleAdornment(ClassID adornment, HandleDrawOrder order) = 0;

    /// Goes first. A class may be added more than once; each removal takes back one addition.
    virtual void AddHandleAdornment(ClassID adornment) = 0;
    virtual void RemoveHandleAdornment(ClassID adornment) = 0;
    virtual int32_t GetHandleAdornmentCount() const = 0;

    virtual InterfacePtr<IAdornmentIterator> CreateHandleAdornmentIterator(HandleDrawOrder order) = 0;

    /// With `uniqueClasses`, an adornment that draws at several of the orders is held once.
    virtual InterfacePtr<IAdornmentIterator> CreateAdornmentIterator(AdornmentDrawOrder order, bool uniqueClasses) = 0;

    /// The list's own two cursors, which the queries above use as well: for a stable set, take an iterator.
    virtual void BeginIteration(AdornmentDrawOrder order) = 0;
    /// Nil after the last.
    virtual InterfacePtr<IAdornmentShape> GetNextAdornment() = 0;
    virtual void BeginHandleIteration(HandleDrawOrder order) = 0;
    virtual InterfacePtr<IAdornmentHandleShape> GetNextHandleAdornment() = 0;
};
