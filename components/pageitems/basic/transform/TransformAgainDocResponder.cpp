#include "host/document/IDocumentSignalData.h"
#include "host/notify/Signals.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/transform/TransformAgainInvalHandler.h"

namespace {

/// Gives every new or opened document that can be undone its `TransformAgainInvalHandler`.
class TransformAgainDocResponder final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr* signal) override {
        const ServiceID service = signal->GetServiceID();
        if (service != kDocumentCreatedService && service != kDocumentOpenedService) return;

        const auto data = Query<IDocumentSignalData>(signal);
        IDataBase* database = data ? data->GetDocument().database : nullptr;
        if (database && database->SupportsUndo()) {
            DBUtils::AttachInvalHandler(database, std::make_unique<TransformAgainInvalHandler>(database));
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(TransformAgainDocResponder, kTransformAgainDocResponderImpl);
