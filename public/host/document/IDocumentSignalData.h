/*
 * Holds one document reference: the sender stores it with `Set` before signalling, and the
 * services' handlers read it through `GetDocument`.
 */
#pragma once

#include "host/database/UIDRef.h"
#include "host/document/DocumentIDs.h"

/// Travels with `kDocumentCreatedService` and `kDocumentOpenedService`.
class IDocumentSignalData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IDOCUMENTSIGNALDATA;

    virtual void Set(const UIDRef& document) = 0;
    virtual UIDRef GetDocument() const = 0;
};
