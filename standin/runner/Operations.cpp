/*
 * Carries out the ops a script can ask for: a name is looked up in one constant table, whose row
 * holds the function to run and the fields it takes. The functions read those fields through the
 * request, which throws a `RequestError` for a wrong form, then work through the script engine,
 * the host's interfaces or the document helpers. What they share is the names bound in the
 * request's values. `new` and `open` bind `$doc` and its companions, and `swatch`, `save` and
 * `draw` read `$doc` back, so a document must be bound before them. A failure inside the host
 * comes back as an error code in the answer instead of an exception.
 */
#include "runner/Operations.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "commands/CommandProcessor.h"
#include "document/Documents.h"
#include "drawing/RecordingPort.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/commands/ErrorUtils.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"
#include "host/document/ILayerUtils.h"
#include "host/document/ILayoutPageUtils.h"
#include "host/document/IPageList.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadList.h"
#include "host/items/IGraphicFrameData.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/plugins/FvFile.h"
#include "host/scripting/HostScriptIDs.h"
#include "host/values/Translation.h"
#include "objectmodel/Session.h"
#include "placing/PlacedPictures.h"
#include "runner/Methods.h"
#include "runner/RequestError.h"
#include "runner/StyleActions.h"
#include "runner/Svg.h"

namespace {

constexpr int32_t kMostPages = 100;
constexpr VoReal kPictureMargin = 18;

ScriptData ObjectOf(const UIDRef& object) { return ScriptData::Object(Query<IScript>(object)); }

/// What `$name` stands for, which the script may have bound to something else.
template <class I>
InterfacePtr<I> Bound(const Request& request, const std::string& name) {
    // The name may now be bound to an object of another kind, for which the query gives no `I`, or
    // to one that is gone from its document, which `Exists` finds out. Both end in the same
    // message.
    auto object = Query<I>(request.Values().Named(name).QueryObject());
    if (!object || !GetUIDRef(object).Exists()) throw RequestError("$" + name + " is no longer what \"new\" bound");
    return object;
}

UIDRef CurrentDocument(const Request& request) { return GetUIDRef(Bound<IDocument>(request, "doc")); }

/// The document that `on` names, or else the newest.
UIDRef ChosenDocument(const Request& request) {
    // Without `on` this is whatever `$doc` is bound to now, so `open` moves it as well as `new`,
    // even when the file was open already.
    if (!request.Has("on")) return CurrentDocument(request);
    const auto document = Query<IDocument>(request.Target());
    if (!document) throw RequestError(R"("on" must be a document, such as "$doc")");
    return GetUIDRef(document);
}

// Numbers count from one and the first page goes without: index 0 gives "page", index 1 "page2",
// index 2 "page3".
std::string PageName(int32_t index) { return index == 0 ? "page" : "page" + std::to_string(index + 1); }

// Moves the names a script relies on to this document and answers with the document itself. All
// UIDs are paired with the document's own database, since a UID means nothing without one.
ScriptAnswer BindDocument(JsonValues& values, const UIDRef& document) {
    IDataBase* database = document.database;
    const auto bind = [&](const std::string& name, UID uid) { values.Bind(name, ObjectOf({database, uid})); };
    bind("doc", document.uid);
    bind("spread", GetSpreads(database)[0]);
    bind("layer", GetUID(Utils<ILayerUtils>()->QueryActiveLayer(Query<IDocument>(document))));
    bind("None", Utils<ISwatchUtils>()->GetNoneSwatchUID(database));
    bind("Black", Utils<ISwatchUtils>()->GetBlackSwatchUID(database));
    if (const auto styles = QueryPreferences<IStrokeStyleList>(database)) {
        bind("Solid", styles->GetStrokeType(kSolidStrokeBoss).style);
        bind("Dashed", styles->GetStrokeType(kDashedStrokeBoss).style);
    }

    const auto pages = Query<IPageList>(document);
    const int32_t count = pages->GetPageCount();
    // Page names are bound without gaps, which the clean-up below relies on: it stops at the first
    // name that was not bound. When two pages follow a document of five, this binds `page` and
    // `page2`, then `page3` to `page5` are unbound and the loop ends at `page6`.
    for (int32_t index = 0; index < count; ++index) bind(PageName(index), pages->GetNthPageUID(index));
    // The further pages of the document before.
    for (int32_t index = count; values.Unbind(PageName(index));) ++index;
    return {.value = ObjectOf(document)};
}

ScriptAnswer New(const Request& request) {
    PageSetup setup;
    if (request.Has("pages")) {
        // A value that is no integer becomes 0, which the range check refuses with the same
        // message as a number out of range.
        setup.pages = request.Value("pages").GetInt32().value_or(0);
        if (setup.pages < 1 || setup.pages > kMostPages) {
            throw RequestError("\"pages\" must be an integer from 1 to " + std::to_string(kMostPages));
        }
    }
    if (request.Has("size")) {
        const PageSizeLimits limits = Utils<ILayoutPageUtils>()->GetPageSizeLimits();
        // One range has to serve both numbers, so it runs from the larger minimum to the smaller
        // maximum. Whatever passes is then allowed as a width and as a height.
        const auto size = request.Numbers("size", 2, std::max(limits.minWidth, limits.minHeight),
                                          std::min(limits.maxWidth, limits.maxHeight));
        setup.width = size[0];
        setup.height = size[1];
        // A margin takes at most a quarter of either side, so at least half of the page is left
        // between two of them. A page of 40 by 200 gets a margin of 10 or less.
        setup.margin = std::min({setup.margin, setup.width / 4, setup.height / 4});
    }
    return BindDocument(request.Values(), Documents::New(setup));
}

ScriptAnswer Get(const Request& request) {
    // Read in a statement of its own because C++ leaves the order of arguments open: when both
    // fields are wrong, the message is about `on`.
    const auto target = request.Target();
    return request.Engine().Get(target, request.ID("id", IDKind::kProperty));
}

ScriptAnswer Set(const Request& request) {
    const auto target = request.Target();
    if (request.Has("values")) {
        if (request.Has("id") || request.Has("value")) {
            throw RequestError(R"(give "id" with "value", or "values", but not both)");
        }
        return request.Engine().Set(target, request.Parameters("values"));
    }
    // The braces are evaluated from left to right, so a bad `id` is reported before a bad `value`.
    // Below, this one parameter is passed as a pointer and a count of 1, and so takes the same
    // form as the list from `values`.
    const ScriptParameter value{request.ID("id", IDKind::kProperty), request.Value("value")};
    return request.Engine().Set(target, {&value, 1});
}

ScriptAnswer Call(const Request& request) {
    const ScriptList targets = request.Targets();
    const ScriptID method = request.ID("id", IDKind::kMethod);
    // `m_Create` cannot do without a class, so the field is then read even if it is absent, which
    // makes the request fail with the message for a missing field. Other methods may leave it out
    // and pass an empty ID.
    const bool hasClass = method == m_Create || request.Has("class");
    const ScriptID objectClass = hasClass ? request.ID("class", IDKind::kClass) : ScriptID();
    const auto parameters = request.Has("with") ? request.Parameters("with") : std::vector<ScriptParameter>();
    return CallMethod(request.Engine(), targets, method, objectClass, parameters);
}

ScriptAnswer All(const Request& request) {
    const auto parent = request.Target();
    return request.Engine().GetAll(parent, request.ID("class", IDKind::kClass));
}

ScriptAnswer Swatch(const Request& request) {
    constexpr int32_t kFull = 255;
    // The bounds keep each quotient below between 0 and 1: [255, 0, 51] becomes 1, 0 and 0.2.
    const auto rgb = request.Numbers("rgb", 3, 0, kFull);
    IDataBase* database = CurrentDocument(request).database;
    const UID swatch =
        Utils<ISwatchUtils>()->CreateColorSwatch(database, {rgb[0] / kFull, rgb[1] / kFull, rgb[2] / kFull});
    // The request itself was well formed, so the host's refusal is an answer with its error code
    // and not a `RequestError`.
    if (!swatch) return {ErrorUtils::VoGetGlobalErrorCode()};
    return {.value = ObjectOf({database, swatch})};
}

/// In words, as the host's menu shows it.
ScriptAnswer StepName(const std::optional<VoString>& name, const char* otherwise) {
    // The processor gives no name when there was no step to take, and the caller's text then says
    // which way it was.
    if (!name) throw RequestError(otherwise);
    return {.value = ScriptData::String(Translated(*name))};
}

ScriptAnswer Undo(const Request&) {
    return StepName(Session::Current().Processor().Undo(), "there is nothing to undo");
}
ScriptAnswer Redo(const Request&) {
    return StepName(Session::Current().Processor().Redo(), "there is nothing to redo");
}

ScriptAnswer Save(const Request& request) {
    const std::string file(request.Text("file"));
    Documents::Save(ChosenDocument(request), file);
    return {};
}

ScriptAnswer Open(const Request& request) {
    const std::string file(request.Text("file"));
    // A second copy of an open file could never be saved without losing the changes of the first.
    if (const auto open = QuerySession<IDocumentList>()->FindDocByFileSystemEntry(FvFile(file))) {
        // Nothing is loaded here: the names move to the document that is already open, with its
        // changes as they are.
        return BindDocument(request.Values(), GetUIDRef(open));
    }
    return BindDocument(request.Values(), Documents::Open(file));
}

ScriptAnswer Place(const Request& request) {
    const std::string file(request.Text("file"));
    // The checks go from the frame to the file, and each throws before `PlacedPictures::Place` is
    // reached, so a refused request leaves the frame's content alone.
    const UIDRef frame = GetUIDRef(request.Target());
    const auto frameData = Query<IGraphicFrameData>(frame);
    if (!frameData) throw RequestError(R"("on" must be a frame, such as a Rectangle)");
    if (frameData->GetTextContentUID()) throw RequestError("a text frame cannot take a picture");
    // Its items would be deleted in the picture's place.
    if (!PlacedPictures::TakesPicture(frame))
        throw RequestError("the frame holds items; a picture goes into a frame that is empty or holds a graphic");
    // Trying to open the file first tells one that cannot be read from one in the wrong format,
    // for which `Read` gives nothing.
    if (!std::ifstream(file)) throw RequestError("cannot read " + file);
    auto picture = PlacedPictures::Read(file);
    if (!picture) throw RequestError(file + " is no PNG or JPEG picture that can be read");
    const UIDRef image = PlacedPictures::Place(frame, *std::move(picture));
    if (!image) return {ErrorUtils::VoGetGlobalErrorCode()};
    return {.value = ObjectOf(image)};
}

// An absent field means false, but a value of another type is refused instead of being taken for
// false.
bool WantsEdges(const Request& request) {
    if (!request.Has("edges")) return false;
    const auto edges = request.Value("edges").GetBoolean();
    if (!edges) throw RequestError(R"("edges" must be true or false)");
    return *edges;
}

ScriptAnswer Draw(const Request& request) {
    const std::string file(request.Text("file"));
    const UIDRef document = ChosenDocument(request);
    const auto spread = Query<ISpread>(document.database, GetSpreads(document.database)[0]);
    // As it would print, unless the script asks for the edges of frames, as a layout view shows them.
    const DrawFlags flags = WantsEdges(request) ? DrawFlags::kFrameEdges : DrawFlags::kPrinting;
    const auto port = RecordingPort::Create();
    port->Draw(GetUIDRef(spread), flags);
    // The view is the area of the spread's pages, widened on every side by the negative inset
    // below: pages of 100 by 200 give a view of 136 by 236.
    VoRect view = spread->GetPagesBounds(Transform::CoordinateSpace::Pasteboard());

    // Opening the stream empties an existing file, so it comes after everything that can refuse
    // the request: a bad `edges` value leaves the earlier picture in place.
    std::ofstream out(file);
    if (!out) throw RequestError('"' + file + "\" cannot be written: " + std::strerror(errno));
    WriteSvg(out, port->GetPicture(), view.Inset(-kPictureMargin, -kPictureMargin));
    // The stream buffers what it is given, so a full disk may show only at this flush. The
    // destructor would drop that failure without a word.
    if (!out.flush()) throw RequestError('"' + file + "\" cannot be written: " + std::strerror(errno));
    return {};
}

// A row gives the name, the function, the fields beside the common ones and, where it is not a
// property, the kind of ID that a failure is about. `styles` fills all six places for fields; a
// seventh needs a larger array in `Operation`. Places a row does not use stay empty strings.
constexpr Operation kOperations[] = {
    {"new", New, {"pages", "size"}},
    {"get", Get, {"on", "id"}},
    {"set", Set, {"on", "id", "value", "values"}},
    {"call", Call, {"on", "id", "class", "with"}, IDKind::kMethod},
    {"all", All, {"on", "class"}, IDKind::kClass},
    {"swatch", Swatch, {"rgb"}},
    {"styles", StyleAction, {"do", "names", "using", "keep", "file", "clash"}},
    {"undo", Undo},
    {"redo", Redo},
    {"save", Save, {"on", "file"}},
    {"open", Open, {"file"}},
    {"draw", Draw, {"on", "file", "edges"}},
    {"place", Place, {"on", "file"}},
};

}  // namespace

const Operation& FindOperation(std::string_view name) {
    // The name must match exactly, case included. The result refers into the constant table, so it
    // stays valid for the whole run.
    const auto found = std::ranges::find(kOperations, name, &Operation::name);
    if (found == std::end(kOperations))
        throw RequestError("there is no op \"" + std::string(name) + "\"; pagehost --help lists them");
    return *found;
}
