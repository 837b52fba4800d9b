#include "host/document/DocumentIDs.h"
#include "host/geometry/GeometryIDs.h"
#include "host/items/IHierarchy.h"
#include "host/listeners/CM2MMessageListener.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/scripting/IScript.h"
#include "host/text/TextIDs.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/state/ScriptEventIDs.h"

namespace {

/// Whether scripts can reach the item from a document.
bool CanSendEvents(const IVoUnknown* item) {
    const RequestContext context = Utils<IPrivateScriptUtils>()->GetEngineContext();
    auto script = Query<IScript>(item);
    while (script && GetClass(script) != kDocumentBoss) {
        script = Query<IScript>(script->QueryParent(IID_ISCRIPT, context));
    }
    return script != nullptr;
}

/// The nearest first. Empty for an item that is not inside an inline object.
UIDList AncestorsInInline(const IVoUnknown* item) {
    UIDList ancestors(GetDataBase(item));
    const auto root = Query<IHierarchy>(item)->QueryRoot();
    if (!Has(root, IID_IINLINEDATA)) return ancestors;
    Verify(!IsSameObject(root, item), "::GetUID(id) != targetRef.GetUID()");
    for (UIDRef level = GetParentRef(GetUIDRef(item)); level; level = GetParentRef(level)) ancestors.Append(level);
    return ancestors;
}

void Dispatch(const MessageHelper& helper, ScriptEventID event) {
    // A listener to the event before may have deleted the item.
    if (const auto target = Query<IScriptEventTarget>(helper.GetTargetRef())) target->DispatchEvent(event);
}

bool IsOwnOrAncestors(const ModelChange& change) {
    return change.GetOriginalWasTarget() || change.GetOriginalWasAncestor();
}

class ListenerPageItemScriptData final : public IM2MMessageListener::PrivateData {
public:
    explicit ListenerPageItemScriptData(const IVoUnknown* item)
        : inlineAncestors_(AncestorsInInline(item)), canSendEvents_(CanSendEvents(item)) {}

    explicit ListenerPageItemScriptData(IVoStream& snapshot) { SnapshotReadWrite(snapshot); }

    void SnapshotReadWrite(IVoStream& stream) override { stream.XferBool(canSendEvents_); }

    void HandlePreChange(const MessageHelper& helper) override {
        const ModelChange& change = helper.GetChange();
        if (change.iid == IID_IGEOMETRY || change.iid == IID_ITRANSFORM) return;
        if (!Verify(change.iid == IID_IHIERARCHY_ROOT, "0")) return;
        Verify(helper.GetFromPreChange(), "helper.GetFromPreChange()");
        Verify(IsOwnOrAncestors(change),
               "(helper.GetChange().GetOriginalWasTarget()) || (helper.GetChange().GetOriginalWasAncestor())");
        if (!canSendEvents_) return;

        bool movesItself = change.GetOriginalWasTarget();
        if (change.GetOriginalWasAncestor() && !inlineAncestors_.IsEmpty()) {
            if (!inlineAncestors_.Contains(change.original)) return;
            // Scripts do not see the anchor: its move is that of its child.
            movesItself = inlineAncestors_.Length() == 1;
        }
        canSendEvents_ = false;
        if (movesItself) Dispatch(helper, kBeforeItemMovesEvent);
        Dispatch(helper, kBeforeHierarchyChangeEvent);
    }

    void HandleChange(const MessageHelper& helper) override {
        bool movedItself = false;
        for (const ModelChange& change : helper.GetChanges()) {
            if (change.iid == IID_IGEOMETRY) {
                if (canSendEvents_) Dispatch(helper, kAfterGeometryChangeEvent);
            } else if (change.iid == IID_ITRANSFORM) {
                if (canSendEvents_) Dispatch(helper, kAfterTransformChangeEvent);
            } else if (Verify(change.iid == IID_IHIERARCHY_ROOT, "0")) {
                Verify(IsOwnOrAncestors(change),
                       "(change.GetOriginalWasTarget()) || (change.GetOriginalWasAncestor())");
                Verify(!canSendEvents_, "!CanSendEvents()");
                movedItself |= change.GetOriginalWasTarget();
            }
            if (!helper.GetTargetRef().Exists()) return;
        }
        if (movedItself && CanSendEvents(helper.GetTarget())) Dispatch(helper, kAfterItemMovedEvent);
    }

private:
    UIDList inlineAncestors_;
    bool canSendEvents_ = false;
};

/// Turns the changes of page items into events for scripts.
class PageItemScriptM2MListener final : public CM2MMessageListener {
public:
    using CM2MMessageListener::CM2MMessageListener;

    SubListener* GetSubListener(int32_t index) override {
        return Verify(index == 0, "(n >= 0) && (n < GetSubListenerCount())") ? this : nullptr;
    }

    WatchedChanges GetWatchedChanges() const override {
        return {.own = {IID_ITRANSFORM, IID_IGEOMETRY, IID_IHIERARCHY_ROOT}, .ofAncestors = {IID_IHIERARCHY_ROOT}};
    }

    bool WatchesClassOf(const IVoUnknown* item) const override {
        return Has<IScriptEventTarget>(item) && Has<IHierarchy>(item);
    }

    std::unique_ptr<PrivateData> CreatePrivateData(const IVoUnknown* item) override {
        if (!Utils<IPrivateScriptUtils>()->AreEventsWanted()) return nullptr;
        return std::make_unique<ListenerPageItemScriptData>(item);
    }

    std::unique_ptr<PrivateData> ReadPrivateData(IVoStream& snapshot) override {
        return std::make_unique<ListenerPageItemScriptData>(snapshot);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemScriptM2MListener, kPageItemScriptM2MListenerImpl);
