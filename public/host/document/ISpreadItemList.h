#pragma once

#include "host/database/UIDList.h"
#include "host/document/DocumentIDs.h"

/// On a spread: some of its items, at any depth, in the order in which they were listed. Only `GetItems` takes longer
/// as the list grows.
class ISpreadItemList : public IVoUnknown {
public:
    virtual UIDList GetItems() const = 0;
    virtual bool IsEmpty() const = 0;

    /// False, and no change, for an item that is listed already.
    virtual bool Append(UID item) = 0;

    /// False for an item that is not listed.
    virtual bool Remove(UID item) = 0;
};

/// The items whose own position lock is set.
class ILockedItemList : public ISpreadItemList {
public:
    static constexpr VoIID kIID = IID_ILOCKEDITEMLIST;
};

/// The items that are hidden themselves.
class IHiddenItemList : public ISpreadItemList {
public:
    static constexpr VoIID kIID = IID_IHIDDENITEMLIST;
};
