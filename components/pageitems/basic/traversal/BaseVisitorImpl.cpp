#include "host/items/IBaseVisitor.h"
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

class BaseVisitorImpl final : public CVoUnknown<IBaseVisitor> {
public:
    using CVoUnknown::CVoUnknown;

    bool Init(const IVoUnknown* target, IVisitorClient* client, bool visitAll) override {
        visitAll_ = visitAll;
        if (target) hasTarget_ = true;
        if (!hasTarget_ || !client) return false;
        client_ = InterfacePtr<IVisitorClient>(client);
        return true;
    }

    IVisitorClient* GetClient() const override { return client_; }
    bool GetVisitAll() const override { return visitAll_; }

    bool VisitChildren(const IVisitableContainer* container) override {
        if (!container) return false;
        bool isHit = false;
        for (int32_t i = container->GetChildCount(client_) - 1; i >= 0 && (visitAll_ || !isHit); --i) {
            if (const auto child = container->QueryChild(i)) isHit |= child->Accept(*this);
        }
        return isHit;
    }

    bool Visit(VisitKind kind, IVoUnknown* visited) override { return client_ && client_->Visit(kind, visited, *this); }

private:
    InterfacePtr<IVisitorClient> client_;
    bool hasTarget_ = false;
    bool visitAll_ = false;
};

}  // namespace

DEFINE_IMPLEMENTATION(BaseVisitorImpl, kBaseVisitorImpl);
