// The ways from a script object to an item, and back.

#include "host/objectmodel/CVoUnknown.h"
#include "host/paths/IPathScriptUtils.h"
#include "host/placing/LoadedContent.h"
#include "host/text/IStandOffRef.h"
#include "objectmodel/HostImplementation.h"

namespace {

class PathScriptUtils final : public CVoUnknown<IPathScriptUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // An object without a UID is a proxy and has no item of its own, so its parent is asked for
    // the interface. An object with a UID is asked directly, and a null object also takes that
    // way.
    InterfacePtr<IVoUnknown> Resolve(const IScript* object, VoIID iid, const RequestContext& context) const override {
        const bool isProxy = object && !GetUID(object);
        return isProxy ? object->QueryParent(iid, context) : Query<IVoUnknown>(object, iid);
    }
};

class StandOffOutline final : public CVoUnknown<IStandOffOutline> {
public:
    using CVoUnknown::CVoUnknown;

    // The reference is read from another interface on the same boss. Without one, the result still
    // names the database but has an invalid UID.
    UIDRef GetOutlineItem() const override {
        const auto* standOff = Sibling<IStandOffRef>();
        return {GetDataBase(this), standOff ? standOff->GetStandOffUID() : kInvalidUID};
    }
};

/// A loaded item is its own script object.
class LoadedItemObjects final : public CVoUnknown<ILoadedScriptObjects> {
public:
    using CVoUnknown::CVoUnknown;

    ScriptList GetScriptObjects(const RequestContext&) const override { return ItemsWith<IScript>(GetUIDRef(this)); }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PathScriptUtils);
DEFINE_HOST_IMPLEMENTATION(StandOffOutline);
DEFINE_HOST_IMPLEMENTATION(LoadedItemObjects);
