#pragma once

#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"
#include "session/SessionFacilities.h"
#include "support/FlexFixture.h"

/// A row from (0, 0) to (100, 100) with the children a, b and c, each 20 by 10, and two such items outside it.
class FlexOperationsFixture : public FlexFixture {
protected:
    static InterfacePtr<IHierarchy> Node(const UIDRef& item) { return Query<IHierarchy>(item); }

    /// The children of the row by their names, such as "axbc".
    std::string Order() const {
        std::string order;
        for (const UIDRef& child : Children(row)) {
            const int32_t index = UIDList{a, b, c, x, y}.Location(child.uid);
            order += index < 0 ? '?' : "abcxy"[index];
        }
        return order;
    }

    static std::vector<UsageEvent>& Events() { return SessionFacilities::Current().usage.featureEvents; }

    static UsageEvent DragEvent(int count, const std::string& where) {
        return {{"Creation", "Flex Layout", "click", "on-canvas"},
                {{"event.count", count}, {"event.value", "Drag Drop"}, {"content.name", where}}};
    }

    const Utils<IFlexLayoutUtils> flex;
    const UIDRef row = Container({0, 0, 100, 100}, kPlainRow);
    const UIDRef a = Child(row, 20, 10), b = Child(row, 20, 10), c = Child(row, 20, 10);
    const UIDRef x = Rectangle({200, 0, 220, 10}), y = Rectangle({200, 50, 220, 60});
};
