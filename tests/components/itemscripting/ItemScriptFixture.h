#pragma once

#include "host/placing/IPlaceGun.h"
#include "pageitems/ErrorIDs.h"
#include "support/GeometryMatchers.h"
#include "support/ScriptFixture.h"

/// Speaks version 3.0, the last in which the main provider serves all that it has. The ruler starts at (-306, -396).
class ItemScriptFixture : public ScriptFixture {
protected:
    explicit ItemScriptFixture(const PageSetup& setup = {}) : ScriptFixture(setup) {
        engine.context.version = kRk3ScriptVersion;
    }

    static UIDRef ItemOf(const ScriptValue& answer) { return answer.Item(); }

    void Lock(const UIDRef& item) { ASSERT_THAT(Set(item, p_Locked, true), Succeeds()); }

    /// A new rectangle at the end of the place gun's ring.
    UIDRef LoadedItem() {
        const UIDRef item = Rectangle({0, 0, 10, 10});
        InOneStep([&] {
            Query<IHierarchy>(layer)->Remove(Query<IHierarchy>(item));
            Query<IPlaceGun>(document)->Load(item.uid);
        });
        return item;
    }
};
