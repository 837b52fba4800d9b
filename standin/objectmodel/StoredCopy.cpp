/*
 * Copies the stored state of one interface from one boss to another by writing it out and reading
 * it back in, so no implementation needs a copy method of its own.
 */
#include "host/objectmodel/StoredCopy.h"

#include "database/StoredData.h"
#include "host/objectmodel/InterfacePtr.h"

namespace {

const BossClass::Row* StoredRowOf(const IVoUnknown& implementation) {
    const auto row = BossAccess::RowOf(implementation);
    if (!row) return nullptr;
    const BossClass::Row& found = BossAccess::ClassOf(implementation.GetBoss()).Rows()[*row];
    // An implementation without a readWrite hook has no stored form, so it counts as not found.
    return found.hooks->readWrite ? &found : nullptr;
}

}  // namespace

bool CopyStoredInterface(const IVoUnknown* from, IVoUnknown* to, VoIID iid) {
    const auto source = Query<IVoUnknown>(from, iid);
    const auto target = Query<IVoUnknown>(to, iid);
    if (!source || !target) return false;
    const BossClass::Row* sourceRow = StoredRowOf(*source);
    const BossClass::Row* targetRow = StoredRowOf(*target);
    // What one implementation writes only the same one can read, so a mismatch ends here, before
    // the target is touched.
    if (!sourceRow || !targetRow || sourceRow->implementation != targetRow->implementation) return false;
    return StoredPart{*targetRow, *target}.Read(StoredPart{*sourceRow, *source}.Write());
}
