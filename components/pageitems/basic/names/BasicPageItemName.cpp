/*
 * Leaves naming to `CPageItemName` and adds only that the item can be renamed, whatever its state.
 */
#include "host/items/IPageItemName.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

class BasicPageItemName final : public CPageItemName {
public:
    using CPageItemName::CPageItemName;

    bool CanBeRenamed() const override { return true; }
};

}  // namespace

DEFINE_IMPLEMENTATION(BasicPageItemName, kBasicPageItemNameImpl);
