/*
 * Runs script requests against providers: properties are read and written, methods called and
 * collections searched. Each entry point checks its targets, finds providers by class, version and
 * sometimes parent class through ScriptTables, fills a ScriptRequestData and lets the provider
 * append results to it, which Conclude turns into a ScriptAnswer. Property access brackets each
 * provider's work with its pre and post calls, while methods split their targets into batches by
 * provider. Set and Call validate values and bindings before a provider does any work, and run
 * inside a command sequence that receives the outcome.
 */
#include "scripting/ScriptEngine.h"

#include <algorithm>
#include <cmath>

#include "host/commands/CmdUtils.h"
#include "host/geometry/GeometryIDs.h"
#include "host/items/ItemIDs.h"
#include "host/scripting/IScriptErrorUtils.h"
#include "objectmodel/ObjectModel.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/PrivateScriptUtils.h"
#include "scripting/ScriptRequestData.h"
#include "scripting/ScriptTable.h"

namespace {

using Kind = ScriptBinding::Kind;

// Both arguments are evaluated before the call, so in FirstOf(a(), b()) the second step runs even
// if the first failed; only the reported error is chosen here.
ErrorCode FirstOf(ErrorCode first, ErrorCode second) { return first != kSuccess ? first : second; }

// A missing binding and a provider that is not installed both come out as null, and callers report
// either as unsupported.
IScriptProvider* ProviderOf(const ScriptBinding* binding) {
    return binding ? PrivateScriptUtils::Get().FindProvider(binding->provider) : nullptr;
}

ErrorCode CheckTarget(const IScript* object, const RequestContext& context) {
    if (!object) return kScriptMissingObjectError;
    return object->HasBeenDeleted(context) ? kScriptObjectDeletedError : kSuccess;
}

/// Keeps deleted objects, and numbers that are not finite, away from the providers.
ErrorCode CheckValue(const ScriptData& value, const RequestContext& context) {
    if (const ScriptListData* elements = value.GetList()) {
        for (const ScriptData& element : *elements) {
            if (const ErrorCode error = CheckValue(element, context)) return error;
        }
    } else if (const auto number = value.GetUnit(UnitType::kPoints, context)) {
        // Integers, reals and measurements all reach this test, because GetUnit accepts each of
        // them; in points the factor is 1, so the number is tested unscaled.
        if (!std::isfinite(*number)) return kScriptInvalidValueError;
    } else if (const auto objects = value.GetObjectList()) {
        for (const auto& object : *objects) {
            // A null object is let through, so providers must be ready to meet one.
            if (object && object->HasBeenDeleted(context)) return kScriptObjectDeletedError;
        }
    }
    return kSuccess;
}

ErrorCode InsertParameters(ScriptRequestData& request, std::span<const ScriptParameter> parameters) {
    for (const auto& [id, value] : parameters) {
        if (const ErrorCode error = CheckValue(value, request.GetRequestContext())) {
            // The first bad value stops the loop, and the fault is recorded under that parameter's
            // ID so that the answer can name it.
            return Utils<IScriptErrorUtils>()->SetInvalidValueError(request, id, error);
        }
        request.InsertRequestData(id, value);
    }
    return kSuccess;
}

ScriptAnswer Conclude(ScriptRequestData& request, ErrorCode error, ScriptID id) {
    if (error == kSuccess) return {.value = request.TakeValue()};
    const ScriptFault& fault = request.GetFault();
    // The recorded fault is used only if it explains this very error. One left by a different
    // error would name the wrong parameter, so the caller's ID is given instead.
    return fault.error == error ? ScriptAnswer{error, fault.id, fault.value} : ScriptAnswer{error, id};
}

// Properties.

struct Access {
    ScriptID property;
    // Borrowed, and null until AccessAll has looked it up.
    IScriptProvider* provider = nullptr;
    bool isOpen = false;  ///< This one began its provider's accesses, and they have not ended.
};

/// The other attributes depend on these.
void MovePaintToFront(std::span<Access> accesses) {
    static constexpr ScriptID kFirst[] = {p_FillColor, p_StrokeColor, p_StrokeWeight, p_StrokeType};
    if (accesses.size() < 2) return;
    // Sorts by position in kFirst. Properties not listed there all get its end as key and, the
    // sort being stable, keep the caller's order: weight, X, fill becomes fill, weight, X.
    std::ranges::stable_sort(accesses, {},
                             [](const Access& access) { return std::ranges::find(kFirst, access.property); });
}

ErrorCode Open(Access& first, ScriptRequestData& request, IScript* object) {
    // Set before the calls, so that a provider whose pre calls fail is still closed by the
    // clean-up in AccessAll.
    first.isOpen = true;
    const ErrorCode outer = first.provider->PreAccessProperties(request, object);
    return FirstOf(outer, first.provider->PreAccessProperty(first.property, request, object));
}

ErrorCode Close(Access& first, ScriptRequestData& request, IScript* object) {
    // Clearing the flag makes a second Close do nothing, so the clean-up can call it on every
    // access. The post calls mirror Open in reverse order and use the property that opened the
    // provider, not the last one accessed.
    if (!std::exchange(first.isOpen, false)) return kSuccess;
    const ErrorCode inner = first.provider->PostAccessProperty(first.property, request, object);
    return FirstOf(inner, first.provider->PostAccessProperties(request, object));
}

/// A provider is closed right after its last property, so that the properties that follow see what it applied.
ScriptAnswer AccessAll(std::span<Access> accesses, ScriptRequestData& request, IScript* object) {
    const RequestInfo& info = request.GetRequestInfo();
    // Every property is resolved before the first provider is opened, so an unsupported or
    // read-only one rejects the whole set with nothing applied.
    for (Access& access : accesses) {
        const auto* binding =
            ScriptTables::Find(Kind::kProperty, info.objectClass, access.property, info.context.version);
        access.provider = ProviderOf(binding);
        if (!access.provider) return {kScriptUnsupportedError, access.property};
        if (binding->readOnly && request.IsPropertyPut()) return {kScriptReadOnlyError, access.property};
    }
    for (auto access = accesses.begin(); access != accesses.end(); ++access) {
        // The earliest access with the same provider carries the open flag for all of them. With
        // providers A, B, A, the third access finds the first one, sees A still open and goes on
        // without opening it again.
        Access& first = *std::ranges::find(accesses, access->provider, &Access::provider);
        // Counts from the current access onward, so 1 means that no later property needs this
        // provider. In A, B, A the counts for A are 2 and then 1, and A closes at the third
        // access.
        const bool isLast = std::ranges::count(access, accesses.end(), access->provider, &Access::provider) == 1;

        ErrorCode error = first.isOpen ? kSuccess : Open(first, request, object);
        if (error == kSuccess) error = access->provider->AccessProperty(access->property, request, object);
        if (error == kSuccess && isLast) error = Close(first, request, object);
        // Commands run by a provider can leave a global error although the provider returned
        // success, so a put checks for that as well.
        if (request.IsPropertyPut()) error = FirstOf(error, ErrorUtils::VoGetGlobalErrorCode());
        if (error == kSuccess) continue;

        // Taken before the clean-up, because the post calls work on the same request and could
        // replace the fault that explains this error.
        ScriptAnswer failure = Conclude(request, error, access->property);
        // Errors from closing are dropped here, since the first failure is the one to report.
        for (Access& begun : accesses) Close(begun, request, object);
        return failure;
    }
    return Conclude(request, kSuccess, {});
}

// Methods.

/// Targets that follow each other and have one provider.
struct Batch {
    IScriptProvider* provider;
    // One past the batch's last index; its first index is the end of the batch before, or 0.
    std::size_t end;
};

/// Telling a page item's type looks at its frame, its path and its flex settings. A long list of items is most of
/// all a wait for memory, so the items some turns ahead are asked for first.
void PrefetchTypes(const ScriptList& objects, std::size_t index) {
    constexpr std::size_t kFurthest = 4 * kPrefetchTurns;
    constexpr VoIID kUsed[] = {IID_IFRAMETYPE, IID_IGRAPHICFRAMEDATA, IID_IPATHGEOMETRY,
                               IID_IFLEXLAYOUTCONTAINERATTRIBUTES};
    // The object's own memory is requested here, ahead of its turn, because GetBoss() below has to
    // be called on it. The bound keeps the index within the list.
    if (index + kFurthest < objects.size()) PrefetchLine(objects[index + kFurthest].get());
    PrefetchAhead(index, objects.size(), kUsed, [&](std::size_t at) { return &objects[at]->GetBoss(); });
}

/// Nothing when one of the targets has no provider. The target of `m_Create` is the parent, whose class takes part.
std::optional<std::vector<Batch>> SplitByProvider(const ScriptList& objects, ScriptID method, const RequestInfo& info,
                                                  const std::function<void(const ScriptBinding&)>& onBinding) {
    const ScriptID parentClass =
        method == m_Create && !objects.empty() ? objects.front()->GetObjectType(info.context) : ScriptID();
    const auto providerFor = [&](ScriptID scriptClass) {
        // The parent class is an empty ID except for creation, where the same class may be bound
        // differently under different parents.
        const auto* binding = ScriptTables::Find(Kind::kMethod, scriptClass, method, info.context.version, parentClass);
        // Called once for each run of targets of equal class, not once for each target.
        if (binding && onBinding) onBinding(*binding);
        return ProviderOf(binding);
    };
    // The first batch comes from the request's class, which Call has set even when there are no
    // targets, so an empty call still needs a provider. For creation it stays the only batch.
    std::vector<Batch> batches{{providerFor(info.objectClass), objects.size()}};
    ScriptID previous = info.objectClass;
    for (std::size_t index = 1; method != m_Create && index < objects.size(); ++index) {
        PrefetchTypes(objects, index);
        const ScriptID scriptClass = objects[index]->GetObjectType(info.context);
        // Neighbours of equal class share a provider, so the table is searched only when the class
        // changes.
        if (std::exchange(previous, scriptClass) == scriptClass) continue;
        IScriptProvider* provider = providerFor(scriptClass);
        // Different classes may still share a provider. For classes X, X, Y, Z with providers A,
        // A, A, B, this gives A ending at 3 and B ending at 4.
        if (provider == batches.back().provider) continue;
        batches.back().end = index;
        batches.push_back({provider, objects.size()});
    }
    // One unsupported target rejects the call before a provider has run, so no part of the list is
    // changed.
    if (std::ranges::count(batches, nullptr, &Batch::provider) > 0) return std::nullopt;
    return batches;
}

ErrorCode FirstError(std::span<const ScriptResult> results) {
    const auto failed =
        std::ranges::find_if(results, [](const ScriptResult& result) { return result.error != kSuccess; });
    return failed == results.end() ? kSuccess : failed->error;
}

ErrorCode RunBatches(std::span<const Batch> batches, const ScriptList& objects, ScriptID method,
                     ScriptRequestData& request) {
    ErrorCode error = kSuccess;
    std::size_t begin = 0;
    for (const auto& [provider, end] : batches) {
        // Results pile up in the request across batches; remembering the count lets this batch be
        // judged by its own results.
        const std::size_t earlierResults = request.GetResults().size();
        // A single batch covers the whole list, which can be passed as it is; otherwise a sublist
        // is built for each provider.
        if (batches.size() == 1) {
            provider->HandleMethodOnObjects(method, request, objects);
        } else {
            provider->HandleMethodOnObjects(method, request, {objects.begin() + begin, objects.begin() + end});
        }
        begin = end;
        error = FirstOf(error, FirstError(request.GetResults().subspan(earlierResults)));
        error = FirstOf(error, ErrorUtils::VoGetGlobalErrorCode());
        // In the other error mode the later batches still run, but the answer keeps the first
        // error.
        if (error != kSuccess && request.GetErrorMode() == ErrorMode::kStopAtFirstError) break;
    }
    return error;
}

/// Each reported outcome keeps or takes back what changed since the one before.
ScriptAnswer RunOneByOne(std::span<const Batch> batches, const ScriptList& objects, ScriptID method,
                         ScriptRequestData& request) {
    // Declared before `share` so that it is destroyed after it: the shares are nested inside this
    // sequence.
    CmdUtils::SequenceContext step;
    std::optional<CmdUtils::AbortableSequence> share(std::in_place);
    std::vector<ErrorCode> outcomes;
    std::size_t settledResults = 0;
    // Called for each outcome while the batches run. For a success followed by a failure, the
    // first share is kept, the second is taken back, and a fresh one is opened after each.
    request.onOutcome = [&](ErrorCode outcome) {
        outcomes.push_back(outcome);
        settledResults = request.GetResults().size();
        share->EndOrAbort(outcome);
        share.emplace();
    };
    const ErrorCode error = RunBatches(batches, objects, method, request);
    // The callback refers to local variables by reference, and the request outlives this function,
    // so it must not stay set.
    request.onOutcome = nullptr;
    // Settles work done after the last reported outcome. Only results from settledResults onward
    // count, so a failure that was already dealt with does not undo this last share.
    share->EndOrAbort(
        FirstOf(FirstError(request.GetResults().subspan(settledResults)), ErrorUtils::VoGetGlobalErrorCode()));
    // The failure has been settled by its share and is kept in `error`, so it should not still be
    // pending when the outer step ends.
    ErrorUtils::VoSetGlobalErrorCode(kSuccess);

    // step.End() runs even when `error` is already set, since it is evaluated as an argument; its
    // own error shows only if the batches succeeded.
    ScriptAnswer answer = Conclude(request, FirstOf(error, step.End()), method);
    answer.outcomes = std::move(outcomes);
    return answer;
}

// Collections.

ScriptAnswer LookUp(const RequestContext& context, IScript* parent, ScriptID objectClass, ObjectForm form,
                    int32_t index = 0, const ScriptData& name = {}) {
    if (const ErrorCode error = CheckTarget(parent, context)) return {error, objectClass};
    // The same object class can have different providers under different parents, so the parent's
    // type is part of the search.
    IScriptProvider* provider = ProviderOf(
        ScriptTables::Find(Kind::kCollection, objectClass, {}, context.version, parent->GetObjectType(context)));
    if (!provider) return {kScriptUnsupportedError, objectClass};
    const auto request = ScriptRequestData::Create({.kind = RequestKind::kGetObject,
                                                    .context = context,
                                                    .desiredType = objectClass,
                                                    .objectClass = objectClass,
                                                    .objectForm = form,
                                                    .index = index,
                                                    .name = name});
    return Conclude(*request, provider->GetObject(*request, parent), objectClass);
}

}  // namespace

