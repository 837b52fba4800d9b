#include "host/items/IFrameType.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/metadata/PreserveXMLElement.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/conversion/FrameConversionCmd.h"

namespace {

/// Makes empty graphic frames and empty text frames unassigned: shapes that are only drawn.
class ConvertFrameToItemCmd final : public FrameConversionCmd {
public:
    using FrameConversionCmd::FrameConversionCmd;

private:
    void Convert(const UIDRef& item) override {
        const auto type = Query<IFrameType>(item);
        if (!type || !type->IsEmptyFrame()) return;

        if (type->IsTextFrame()) RemoveContentEffects(item);
        SetGraphicFrame(item, false);

        const auto frame = Query<IGraphicFrameData>(item);
        if (!frame || !frame->HasContent()) return;
        const PreserveXMLElement element(frame, PreserveXMLElement::Placeholder::kFrame);
        NewCommand(kDeleteCmdBoss, GetChildren(item).First()).Process();
        DeleteStandOff(item);
    }

    // Reads backwards, but it is the key that translations know.
    VoString CreateName() const override { return "Convert to graphic"; }
};

}  // namespace

DEFINE_IMPLEMENTATION(ConvertFrameToItemCmd, kConvertFrameToItemCmdImpl);
