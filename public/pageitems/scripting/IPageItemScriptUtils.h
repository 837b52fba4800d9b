#pragma once

#include <functional>

#include "host/database/UIDList.h"
#include "host/geometry/CoordinateSpace.h"
#include "host/geometry/ReferencePoint.h"
#include "host/scripting/IScriptRequestData.h"
#include "host/values/ErrorOr.h"
#include "pageitems/scripting/PageItemScriptingIDs.h"

class IHierarchy;
class ITextModel;

/// Converts between what scripts see (script objects, values, units, origins) and the page-item model.
class IPageItemScriptUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMSCRIPTUTILS;

    /// Whether a search goes on into nested and anchored items.
    enum class Depth { kChildren, kRecursive };

    /// Which objects `AppendChildrenWithInterface` tests.
    enum class Candidates : int32_t { kChildren = 1, kSelfAndChildren = 2, kSelfElseChildren = 3 };

    /// Whose geometry a property means: the target's own, or that of the stand-off that goes with it.
    enum class GeometryOwner { kTarget, kAssociated };

    /// Where one new item goes, and how large it is.
    struct Creation {
        IScript* parent;
        IVoUnknown* target;  ///< A spread layer, an item, or the script object of a text or a cell.
        std::vector<VoPoint> points;
        Transform::CoordinateSpace space;  ///< Of the points.
    };

    /// Makes exactly one item, or answers no UID.
    using CreateCallback = std::function<ErrorOr<UIDRef>(IScriptRequestData& request, const Creation& creation)>;

    // Classes and lookups.

    /// The script class, worked out from the boss class and the path.
    virtual ScriptID GetPageItemType(const IVoUnknown* item) const = 0;

    /// The parent that scripts see; nil when there is none.
    virtual InterfacePtr<IScript> QueryParentObject(const IScript* item, const RequestContext& context) const = 0;

    /// Whether neither its position nor its layer is locked.
    virtual bool IsItemUnlocked(const IVoUnknown* item) const = 0;

    /// From version 3.0 on, an anchored item answers for the frame that shows it. `composeText` goes to the lookup of
    /// that frame. None for nil.
    virtual UID GetItemLayerUID(const IHierarchy* item, const RequestContext& context, bool composeText) const = 0;
    virtual UID GetItemSpreadUID(const IHierarchy* item, const RequestContext& context, bool composeText) const = 0;

    /// The items, with groups expanded, that take the attribute.
    virtual UIDList FilterItemsSupportingAttribute(const UIDList& items, ClassID attribute) const = 0;

    virtual ErrorOr<VoMatrix> GetInnerToSpreadMatrix(const IVoUnknown* item) const = 0;

    // Collections: the items of the request's desired type, front first.

    virtual UIDList CollectPageItems(IScript* parent, const IScriptRequestData& request, Depth depth) const = 0;
    virtual int32_t CountPageItems(IScript* parent, const IScriptRequestData& request) const = 0;

    /// A negative index counts from the end. One out of range finds nothing, which is no error.
    virtual UID GetNthPageItemUID(int32_t index, IScript* parent, const IScriptRequestData& request) const = 0;
    virtual ErrorCode AppendNthPageItem(int32_t index, IScript* parent, const IScriptRequestData& request,
                                        ScriptList& objects) const = 0;
    virtual ErrorCode AppendAllPageItems(IScript* parent, const IScriptRequestData& request, ScriptList& objects,
                                         Depth depth) const = 0;

    /// Appends the items that are anchored from `start` up to `end`, or to the end of the thread that holds `start`.
    virtual void CollectInlinePageItems(const ITextModel* story, int32_t start, int32_t end, UIDList& items,
                                        const IScriptRequestData& request, bool limitToThread, Depth depth) const = 0;

    /// Appends the candidates that carry `iid`. A failure clears `objects`.
    virtual ErrorCode AppendChildrenWithInterface(const RequestContext& context, const ScriptList& parents,
                                                  ScriptList& objects, VoIID iid, Candidates candidates) const = 0;

    // Creation.

    /// Carries out `m_Create` on `target` as one undo step, and answers the new objects to the request.
    virtual ErrorCode DoCreatePageItem(IScriptRequestData& request, IScript* target,
                                       const CreateCallback& create) const = 0;

    /// The object that a new item is added to, made ready for it. For a text or a cell, only the database is given.
    virtual ErrorOr<UIDRef> ResolveCreationParent(const IScriptRequestData& request, IVoUnknown* parent) const = 0;

    // Origins and units. Places are answered in pasteboard coordinates.

    /// Two measurements, with no origin added.
    virtual ErrorOr<VoPoint> ScriptDataToPoint(const ScriptData& value, const RequestContext& context) const = 0;

    /// Two measurements from the origin of `parent`.
    virtual ErrorOr<VoPoint> ScriptPointToPasteboard(const ScriptListData& point, IScript* parent,
                                                     const IScriptRequestData& request) const = 0;
    virtual ErrorOr<VoPoint> GetParentOrigin(IScript* parent, const IScriptRequestData& request) const = 0;

    /// By `p_TransformOrigin` or, without that or for a nil request, by the document's reference point.
    virtual ErrorOr<VoPoint> GetTransformOrigin(IScript* item, IScriptRequestData* request) const = 0;

    virtual ErrorOr<ReferencePoint> GetReferencePoint(const UIDList& items) const = 0;
    virtual ErrorOr<VoPoint> GetDefaultReferencePointLocation(const UIDList& items) const = 0;

    /// The origin of the ruler that applies to the item.
    virtual ErrorOr<VoPoint> GetItemRulerPosition(const IVoUnknown* item, const RequestContext& context) const = 0;

    // Raw geometry, in points and inner coordinates. Each gets or puts, as the request says.

    virtual ErrorCode AccessItemGeometry(IScriptRequestData& request, IScript* target, GeometryOwner owner) const = 0;
    virtual ErrorCode AccessItemTransform(IScriptRequestData& request, IScript* target, GeometryOwner owner) const = 0;
    virtual ErrorCode AccessPathGeometry(ScriptID property, IScriptRequestData& request, IScript* target,
                                         GeometryOwner owner) const = 0;
    virtual ErrorCode AccessPathBoundingBox(ScriptID property, IScriptRequestData& request, IScript* target) const = 0;
    virtual ErrorCode AccessGraphicBounds(ScriptID property, IScriptRequestData& request, IScript* target) const = 0;

    /// Replaces the matrix inside a value of `p_ItemGeometry`.
    virtual ErrorCode SetItemGeometryMatrix(const VoMatrix& matrix, ScriptData& geometry) const = 0;
};
