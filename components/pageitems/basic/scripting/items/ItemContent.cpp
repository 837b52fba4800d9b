/*
 * Handles the script requests that concern what an item contains: facts about its linked image,
 * the way its SVG is exported, and an action on its text. The image facts come as text from a link
 * information provider that is chosen by property, and are then parsed, translated or passed on.
 * Reads go straight to the interfaces, while a put of the SVG type goes through a command.
 */
#include <charconv>

#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/ISVGAttributes.h"
#include "host/objectmodel/Services.h"
#include "host/placing/LinkInfo.h"
#include "host/text/ITextFlowUtils.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "host/values/Translation.h"
#include "pageitems/basic/export/SVGContent.h"
#include "pageitems/basic/scripting/items/ItemAccess.h"
#include "pageitems/basic/scripting/items/PageItemHandlers.h"
#include "pageitems/export/ExportIDs.h"

namespace PageItemHandlers {
namespace {

constexpr CodeTable<ClassID> kLinkInfoProviders{
    {p_ImageTypeName, kImageTypeLinkInfoBoss},
    {p_ImageColorSpace, kColorSpaceLinkInfoBoss},
    {p_ActualPpi, kActualResolutionLinkInfoBoss},
    {p_EffectivePpi, kEffectiveResolutionLinkInfoBoss},
};

constexpr CodeTable<SVGExportType> kSVGExportTypes{
    {en_SVGAsEmbedCode, SVGExportType::kEmbedCode},
    {en_SVGAsObjectTag, SVGExportType::kObjectTag},
    {en_SVGAsImageTag, SVGExportType::kImageTag},
};

constexpr auto kUnknownSVGExportType = "PageItemScriptProvider::AccessUseSVGAs() - unknown SVG Export Type!";

InterfacePtr<ILink> QueryLink(const UIDRef& item) {
    const Utils<ILinkUtils> links;
    // Without the link utilities the lookup is made with the invalid UID, and the caller takes a
    // nil link as missing data.
    return Query<ILink>(item.database, links ? links->FindLink(item) : kInvalidUID);
}

VoString LinkInfoText(const ILink& link, ClassID providerClass) {
    const auto resource = Query<ILinkResource>(GetDataBase(&link), link.GetResourceUID());
    for (const auto& provider : QueryServices<ILinkInfoProvider>(kLinkInfoService)) {
        // Providers are told apart by their class, and the first match answers. Without a match
        // the text is empty, which the caller cannot tell from a provider that has nothing to say.
        if (GetClass(provider) == providerClass) return provider->GetInfoText(link, resource);
    }
    return {};
}

/// 0 when the text does not begin with one.
VoReal LeadingNumber(std::string_view text) {
    // For a text of blanks alone the search gives npos, which the minimum cuts down to the size,
    // so that the whole text is removed and 0 remains.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    VoReal number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// From "300x150", or from "72" for both directions.
ScriptData ParseResolution(std::string_view text) {
    // In "300x150" the cross is at 3, which gives 300 and 150. In "72" there is none, so both
    // parts are the whole text and the answer is 72 twice.
    const std::size_t cross = text.find('x');
    return ScriptData::Reals(
        {LeadingNumber(text.substr(0, cross)), LeadingNumber(cross == text.npos ? text : text.substr(cross + 1))});
}

}  // namespace

ErrorCode GetImageInfo(ScriptCall& call) {
    const auto link = QueryLink(call.Item());
    if (!link) return kScriptMissingDataError;
    // Dereferenced without a test, so this handler may be entered in a property table only for the
    // properties that kLinkInfoProviders lists.
    const VoString text = LinkInfoText(*link, *kLinkInfoProviders.ValueOf(call.ID()));
    // An empty image type is a valid answer, but the other properties have no meaning without a
    // text.
    if (text.IsEmpty() && call.ID() != p_ImageTypeName) return kNoImageInfoError;
    if (call.ID() == p_ActualPpi || call.ID() == p_EffectivePpi) return call.Answer(ParseResolution(text.ToUTF8()));
    // Interchange files and scripts of older versions get the provider's text untranslated.
    const bool translate = !call.IsFVX() && call.IsAtLeast(kRk4ScriptVersion);
    return call.Answer(ScriptData::String(translate ? Translated(text) : text));
}

ErrorCode GetUseSVGAs(ScriptCall& call) {
    const auto attributes = Query<ISVGAttributes>(call.Object());
    if (!attributes) return kScriptMissingDataError;
    const ErrorCode result = call.AnswerCode(kSVGExportTypes, attributes->GetExportType());
    Verify(result == kSuccess, kUnknownSVGExportType);
    return result;
}

ErrorCode PutUseSVGAs(ScriptCall& call) {
    const auto code = call.NewValue(As::kEnumeration);
    if (!code) return call.Error();
    // An unknown code is refused before the item is touched.
    const auto type = kSVGExportTypes.ValueOf(*code);
    if (!Verify(type.has_value(), kUnknownSVGExportType)) return kFailure;

    // The command also reaches the graphic in a frame, and would pass over any other item with success.
    const UIDRef item = call.Item();
    if (!QuerySVGAttributes(item)) return kScriptMissingDataError;
    return NewCommand(kSetSVGExportTypeCmdBoss, item).Set<IIntData>(static_cast<int32_t>(*type)).Process();
}

ErrorCode ApplyTextFrameAction(ScriptCall& call) {
    const UIDRef item = call.Item();
    if (const ErrorCode error = CheckUnlockedAndPlaced(item)) return error;
    const auto frame = Query<IGraphicFrameData>(item);
    // Leads from the frame to its text content and on to the story. A gap anywhere on that path
    // ends in the missing object error below.
    const auto content = Query<ITextFrameAutoSizeData>(item.database, frame ? frame->GetTextContentUID() : kInvalidUID);
    const auto story = content ? content->QueryTextModel() : nullptr;
    if (!story) return kScriptMissingObjectError;
    // The range runs from 0 to the total length, so the action covers the whole story and not just
    // a part of it.
    return Utils<ITextFlowUtils>()->ApplyFrameAction(*story, 0, story->GetTotalLength());
}

}  // namespace PageItemHandlers
