/*
 * Passes the list's UIDs through a stream, each as a reference.
 */
#include "host/database/UIDList.h"

#include "host/values/IVoStream.h"

void UIDList::ReadWriteXferReference(IVoStream& stream) {
    stream.XferList(uids_, sizeof(UID), [&](UID& uid) { stream.XferReference(uid); });
}
