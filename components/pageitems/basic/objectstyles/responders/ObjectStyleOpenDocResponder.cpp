#include <ranges>

#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentSignalData.h"
#include "host/notify/Signals.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/support/GridLocale.h"
#include "pageitems/basic/objectstyles/support/ObjectStyleNames.h"

namespace {

/// Whether "[Normal Grid]" is among the styles that the document uses; false when that cannot be told.
bool UsesNormalGrid(const UIDRef& document) {
    const auto workspace = Query<IDocument>(document)->GetDocWorkSpace();
    const NewCommand command(kSetAllUsedStyleCmdBoss, workspace);
    if (command.Process() != kSuccess) return false;
    const auto used = Query<IStringListData>(command.Get(), IID_IACTIVELYUSEDSTYLESDATA);
    return used && std::ranges::find(used->Get(), kNormalGridStyleName) != used->Get().end();
}

/// Tells an opened document whether it is one of frame grids, where the document does not say so itself.
class ObjectStyleOpenDocResponder final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr* signal) override {
        if (!WLocaleSetting::GetLocale().IsProduct(Product::kLayout)) return;
        const auto data = Query<IDocumentSignalData>(signal);
        const UIDRef document = data ? data->GetDocument() : UIDRef();
        const auto gridFlag = QueryGridLocaleFlag(document);
        if (!gridFlag || !Has<IDocument>(document)) return;
        gridFlag->Set(IsGridLocale() || UsesNormalGrid(document));
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStyleOpenDocResponder, kObjectStyleOpenDocResponderImpl);
