/*
 * Serves a set of page item properties from one table that pairs each property ID with a read and
 * a write handler. Geometry handlers pass the request on to `IPageItemScriptUtils`. The graphic
 * handlers follow UIDs through the item's database until they reach a block of bytes, and the
 * story offset is looked up from the anchor of an inline item. Each handler gets its target and
 * reports its result through the `ScriptCall`.
 */
#include "host/items/IHierarchy.h"
#include "host/items/StoredGraphicData.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/LinkInfo.h"
#include "host/text/IInlineData.h"
#include "host/text/ITextLookupUtils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/scripting/IPageItemScriptUtils.h"

namespace {

// Transform, geometry and path access must name the same owner, or a value read through one would
// not match what another writes. The box and bounds calls take no owner.
constexpr auto kOwnGeometry = IPageItemScriptUtils::GeometryOwner::kTarget;

ErrorCode AccessTransform(ScriptCall& call) {
    return Utils<IPageItemScriptUtils>()->AccessItemTransform(call.Request(), call.Object(), kOwnGeometry);
}

ErrorCode AccessGeometry(ScriptCall& call) {
    return Utils<IPageItemScriptUtils>()->AccessItemGeometry(call.Request(), call.Object(), kOwnGeometry);
}

ErrorCode AccessPaths(ScriptCall& call) {
    return Utils<IPageItemScriptUtils>()->AccessPathGeometry(call.ID(), call.Request(), call.Object(), kOwnGeometry);
}

ErrorCode AccessPathBox(ScriptCall& call) {
    return Utils<IPageItemScriptUtils>()->AccessPathBoundingBox(call.ID(), call.Request(), call.Object());
}

ErrorCode AccessGraphicBounds(ScriptCall& call) {
    return Utils<IPageItemScriptUtils>()->AccessGraphicBounds(call.ID(), call.Request(), call.Object());
}

// Empty when the UID leads to no data block, which lets `ReadContent` go on to its next source.
std::optional<ScriptStream> ReadBlock(IDataBase* database, UID uid) {
    const auto block = Query<IDataBlock>(database, uid);
    return block ? std::optional(block->Get()) : std::nullopt;
}

// Goes from the item to its link and from the link to its resource. Each missing step turns into
// nil and then into an empty result, so an unlinked item is no error here.
std::optional<ScriptStream> ReadEmbeddedResource(const UIDRef& item) {
    const auto links = Utils<ILinkUtils>();
    const auto link = links ? Query<ILink>(item.database, links->FindLink(item)) : nullptr;
    const auto resource = link ? Query<ILinkResource>(item.database, link->GetResourceUID()) : nullptr;
    return resource ? resource->ReadEmbeddedData() : std::nullopt;
}

// Two hops are needed: the proxy holds the UID of its data object, and that object holds the UID
// of the block with the bytes.
std::optional<ScriptStream> ReadPreview(const UIDRef& item) {
    const auto proxy = Query<IGraphicProxy>(item);
    if (!proxy) return std::nullopt;
    const auto data = Query<IVoUnknown>(item.database, proxy->GetProxyDataUID(), IID_IGRAPHICPROXYDATA);
    const auto block = Query<IAttrUIDData>(data);
    return block ? ReadBlock(item.database, block->Get()) : std::nullopt;
}

/// The best that the document holds of a graphic.
std::optional<ScriptStream> ReadContent(const UIDRef& item) {
    // The order is the ranking: embedded bytes, then the stored data link, then the preview. A
    // stored link whose block cannot be read does not end the search but falls through to the
    // preview.
    if (auto embedded = ReadEmbeddedResource(item)) return embedded;
    if (const auto link = Query<IStoredDataLink>(item)) {
        if (auto stored = ReadBlock(item.database, link->GetDataUID())) return stored;
    }
    return ReadPreview(item);
}

// `kRead` is the only difference between the content and the preview property. An empty result
// becomes an error, so a script can tell missing data from a stream.
template <auto kRead>
ErrorCode GetStoredGraphicData(ScriptCall& call) {
    auto bytes = kRead(call.Item());
    return bytes ? call.Answer(ScriptData::Stream(*std::move(bytes))) : kScriptMissingDataError;
}

ErrorCode PutStoredGraphicData(ScriptCall&) { return kFailure; }

ErrorCode GetStoryOffset(ScriptCall& call) {
    // An item outside text is answered with a nil object and success. The test must come first,
    // since the lines below use the anchor without a check.
    if (!Utils<IPageItemTypeUtils>()->IsInline(call.Item())) return call.Answer(ScriptData::Object(nullptr));
    // The anchor is asked of the root of the item's hierarchy, so an item nested inside an inline
    // one finds it too.
    const auto anchor = Query<IInlineData>(Query<IHierarchy>(call.Item())->QueryRoot());
    const TextIndex index = anchor->GetAnchorIndex();
    // Start and end are the same index, so the range is empty and marks the anchor's position, not
    // a run of text.
    return call.Answer(ScriptData::Object(
        Utils<ITextLookupUtils>()->QueryTextObject(anchor->QueryTextModel(), {index, index}, c_CodeCins)));
}

ErrorCode PutStoryOffset(ScriptCall&) {
    ASSERT_FUNC("The story offset property is a read only property");
    return kFailure;
}

// The geometry rows name one function for both directions, because it hands on the whole request.
// `AccessProperty` also searches this table, so a new row is covered by its check at once.
constexpr PropertyRow kProperties[] = {
    {p_ItemTransform, AccessTransform, AccessTransform},
    {p_ItemGeometry, AccessGeometry, AccessGeometry},
    {p_ContentGeometry, AccessPaths, AccessPaths},
    {p_PathGeometry, AccessPaths, AccessPaths},
    {p_PathBoundingBox, AccessPathBox, AccessPathBox},
    {p_GraphicBounds, AccessGraphicBounds, AccessGraphicBounds},
    {p_GraphicContent, GetStoredGraphicData<ReadContent>, PutStoredGraphicData},
    {p_GraphicProxy, GetStoredGraphicData<ReadPreview>, PutStoredGraphicData},
    {p_StoryOffset, GetStoryOffset, PutStoryOffset},
};

/// What only the older interchange format asks of an item. Anyone else is reported, and served all the same.
class PageItemFVXPropsScriptProvider final : public TableScriptProvider<> {
public:
    explicit PageItemFVXPropsScriptProvider(IVoUnknown* boss) : TableScriptProvider(boss, kProperties) {}

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) override {
        // Properties outside this table go to the base class unreported. The outcome of `Verify`
        // is not used, so the call goes on in either case.
        if (std::ranges::count(kProperties, property, &PropertyRow::id) > 0) {
            Verify(request.GetRequestContext().isFVX, "This property is only accessible for Save Backwards");
        }
        return TableScriptProvider::AccessProperty(property, request, object);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemFVXPropsScriptProvider, kPageItemFVXPropsScriptProviderImpl);
