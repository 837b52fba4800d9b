/*
 * Keeps a document's one streamed field, a workspace UID, and notes a settings edit when it is
 * replaced or read back.
 */
#include "document/Document.h"

#include "database/DataBase.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

void Document::SetDocWorkSpace(UID workspace) {
    if (Store(workspace_, workspace)) DataBase::NoteSettingsEdit();
}

void Document::ReadWrite(IVoStream& stream) {
    if (stream.IsReading()) DataBase::NoteSettingsEdit();
    stream.XferObject(workspace_);
}

DEFINE_HOST_IMPLEMENTATION(Document);