ScriptAnswer ScriptEngine::Get(IScript* object, ScriptID property) const {
    if (const ErrorCode error = CheckTarget(object, context)) return {error, property};
    const auto request = ScriptRequestData::Create(
        {.kind = RequestKind::kPropertyGet, .context = context, .objectClass = object->GetObjectType(context)});
    Access access{property};
    return AccessAll({&access, 1}, *request, object);
}

ScriptAnswer ScriptEngine::Set(IScript* object, std::span<const ScriptParameter> values) const {
    // Named in the answer when a failure cannot be tied to one property; an empty ID if there are
    // no values.
    const ScriptID first = values.empty() ? ScriptID() : values.front().id;
    if (const ErrorCode error = CheckTarget(object, context)) return {error, first};
    const auto request = ScriptRequestData::Create(
        {.kind = RequestKind::kPropertyPut, .context = context, .objectClass = object->GetObjectType(context)});
    // Values are checked before the sequence begins, so a bad one is rejected with nothing to
    // undo.
    if (const ErrorCode error = InsertParameters(*request, values)) return Conclude(*request, error, first);

    std::vector<Access> accesses;
    accesses.reserve(values.size());
    // Built from what the request holds after insertion, so the accesses match the values that
    // providers will find there.
    for (const ScriptParameter& value : request->GetParameters()) accesses.push_back({value.id});
    MovePaintToFront(accesses);

    CmdUtils::SequenceContext step;
    ScriptAnswer answer = AccessAll(accesses, *request, object);
    // The listeners work as the step ends, and may still make it fail.
    if (const ErrorCode error = step.End(answer.error); error != answer.error) return {error, first};
    return answer;
}

