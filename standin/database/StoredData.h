#pragma once

#include <string>
#include <string_view>

#include "host/values/IVoStream.h"
#include "objectmodel/ObjectModel.h"

/// One implementation of a boss that has a ReadWrite hook.
struct StoredPart {
    const BossClass::Row& row;
    IVoUnknown& implementation;

    void Transfer(IVoStream& stream) const { row.hooks->readWrite(&implementation, stream, row.implementation); }

    std::string Write() const;

    /// False when the bytes are not exactly one record of this implementation.
    bool Read(std::string_view bytes) const;
    bool Read(IVoStream& stream) const;
};

/// Calls `visit(StoredPart)` for each, in the order of their interface IDs.
template <class Visit>
void ForEachStoredPart(VoControllingUnknown& boss, Visit visit) {
    const BossClass& bossClass = BossAccess::ClassOf(boss);
    for (const int index : bossClass.RowsByID()) {
        const BossClass::Row& row = bossClass.Rows()[index];
        if (!row.hooks->readWrite) continue;
        if (IVoUnknown* implementation = boss.Find(row.iid)) visit(StoredPart{row, *implementation});
    }
}
