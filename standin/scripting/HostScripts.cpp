// The script objects of the host's own bosses, and their provider.

#include <cmath>

#include "host/attributes/ISwatchList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/document/ILayerList.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadList.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/CScript.h"
#include "host/scripting/HostScriptIDs.h"
#include "host/scripting/IScriptErrorUtils.h"
#include "host/scripting/RepresentScriptProvider.h"
#include "objectmodel/HostImplementation.h"

namespace {

// The type is set once, at construction, and follows from the template argument alone.
template <uint32_t kClass>
class FixedScript : public CScript {
public:
    explicit FixedScript(IVoUnknown* boss) : CScript(boss) { SetObjectType(ScriptID(kClass)); }
};

/// Its parent is its spread.
template <uint32_t kClass>
class SpreadMemberScript final : public FixedScript<kClass> {
public:
    using FixedScript<kClass>::FixedScript;

    // CScript would name the root of the database as the parent, so this goes through the
    // hierarchy to the spread instead. The leading colons pick the free function, since the member
    // GetDataBase, which takes a context, would hide it.
    InterfacePtr<IVoUnknown> QueryParent(VoIID iid, const RequestContext&) const override {
        return Query<IVoUnknown>(::GetDataBase(this), Query<IHierarchy>(this)->GetSpreadUID(), iid);
    }
};

using ApplicationScript = FixedScript<c_Application.Get()>;
using DocumentScript = FixedScript<c_Document.Get()>;
using SpreadScript = FixedScript<c_Spread.Get()>;
using MasterSpreadScript = FixedScript<c_MasterSpread.Get()>;
using LayerScript = FixedScript<c_Layer.Get()>;
using SwatchScript = FixedScript<c_Swatch.Get()>;
using StrokeStyleScript = FixedScript<c_StrokeStyle.Get()>;
using StoryScript = FixedScript<c_CodeCflo.Get()>;
using PageScript = SpreadMemberScript<c_Page.Get()>;
using GuideScript = SpreadMemberScript<c_Guide.Get()>;

// Lists the children of one class below a parent. Counting, indexing and listing in
// HostScriptProvider all go through here, so they agree on membership and order. A class that the
// parent does not hold gives an empty list.
UIDList Members(ScriptID objectClass, const IScript* parent) {
    IDataBase* database = GetDataBase(parent);
    UIDList members(database);
    // Must come before the test for the root, which a spread would fail.
    if (const auto spread = Query<ISpread>(parent); spread && objectClass == c_Page) return spread->GetPages();
    // From here on the parent is the root of its database. Any other object, or one without a
    // database, has no members.
    if (!database || GetUIDRef(parent) != GetRootRef(database)) return members;

    if (objectClass == c_Spread) return GetSpreads(database);
    if (objectClass == c_MasterSpread) return GetSpreads<IMasterSpreadList>(database);
    if (objectClass == c_Page) {
        // Pages are listed spread by spread, so their index runs on through the whole document.
        for (const auto& spread : ItemsWith<ISpread>(GetSpreads(database))) members.Append(spread->GetPages());
    } else if (const auto layers = Query<ILayerList>(parent); layers && objectClass == c_Layer) {
        // Starts at kFirstUserLayer, so layers before it are neither counted nor reachable by
        // index.
        for (int32_t index = ILayerList::kFirstUserLayer; index < layers->GetCount(); ++index) {
            members.Append(layers->GetLayerUID(index));
        }
    } else if (const auto swatches = QueryPreferences<ISwatchList>(database); swatches && objectClass == c_Swatch) {
        for (const UID swatch : swatches->GetSwatches()) members.Append(swatch);
    }
    return members;
}

// The tag is kept by CScript, so a script object of another kind gets kScriptUnsupportedError for
// reading as well as writing.
ErrorCode AccessLabel(IScriptRequestData& request, IScript* object) {
    auto* labelled = dynamic_cast<CScript*>(object);
    if (!labelled) return kScriptUnsupportedError;
    if (request.IsPropertyGet()) {
        request.AppendReturnData(object, p_CodePtag, ScriptData::String(labelled->GetTag()));
        return kSuccess;
    }
    const auto label = request.ExtractRequestData(p_CodePtag)->GetString();
    if (!label) return Utils<IScriptErrorUtils>()->SetInvalidValueError(request, p_CodePtag);
    // Opened only after the value has been checked, so a refused label leaves no sequence behind.
    const CmdUtils::SequenceContext sequence("Set Label");
    labelled->SetTag(*label);
    return kSuccess;
}

/// Its name, and its colour as whole levels from 0 to 255; none for the None swatch.
ErrorCode GetSwatch(ScriptID property, IScriptRequestData& request, IScript* object) {
    const UIDRef swatch = GetUIDRef(object);
    if (property == p_Name) {
        request.AppendReturnData(object, p_Name, ScriptData::String(Utils<ISwatchUtils>()->GetSwatchName(swatch)));
        return kSuccess;
    }
    ScriptListData levels;
    if (const auto color = Utils<ISwatchUtils>()->GetColor(swatch)) {
        for (const VoReal component : {color->red, color->green, color->blue}) {
            // Rounds instead of cutting off: 0.5 becomes 127.5 and then 128, where a plain cast
            // would give 127.
            levels.push_back(ScriptData::Integer(static_cast<int32_t>(std::lround(component * 255))));
        }
    }
    request.AppendReturnData(object, p_ColorValue, ScriptData::List(std::move(levels)));
    return kSuccess;
}

class HostScriptProvider final : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    // The label is served for any object. Name and colour are taken over only for swatches, so
    // p_Name on another class still reaches the base class.
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) override {
        if (property == p_CodePtag) return AccessLabel(request, object);
        if ((property == p_Name || property == p_ColorValue) &&
            object->GetObjectType(request.GetRequestContext()) == c_Swatch) {
            return GetSwatch(property, request, object);
        }
        return RepresentScriptProvider::AccessProperty(property, request, object);
    }