ScriptAnswer ScriptEngine::Call(const ScriptList& objects, ScriptID method, std::span<const ScriptParameter> parameters,
                                ScriptID objectClass) const {
    for (const auto& object : objects) {
        if (const ErrorCode error = CheckTarget(object, context)) return {error, method};
    }
    // Creation cannot take the class from its target, which is the parent, so the caller has to
    // name it.
    if (method == m_Create && !objectClass) return {kScriptMissingParameterError, p_ObjectClass};
    // For other methods the first target decides, and a class passed by the caller is ignored;
    // that class matters only when there are no targets.
    if (method != m_Create && !objects.empty()) objectClass = objects.front()->GetObjectType(context);
    if (!objectClass) objectClass = c_PageItem;

    const auto request = ScriptRequestData::Create({.context = context,
                                                    .desiredType = objectClass,
                                                    .objectClass = objectClass,
                                                    .objectMode = objectMode,
                                                    .errorMode = errorMode});
    // Comes before the parameters are inserted, so an unsupported method is reported ahead of an
    // invalid value.
    const auto batches = SplitByProvider(objects, method, request->GetRequestInfo(), onMethodBinding);
    if (!batches) return {kScriptUnsupportedError, method};
    if (const ErrorCode error = InsertParameters(*request, parameters)) return Conclude(*request, error, method);
    if (objectMode == ObjectMode::kOneByOne) return RunOneByOne(*batches, objects, method, *request);

    CmdUtils::SequenceContext step;
    // Works from the inside out: the batches run, their error ends the step, and what End returns
    // becomes the answer's error.
    return Conclude(*request, step.End(RunBatches(*batches, objects, method, *request)), method);
}

ScriptAnswer ScriptEngine::GetAll(IScript* parent, ScriptID objectClass) const {
    return LookUp(context, parent, objectClass, ObjectForm::kAll);
}

ScriptAnswer ScriptEngine::Count(IScript* parent, ScriptID objectClass) const {
    return LookUp(context, parent, objectClass, ObjectForm::kCount);
}

ScriptAnswer ScriptEngine::GetNth(IScript* parent, ScriptID objectClass, int32_t index) const {
    // The index is passed on unchanged; RepresentScriptProvider::GetObject resolves negative ones
    // against the count.
    return LookUp(context, parent, objectClass, ObjectForm::kByIndex, index);
}

ScriptAnswer ScriptEngine::GetByName(IScript* parent, ScriptID objectClass, const ScriptData& name) const {
    return LookUp(context, parent, objectClass, ObjectForm::kByName, 0, name);
}
