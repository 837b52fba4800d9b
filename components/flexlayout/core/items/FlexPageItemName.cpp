/*
 * Supplies the default name for flex items and leaves all other naming behaviour to the base
 * class.
 */
#include "host/items/IPageItemName.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"

namespace {

class FlexPageItemName final : public CPageItemName {
public:
    using CPageItemName::CPageItemName;

    VoString GetDefaultNameForObject() const override { return "FlexLayoutKey"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(FlexPageItemName, kFlexPageItemNameImpl);
