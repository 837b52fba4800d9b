/*
 * Reads and sets the text wrap of items through their `IStandOffData`. Items without that
 * interface read as default options and are passed over when setting.
 */
#include "host/commands/CmdUtils.h"
#include "host/text/ITextWrapUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

class TextWrapUtils final : public CVoUnknown<ITextWrapUtils> {
public:
    using CVoUnknown::CVoUnknown;

    ContourOptions GetContourOptions(const UIDRef& item) const override {
        const auto wrap = Query<IStandOffData>(item);
        return wrap ? wrap->GetContourOptions() : ContourOptions();
    }

    void SetContourOptions(const UIDList& items, const ContourOptions& options) const override {
        // Must stay alive through the loop, so that the changes to all the items fall within one
        // sequence.
        const CmdUtils::SequenceContext sequence("Text Wrap");
        for (const auto& wrap : ItemsWith<IStandOffData>(items)) wrap->SetContourOptions(options);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(TextWrapUtils);
