/*
 * Holds a workspace as a bare UID and pairs it with the object's own database on each request.
 */
#pragma once

#include "host/document/IDocument.h"
#include "host/objectmodel/CVoUnknown.h"

class IVoStream;

class Document final : public CVoUnknown<IDocument> {
public:
    using CVoUnknown::CVoUnknown;

    UIDRef GetDocWorkSpace() const override { return {GetDataBase(this), workspace_}; }
    void SetDocWorkSpace(UID workspace);

    void ReadWrite(IVoStream& stream);

private:
    UID workspace_;
};
