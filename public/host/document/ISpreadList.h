#pragma once

#include "host/database/UIDList.h"
#include "host/document/DocumentIDs.h"

/// On a document: its spreads, in order.
class ISpreadList : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISPREADLIST;

    virtual UIDList GetSpreads() const = 0;
    virtual int32_t GetSpreadCount() const = 0;

    /// None outside the list.
    virtual UID GetNthSpreadUID(int32_t index) const = 0;

    /// -1 for a spread that is not listed.
    virtual int32_t GetSpreadIndex(UID spread) const = 0;

    virtual void Append(UID spread) = 0;
};

/// On a document: its master spreads, which carry `IID_IMASTERSPREAD`.
class IMasterSpreadList : public ISpreadList {
public:
    static constexpr VoIID kIID = IID_IMASTERSPREADLIST;
};

/// The spreads that a document lists in `List`; empty when the database is no document's.
template <class List = ISpreadList>
UIDList GetSpreads(IDataBase* database) {
    const auto list = Query<List>(GetRootRef(database));
    return list ? list->GetSpreads() : UIDList(database);
}

/// The masters, then the others.
inline UIDList GetAllSpreads(IDataBase* database) {
    UIDList spreads = GetSpreads<IMasterSpreadList>(database);
    spreads.Append(GetSpreads(database));
    return spreads;
}
