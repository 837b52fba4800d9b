/*
 * Supplies the tests with two rectangles of known bounds on a fresh page and with helpers that
 * wrap a property set or a method call in the check that it succeeds as one undo step.
 */
#pragma once

#include "host/document/RulerSettings.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/state/IPageItemLockFacade.h"
#include "support/GeometryMatchers.h"
#include "support/ScriptFixture.h"

/// Two boxes on a page whose ruler starts at (-306, -396).
class TransformScriptFixture : public ScriptFixture {
protected:
    using ScriptFixture::ScriptFixture;

    static constexpr VoRect kBox{10, 20, 110, 70};
    static constexpr VoRect kOther{150, 100, 170, 140};

    void GiveEachPageARuler() {
        InOneStep([&] { Query<ICoordinatePrefs>(workspace)->Set(RulerOriginKind::kPage); });
    }

    // ASSERT_EQ leaves just this helper when the lock fails, so the calling test still runs on.
    static void Lock(const UIDRef& item) { ASSERT_EQ(Utils<Facade::IPageItemLockFacade>()->LockItems(item), kSuccess); }

    /// Expects that the method succeeds as one undo step, and gives that step's name.
    VoString Play(const ScriptValue& objects, ScriptID method, const Parameters& parameters = {}) {
        return ExpectUndoable([&] { EXPECT_THAT(Call(objects, method, parameters), Succeeds()); });
    }

    void Put(const ScriptValue& object, ScriptID property, const ScriptValue& value) {
        ExpectUndoable([&] { EXPECT_THAT(Set(object, property, value), Succeeds()); });
    }

    // Both boxes are drawn while the fixture is constructed, before a derived constructor's body
    // sets the script version.
    UIDRef box = Rectangle(kBox);
    UIDRef other = Rectangle(kOther);
};
