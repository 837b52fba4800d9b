/*
 * Turns an item into a graphic frame by one of two routes. An item that is not a text frame only
 * has its mark set, while a text frame loses its content and the effects on it; both lose their
 * stand-off first.
 */
#include "host/items/IFrameType.h"
#include "host/metadata/PreserveXMLElement.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/conversion/FrameConversionCmd.h"

namespace {

/// Makes items graphic frames.
class ConvertItemToFrameCmd final : public FrameConversionCmd {
public:
    using FrameConversionCmd::FrameConversionCmd;

private:
    void Convert(const UIDRef& item) override {
        const auto type = Query<IFrameType>(item);
        if (!type) return;

        DeleteStandOff(item);
        if (!type->IsTextFrame()) return SetGraphicFrame(item, true);

        // A text frame is marked as a graphic frame already.
        const PreserveXMLElement element(type, PreserveXMLElement::Placeholder::kFrame);
        // The element object is built before this deletion and lives to the end of the method, so
        // it spans both removals.
        DeleteContent(item);
        Verify(RemoveContentEffects(item) == kSuccess, "errorCode == kSuccess");
    }

    VoString CreateName() const override { return "Convert to frame"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(ConvertItemToFrameCmd, kConvertItemToFrameCmdImpl);
