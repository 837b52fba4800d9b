/*
 * Declares the one object behind IPageItemScriptUtils, which script providers use to class, find,
 * create and measure page items. It adds no fields of its own, so what a call needs comes in
 * through its arguments, mostly the request with its context and version. The operations build on
 * each other: counting and indexing rest on CollectPageItems, and DoCreatePageItem uses the lock,
 * layer and origin lookups to choose a target and a default box.
 */
#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "pageitems/scripting/IPageItemScriptUtils.h"

/// Each group of operations has a file of its own.
class PageItemScriptUtils final : public CVoUnknown<IPageItemScriptUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // Classes and lookups.
    ScriptID GetPageItemType(const IVoUnknown* item) const override;
    // Nil is a regular answer here, for example for an item whose parent is the scrap root.
    InterfacePtr<IScript> QueryParentObject(const IScript* item, const RequestContext& context) const override;
    bool IsItemUnlocked(const IVoUnknown* item) const override;
    // Pass composeText as true when the text around an anchored item may not be composed yet; the
    // flag goes on to the search for the frame that shows the anchor.
    UID GetItemLayerUID(const IHierarchy* item, const RequestContext& context, bool composeText) const override;
    UID GetItemSpreadUID(const IHierarchy* item, const RequestContext& context, bool composeText) const override;
    UIDList FilterItemsSupportingAttribute(const UIDList& items, ClassID attribute) const override;
    ErrorOr<VoMatrix> GetInnerToSpreadMatrix(const IVoUnknown* item) const override;

    // Collections.
    UIDList CollectPageItems(IScript* parent, const IScriptRequestData& request, Depth depth) const override;
    // Counts direct results only, as GetNthPageItemUID does, so the two agree for one parent and
    // request as long as the document does not change in between.
    int32_t CountPageItems(IScript* parent, const IScriptRequestData& request) const override;
    // A negative index counts from the end, so -1 is the last item.
    UID GetNthPageItemUID(int32_t index, IScript* parent, const IScriptRequestData& request) const override;
    // Gives kSuccess even when the item found has no script object; compare the size of the list
    // to learn whether something was added.
    ErrorCode AppendNthPageItem(int32_t index, IScript* parent, const IScriptRequestData& request,
                                ScriptList& objects) const override;
    ErrorCode AppendAllPageItems(IScript* parent, const IScriptRequestData& request, ScriptList& objects,
                                 Depth depth) const override;
    // Adds to the items already in the list. A negative start, or a start beyond the end, adds
    // nothing.
    void CollectInlinePageItems(const ITextModel* story, int32_t start, int32_t end, UIDList& items,
                                const IScriptRequestData& request, bool limitToThread, Depth depth) const override;
    // Unlike the two calls above, a failure here empties the whole list, including what the caller
    // had put in before.
    ErrorCode AppendChildrenWithInterface(const RequestContext& context, const ScriptList& parents, ScriptList& objects,
                                          VoIID iid, Candidates candidates) const override;

    // Creation.
    ErrorCode DoCreatePageItem(IScriptRequestData& request, IScript* target,
                               const CreateCallback& create) const override;
    // For a text or a table cell the answer carries a database but kInvalidUID, so test the UID
    // before using it as a parent in the hierarchy.
    ErrorOr<UIDRef> ResolveCreationParent(const IScriptRequestData& request, IVoUnknown* parent) const override;

    // Origins and units.
    ErrorOr<VoPoint> ScriptDataToPoint(const ScriptData& value, const RequestContext& context) const override;
    ErrorOr<VoPoint> ScriptPointToPasteboard(const ScriptListData& point, IScript* parent,
                                             const IScriptRequestData& request) const override;
    ErrorOr<VoPoint> GetParentOrigin(IScript* parent, const IScriptRequestData& request) const override;
    ErrorOr<VoPoint> GetTransformOrigin(IScript* item, IScriptRequestData* request) const override;
    ErrorOr<ReferencePoint> GetReferencePoint(const UIDList& items) const override;
    ErrorOr<VoPoint> GetDefaultReferencePointLocation(const UIDList& items) const override;
    ErrorOr<VoPoint> GetItemRulerPosition(const IVoUnknown* item, const RequestContext& context) const override;

    // Raw geometry.
    ErrorCode AccessItemGeometry(IScriptRequestData& request, IScript* target, GeometryOwner owner) const override;
    ErrorCode AccessItemTransform(IScriptRequestData& request, IScript* target, GeometryOwner owner) const override;
    ErrorCode AccessPathGeometry(ScriptID property, IScriptRequestData& request, IScript* target,
                                 GeometryOwner owner) const override;
    ErrorCode AccessPathBoundingBox(ScriptID property, IScriptRequestData& request, IScript* target) const override;
    ErrorCode AccessGraphicBounds(ScriptID property, IScriptRequestData& request, IScript* target) const override;
    ErrorCode SetItemGeometryMatrix(const VoMatrix& matrix, ScriptData& geometry) const override;
};
