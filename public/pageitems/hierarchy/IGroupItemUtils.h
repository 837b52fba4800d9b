#pragma once

#include "host/database/UIDList.h"
#include "pageitems/hierarchy/HierarchyIDs.h"

class IDocumentLayer;

/// Tells whether items may be grouped and ungrouped.
class IGroupItemUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IGROUPITEMUTILS;

    /// Two or more top-level items, no guide among them and without either conflict below, while `layer` is unlocked.
    /// Nil stands for the active layer.
    virtual bool CanGroup(const UIDList& items, const IDocumentLayer* layer = nullptr) const = 0;
    /// Whether some item is a group that is not the content of a frame, and none lives in text.
    virtual bool CanUngroup(const UIDList& items) const = 0;

    /// Counts such groups that are scaled, skewed or rotated, and appends them to `groups`. An inline item ends the
    /// walk and makes the count 0, though what was appended stays.
    virtual int32_t CountTransformedGroups(const UIDList& items, UIDList* groups = nullptr) const = 0;

    /// Whether some positions are locked and others are not.
    virtual bool HasMixedLockState(const UIDList& items) const = 0;
    /// Whether a master item that forbids overrides meets an item that does not.
    virtual bool HasMasterItemConflict(const UIDList& items) const = 0;
};