private:
    // The list is built anew for each call, so the count follows changes in the document.
    int32_t GetNumObjects(const IScriptRequestData& request, IScript* parent) override {
        return Members(request.GetDesiredType(), parent).Length();
    }

    // The index must lie within the count that GetNumObjects gives for the same request and
    // parent, as it is not tested here.
    ErrorCode AppendNthObject(const IScriptRequestData& request, IScript* parent, int32_t index,
                              ScriptList& objects) override {
        objects.push_back(Query<IScript>(Members(request.GetDesiredType(), parent).GetRef(index)));
        return kSuccess;
    }

    // Adds behind whatever the caller already has in objects.
    ErrorCode AppendAllObjects(const IScriptRequestData& request, IScript* parent, ScriptList& objects) override {
        std::ranges::move(ItemsWith<IScript>(Members(request.GetDesiredType(), parent)), std::back_inserter(objects));
        return kSuccess;
    }
};

}  // namespace

// The macro gets the alias names, because the script classes themselves are templates. A new alias
// has to be listed here too.
DEFINE_HOST_IMPLEMENTATION(ApplicationScript);
DEFINE_HOST_IMPLEMENTATION(DocumentScript);
DEFINE_HOST_IMPLEMENTATION(SpreadScript);
DEFINE_HOST_IMPLEMENTATION(MasterSpreadScript);
DEFINE_HOST_IMPLEMENTATION(LayerScript);
DEFINE_HOST_IMPLEMENTATION(SwatchScript);
DEFINE_HOST_IMPLEMENTATION(StrokeStyleScript);
DEFINE_HOST_IMPLEMENTATION(StoryScript);
DEFINE_HOST_IMPLEMENTATION(PageScript);
DEFINE_HOST_IMPLEMENTATION(GuideScript);
DEFINE_HOST_IMPLEMENTATION(HostScriptProvider);
