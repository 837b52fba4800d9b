#pragma once

#include "host/database/UIDRef.h"
#include "host/document/DocumentIDs.h"
#include "host/objectmodel/ISession.h"

/// The root of a document's database. Its boss also carries the lists of spreads, pages and layers, and the subject on
/// which commands broadcast.
class IDocument : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDOCUMENT;

    /// The object that carries the document's preferences and defaults.
    virtual UIDRef GetDocWorkSpace() const = 0;
};

/// Nil for nil, and for the session's database.
inline InterfacePtr<IDocument> QueryDocument(IDataBase* database) { return Query<IDocument>(GetRootRef(database)); }

/// The workspace of a document, or the session's for the session's database. Names nothing for nil.
inline UIDRef GetWorkspaceRef(IDataBase* database) {
    const auto document = QueryDocument(database);
    return document ? document->GetDocWorkSpace() : GetRootRef(database);
}

inline InterfacePtr<IWorkspace> QueryWorkspace(IDataBase* database) {
    return Query<IWorkspace>(GetWorkspaceRef(database));
}

/// An interface of the workspace that rules a database, or nil.
template <class I>
InterfacePtr<I> QueryPreferences(IDataBase* database, VoIID iid = I::kIID) {
    return Query<I>(GetWorkspaceRef(database), iid);
}

template <class I>
InterfacePtr<I> QueryPreferences(const UIDRef& object, VoIID iid = I::kIID) {
    return QueryPreferences<I>(object.database, iid);
}

template <class I>
InterfacePtr<I> QueryPreferences(const IVoUnknown* object, VoIID iid = I::kIID) {
    return QueryPreferences<I>(GetDataBase(object), iid);
}
