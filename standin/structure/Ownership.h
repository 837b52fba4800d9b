#pragma once

#include <functional>

#include "database/StoredData.h"
#include "host/database/UIDList.h"

/// How stored data names another object.
enum class Link { kOwned, kReferred };

/// Calls `visit` for each object that the stored data of `object` names.
void ForEachLink(VoControllingUnknown& object, const std::function<void(UID, Link)>& visit);
void ForEachLink(const StoredPart& part, const std::function<void(UID, Link)>& visit);
/// Calls `visit` for each object that the stored data refers to, passing over lists of what it owns.
void ForEachReference(const StoredPart& part, const std::function<void(UID)>& visit);

/// Takes an object from its parent and deletes it with all that it owns, inside a command or a sequence. A story goes
/// with its last frame, and the place gun forgets what it held of them.
void DeleteWithOwned(const UIDRef& root);

/// Deletes a story that no frame shows any more, with all that is anchored in it.
void DeleteIfFrameless(const UIDRef& story);
