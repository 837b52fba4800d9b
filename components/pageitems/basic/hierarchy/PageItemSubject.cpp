#include "host/items/IHierarchy.h"
#include "host/notify/CSubject.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

/// Repeats an item's broadcasts on the root of its hierarchy, so that one observer can hear a whole spread.
class PageItemSubject final : public CSubject {
public:
    using CSubject::CSubject;

    void Change(const Notification& notification) override {
        CSubject::Change(notification);
        if (const auto root = QueryListeningRoot()) root->Change(FromHere(notification));
    }

    void ModelChange(const Notification& notification, LazyData details) override {
        // Found first, since an observer may move the item.
        const auto root = QueryListeningRoot();
        LazyData copy = root && details ? details->Clone() : nullptr;
        CSubject::ModelChange(notification, std::move(details));
        if (root) root->ModelChange(FromHere(notification), std::move(copy));
    }

private:
    /// Nil while the item is muted, or is a root itself.
    InterfacePtr<ISubject> QueryListeningRoot() const {
        const auto* hierarchy = Sibling<IHierarchy>();
        if (IsMuted() || !hierarchy || !hierarchy->GetParentUID()) return nullptr;
        return Query<ISubject>(hierarchy->QueryRoot());
    }

    Notification FromHere(Notification notification) {
        notification.origin = this;
        return notification;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemSubject, kPageItemSubjectImpl);
