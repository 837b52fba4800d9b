/*
 * Binds the long-standing page item properties and methods to the functions of `PageItemHandlers`,
 * and lets scripts count, list and find items under a parent. Property and method calls go through
 * the two tables to a handler. Collection calls go to `IPageItemScriptUtils`, which gets the
 * parent and the request each time, so nothing is cached here. Lookup by name depends on the
 * scripting version of the request.
 */
#include "host/objectmodel/Utils.h"
#include "host/scripting/RepresentScriptProvider.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/scripting/items/PageItemHandlers.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"
#include "pageitems/basic/scripting/transform/Content.h"
#include "pageitems/basic/scripting/transform/ItemChange.h"
#include "pageitems/scripting/IPageItemScriptUtils.h"

namespace {

using namespace PageItemHandlers;

// Rows that share a handler differ only in their ID, which the handler must look at. Take care
// with scales and angles: the plain names use the `OnPasteboard` pair, while the names with
// `Absolute` use the handlers without that suffix. A swap would compile and give wrong numbers.
// The four image rows name no write handler.
constexpr PropertyRow kProperties[] = {
    {p_GeometricBounds, GetBounds, PutBounds},
    {p_VisibleBounds, GetBounds, PutBounds},
    {p_HorizontalScale, GetAngleOrScaleOnPasteboard, PutAngleOrScaleOnPasteboard},
    {p_VerticalScale, GetAngleOrScaleOnPasteboard, PutAngleOrScaleOnPasteboard},
    {p_RotationAngle, GetAngleOrScaleOnPasteboard, PutAngleOrScaleOnPasteboard},
    {p_ShearAngle, GetAngleOrScaleOnPasteboard, PutAngleOrScaleOnPasteboard},
    {p_AbsoluteHorizontalScale, GetAngleOrScale, PutAngleOrScale},
    {p_AbsoluteVerticalScale, GetAngleOrScale, PutAngleOrScale},
    {p_AbsoluteRotationAngle, GetAngleOrScale, PutAngleOrScale},
    {p_AbsoluteShearAngle, GetAngleOrScale, PutAngleOrScale},

    {p_LocalDisplaySetting, GetLocalDisplaySetting, PutLocalDisplaySetting},
    {p_ItemLayer, GetItemLayer, PutItemLayer},
    {p_Locked, GetLocked, PutLocked},

    {p_ContentType, GetContentType, PutContentType},
    {p_ImageTypeName, GetImageInfo},
    {p_ImageColorSpace, GetImageInfo},
    {p_ActualPpi, GetImageInfo},
    {p_EffectivePpi, GetImageInfo},
    {p_UseSVGAs, GetUseSVGAs, PutUseSVGAs},
    {p_IsMathMLObject, GetIsMathMLObject, PutIsMathMLObject},
    {p_MathMLFlag, GetMathMLFlag, PutMathMLFlag},
    {p_MathMLSourceString, GetMathMLSource, PutMathMLSource},

    // Neither can be set, though only one says so.
    {p_CodeIbov, GetItemAbove, [](ScriptCall&) { return kSuccess; }},
    {p_CodeIbel, GetItemBelow, [](ScriptCall&) { return kFailure; }},
};

// The ID picks the row, and shared handlers need it again to tell, say, bring to front from send
// to back. `m_RedefineScaling` and `m_CodeUxfm` are two IDs for the same work. `m_Create` differs
// from the others in its target, which is the parent of the new item.
constexpr MethodRow kMethods[] = {
    {m_Create, CreatePageItem},
    {m_Delete, DeletePageItem},
    {m_Duplicate, DuplicatePageItem},
    {m_Move, MovePageItem},

    {m_Rotate, TransformByMethod},
    {m_Resize, TransformByMethod},
    {m_Shear, TransformByMethod},
    {m_RedefineScaling, RedefineScaling},
    {m_CodeUxfm, RedefineScaling},
    {m_Fit, FitPageItem},

    {m_BringToFront, Restack},
    {m_BringForward, Restack},
    {m_SendBackward, Restack},
    {m_SendToBack, Restack},
    {m_Ungroup, Ungroup},
    {m_Unlink, UnlinkPageItem},
    {m_CodeCtRt, ApplyTextFrameAction},

    {m_IntersectPath, PathfinderMethod},
    {m_UnionPath, PathfinderMethod},
    {m_DifferencePath, PathfinderMethod},
    {m_ReverseDifferencePath, PathfinderMethod},
    {m_ExclusiveOrPath, PathfinderMethod},
    {m_MakeCompoundPath, MakeCompoundPath},
    {m_ReleaseCompoundPath, ReleaseCompoundPath},

    {m_CreateMathML, CreateMathML},
    {m_MathMLGlobalRequest, MathMLGlobalRequest},
    {m_MathMLItemRequest, MathMLItemRequest},
    {m_GetMathMLSessionString109, GetMathMLSessionString},
    {m_GetMathMLSessionString110, GetMathMLSessionString},
};

/// Finds and makes page items, and serves what they have had since the first scripting version.
class PageItemScriptProvider final : public TableScriptProvider<RepresentScriptProvider> {
public:
    explicit PageItemScriptProvider(IVoUnknown* boss) : TableScriptProvider(boss, kProperties, kMethods) {}

private:
    // Count, indexed access and full listing have to agree on which items belong to the parent.
    // All three leave that choice to the same utility, and a change to one of them must keep the
    // others in step.
    int32_t GetNumObjects(const IScriptRequestData& request, IScript* parent) override {
        return Utils<IPageItemScriptUtils>()->CountPageItems(parent, request);
    }

    ErrorCode AppendNthObject(const IScriptRequestData& request, IScript* parent, int32_t index,
                              ScriptList& objects) override {
        return Utils<IPageItemScriptUtils>()->AppendNthPageItem(index, parent, request, objects);
    }

    // The depth is set to children, so the listing does not go down into nested items.
    ErrorCode AppendAllObjects(const IScriptRequestData& request, IScript* parent, ScriptList& objects) override {
        return Utils<IPageItemScriptUtils>()->AppendAllPageItems(parent, request, objects,
                                                                 IPageItemScriptUtils::Depth::kChildren);
    }

    /// Old scripts get a list of all the items with that label.
    ErrorCode GetObjectByName(IScriptRequestData& request, IScript* parent) override {
        // From `kRk5ScriptVersion` on, the base class does the lookup. The version is that of the
        // request, so old and new scripts can run side by side and each get their own behaviour.
        if (request.GetRequestContext().version >= kRk5ScriptVersion) {
            return RepresentScriptProvider::GetObjectByName(request, parent);
        }
        const ScriptData& name = request.GetNameParameter();
        // `Verify` also returns its condition, so a name that is no string is both reported and
        // refused before the search.
        if (!Verify(name.GetType() == ScriptData::s_string, "Unsupported access data type for GetObject")) {
            return kScriptInvalidValueError;
        }
        ScriptList labelled;
        // The old lookup compares the `p_CodePtag` property, not `p_Name`. On an error the request
        // gets no return data. A search that succeeds without a match is answered with an empty
        // list.
        if (const ErrorCode error = AppendObjectsWhose(request, parent, p_CodePtag, name, labelled)) return error;
        // The result is a list even for a single match, which is what callers of the old form have
        // to expect.
        request.AppendReturnData(parent, request.GetDesiredType(), ScriptData::Objects(std::move(labelled)));
        return kSuccess;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemScriptProvider, kPageItemScriptProviderImpl);
