#include "document/Document.h"

#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

void Document::ReadWrite(IVoStream& stream) { stream.XferObject(workspace_); }

DEFINE_HOST_IMPLEMENTATION(Document);
