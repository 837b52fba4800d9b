/*
 * Answers and changes what a frame holds, and fits content to frames or frames to content. Script
 * codes are looked up in tables of facade member functions, and the entry found is then called
 * through the facade; codes that need a different test first, such as `en_FrameToContent`, branch
 * off before the lookup. Work that has nothing to act on mostly counts as success, while unusable
 * codes are reported through the call.
 */
#include "pageitems/basic/scripting/transform/Content.h"

#include "host/items/IGraphicFrameData.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "pageitems/fitting/IFrameContentFacade.h"
#include "pageitems/fitting/IPrivateContentAwareFitManager.h"

namespace {

using Facade::IFrameContentFacade;
using Operation = ErrorCode (IFrameContentFacade::*)(const UIDList&) const;

struct Conversion {
    bool (IFrameContentFacade::*isPossible)(const UIDList&) const;
    Operation convert;
};

constexpr CodeTable<Conversion> kConversions{
    {en_GraphicType, {&IFrameContentFacade::CanConvertToGraphic, &IFrameContentFacade::ConvertToGraphic}},
    {en_TextType, {&IFrameContentFacade::CanConvertToText, &IFrameContentFacade::ConvertToText}},
    {en_Unassigned, {&IFrameContentFacade::CanConvertToUnassigned, &IFrameContentFacade::ConvertToUnassigned}},
};

constexpr CodeTable<Operation> kContentFittings{
    {en_CenterContent, &IFrameContentFacade::CenterContent},
    {en_ContentToFrameProportionally, &IFrameContentFacade::FitContentProportionally},
    {en_ContentToFrame, &IFrameContentFacade::FitContentToFrame},
    {en_FillProportionally, &IFrameContentFacade::FillFrameProportionally},
};

ScriptID ContentTypeOf(const IGraphicFrameData& frame) {
    if (!frame.IsGraphicFrame()) return en_Unassigned;
    // An empty graphic frame and one whose content has no text UID both count as `en_GraphicType`;
    // `en_Unassigned` is left for what is no graphic frame.
    return frame.HasContent() && frame.GetTextContentUID() != kInvalidUID ? en_TextType : en_GraphicType;
}

/// Content that does not lend itself is passed over, but a session that cannot fit in this way at all is a failure.
ErrorCode FitContentAware(const IFrameContentFacade& facade, const UIDList& items) {
    if (facade.CanContentAwareFit(items)) return facade.ContentAwareFit(items);
    return QuerySession<IPrivateContentAwareFitManager>() ? kSuccess : kFailure;
}

}  // namespace

ErrorCode GetContentType(ScriptCall& call) {
    const auto frame = Query<IGraphicFrameData>(call.Object());
    return frame ? call.Answer(ScriptData::Enumeration(ContentTypeOf(*frame))) : kScriptMissingObjectError;
}

ErrorCode PutContentType(ScriptCall& call) {
    const auto frame = Query<IGraphicFrameData>(call.Object());
    if (!frame) return kScriptMissingObjectError;
    const auto conversion = call.NewValue(kConversions);
    if (!conversion) return call.Error();
    // Putting the type that the frame already has succeeds here, before the facade is asked
    // whether it can convert. An unknown code has been turned down by then.
    if (call.NewValue(As::kEnumeration) == ContentTypeOf(*frame)) return kSuccess;
    const IFrameContentFacade& facade = *Utils<IFrameContentFacade>();
    return (facade.*conversion->isPossible)(call.Item()) ? (facade.*conversion->convert)(call.Item()) : kFailure;
}

ErrorCode FitItems(ScriptCall& call, const UIDList& items, ScriptID fitting) {
    const IFrameContentFacade& facade = *Utils<IFrameContentFacade>();
    if (fitting == en_FrameToContent) {
        return facade.HasFrameToFitToContent(items) ? facade.FitFrameToContent(items) : kSuccess;
    }
    // This test must stay ahead of the lookup. After it, an unknown code would fail even for items
    // that have nothing to fit.
    if (!facade.HasFrameWithFittableContent(items)) return kSuccess;
    if (fitting == en_ContentAwareFit) return FitContentAware(facade, items);
    const auto fit = kContentFittings.ValueOf(fitting);
    // The first star belongs to the operator `.*`, the second takes the member pointer out of the
    // lookup's result.
    return fit ? (facade.**fit)(items) : call.Invalid(p_Given);
}
