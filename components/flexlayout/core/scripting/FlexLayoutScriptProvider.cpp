/*
 * Gives scripts access to the flex settings of items, the methods that insert items into a
 * container, and the collection of flex objects. Two constant tables map property and method IDs
 * to small handlers, which the base class is given on construction. Property handlers read a
 * record's field directly but write through the setters of IFlexLayoutScriptUtils. AccessProperty
 * first redirects container size modes to those of a child where the object cannot be a container.
 * The collection is searched anew on each request, so an index holds only while the items stay the
 * same.
 */
#include "flexlayout/core/scripting/FlexCodes.h"
#include "flexlayout/core/scripting/FlexRecords.h"
#include "flexlayout/core/support/FlexNotices.h"
#include "flexlayout/core/support/MoveToParent.h"
#include "host/document/IDocument.h"
#include "host/document/IGuideData.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadList.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/RepresentScriptProvider.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"
#include "pageitems/flexlayout/IFlexLayoutFacade.h"
#include "pageitems/flexlayout/IFlexLayoutScriptUtils.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/state/Locks.h"

namespace {

using Container = FlexContainerAttrs;
using Content = FlexContentAttrs;
using Setters = IFlexLayoutScriptUtils;

// Properties.

template <class Record, class Value>
std::optional<Value> FieldOf(const IScript* object, Value Record::*field) {
    // An object without this kind of record gives an empty result, which the getters turn into
    // kFailure.
    const auto record = RecordOf<Record>(object);
    return record ? std::optional((*record).*field) : std::nullopt;
}

// The member pointer in `kField` determines both the record to read and the type of the value. The
// table is bound by reference, so it must be an object with static storage, as those in
// FlexCodes.h are.
template <auto kField, const auto& kCodes>
ErrorCode GetChoice(ScriptCall& call) {
    const auto value = FieldOf(call.Object(), kField);
    return value ? call.AnswerCode(kCodes, *value) : kFailure;
}

/// A code of another enumeration fails without being blamed.
template <auto kSetter, const auto& kCodes>
ErrorCode PutChoice(ScriptCall& call) {
    const auto code = call.NewValue(As::kEnumeration);
    // A missing or unreadable value answers the call's own error, unlike a code that the table
    // does not know.
    if (!code) return call.Error();
    const auto value = kCodes.ValueOf(*code);
    if (!value) return kFailure;
    return (*Utils<Setters>().*kSetter)(call.Request(), call.Object(), *value, Setters::Owner::kPageItem);
}

// Makes one row of the property table, with getter and setter sharing the same codes, so that a
// value read from one item can be written to another.
template <auto kField, auto kSetter, const auto& kCodes>
constexpr PropertyRow Choice(ScriptID id) {
    return {id, GetChoice<kField, kCodes>, PutChoice<kSetter, kCodes>};
}

template <auto kField, UnitType kAxis>
ErrorCode GetMeasurement(ScriptCall& call) {
    const auto points = FieldOf(call.Object(), kField);
    return points ? call.AnswerUnit(*points, kAxis) : kFailure;
}

// Reads the number in the unit of the same axis that GetMeasurement answers in. Vertical paddings
// and the row gap use the vertical one, the others the horizontal one.
template <auto kSetter, UnitType kAxis>
ErrorCode PutMeasurement(ScriptCall& call) {
    const auto points = call.NewValue(As::Unit(kAxis));
    return points ? (*Utils<Setters>().*kSetter)(call.Request(), call.Object(), *points) : call.Error();
}

template <auto kField, auto kSetter, UnitType kAxis>
constexpr PropertyRow Measurement(ScriptID id) {
    return {id, GetMeasurement<kField, kAxis>, PutMeasurement<kSetter, kAxis>};
}

// An item that could be a container but is not enabled as one answers false; an object that cannot
// be one fails.
ErrorCode GetIsContainer(ScriptCall& call) {
    const auto attributes = Query<IFlexLayoutContainerAttributes>(call.Object());
    return attributes ? call.Answer(ScriptData::Boolean(attributes->IsEnabled())) : kFailure;
}

ErrorCode GetAutoDetect(ScriptCall& call) {
    return call.Answer(ScriptData::Boolean(Utils<Facade::IFlexLayoutFacade>()->IsAutoDetect()));
}

ErrorCode PutAutoDetect(ScriptCall& call) {
    const auto isOn = call.NewValue(As::kBoolean);
    if (!isOn) return call.Error();
    // A failure returns before the event is logged, so the log holds changes that took effect.
    if (const ErrorCode error = Utils<Facade::IFlexLayoutFacade>()->SetAutoDetect(*isOn)) return error;
    LogFlexAutoDetectEvent(*isOn);
    return kSuccess;
}

// Rows on Content concern an item inside a container, those on Container the container itself.
// Being a container can be read but not written: the setter of that row fails at once.
constexpr PropertyRow kProperties[] = {
    Choice<&Container::heightMode, &Setters::SetHeightMode, kFlexSizeModeCodes>(p_FlexHeightMode),
    Choice<&Container::widthMode, &Setters::SetWidthMode, kFlexSizeModeCodes>(p_FlexWidthMode),
    Choice<&Content::heightMode, &Setters::SetChildHeightMode, kFlexSizeModeCodes>(p_FlexItemHeightMode),
    Choice<&Content::widthMode, &Setters::SetChildWidthMode, kFlexSizeModeCodes>(p_FlexItemWidthMode),
    Choice<&Container::direction, &Setters::SetDirection, kFlexDirectionCodes>(p_FlexDirection),
    Choice<&Container::wrap, &Setters::SetWrap, kFlexWrapCodes>(p_FlexWrap),
    Choice<&Container::justification, &Setters::SetJustification, kFlexJustificationCodes>(p_FlexJustification),
    Choice<&Container::alignItems, &Setters::SetAlignItems, kFlexAlignItemsCodes>(p_FlexAlignItems),
    Choice<&Container::alignContent, &Setters::SetAlignContent, kFlexAlignContentCodes>(p_FlexAlignContent),
    Choice<&Container::clipContent, &Setters::SetFxClField, kFlexClipContentCodes>(p_FlexClipContent),

    Measurement<&Container::paddingTop, &Setters::SetTopPadding, UnitType::kVertical>(p_FlexTopPadding),
    Measurement<&Container::paddingBottom, &Setters::SetBottomPadding, UnitType::kVertical>(p_FlexBottomPadding),
    Measurement<&Container::paddingLeft, &Setters::SetLeftPadding, UnitType::kHorizontal>(p_FlexLeftPadding),
    Measurement<&Container::paddingRight, &Setters::SetRightPadding, UnitType::kHorizontal>(p_FlexRightPadding),
    Measurement<&Container::rowGap, &Setters::SetRowGap, UnitType::kVertical>(p_FlexRowGap),
    Measurement<&Container::columnGap, &Setters::SetColumnGap, UnitType::kHorizontal>(p_FlexColumnGap),

    {p_IsFlexContainer, GetIsContainer, [](ScriptCall&) -> ErrorCode { return kFailure; }},
    {p_FlexAutoDetect, GetAutoDetect, PutAutoDetect},
};

/// An item that cannot be a container has only the size modes of a child.
ScriptID PropertyMeant(ScriptID property, const IScript* object) {
    // The test is whether the object has the interface, not whether it is enabled as a container.
    // A plain rectangle without it that is asked for p_FlexHeightMode answers
    // p_FlexItemHeightMode.
    if (Has<IFlexLayoutContainerAttributes>(object)) return property;
    if (property == p_FlexHeightMode) return p_FlexItemHeightMode;
    return property == p_FlexWidthMode ? p_FlexItemWidthMode : property;
}

// Methods.

/// Pages, spreads and guides are in the hierarchy too, but must stay where they are.
bool IsPageItem(const IVoUnknown* object) {
    return Has<IHierarchy>(object) && GetClass(object) != kPageBoss && !Has<ISpread>(object) &&
           !Has<IGuideData>(object);
}

/// Calls `insert(container, item)`.
template <class Insert>
ErrorCode AddItem(ScriptCall& call, Insert insert) {
    const auto given = call.Required(p_ItemToAdd, As::kAnything);
    if (call.Failed()) return call.Error();
    const auto container = Query<IHierarchy>(call.Object());
    const auto item = (*given)->QueryObject();
    return container && IsPageItem(item) ? insert(container, item) : kFailure;
}

ErrorCode AddAt(ScriptCall& call, int32_t index) {
    return AddItem(call, [&](const IHierarchy* container, const IScript* item) {
        return Utils<IFlexLayoutUtils>()->InsertAtIndex(container, item, index);
    });
}

ErrorCode AddAtStart(ScriptCall& call) { return AddAt(call, 0); }
// The append position is a special index, which AddAtIndex does not let through.
ErrorCode AddAtEnd(ScriptCall& call) { return AddAt(call, IHierarchy::kAtTheEnd); }

/// The index is that of a child: it cannot append.
ErrorCode AddAtIndex(ScriptCall& call) {
    const auto container = Query<IHierarchy>(call.Object());
    if (!container) return kFailure;
    const auto index = call.Required(p_InsertionIndex, As::kInteger);
    if (!index) return call.Error();
    // With three children, 0 to 2 are valid and 3 is refused. An empty container refuses every
    // index, so its first item must come in through AddAtStart or AddAtEnd.
    return *index >= 0 && *index < container->GetChildCount() ? AddAt(call, *index) : call.Invalid(p_InsertionIndex);
}

template <SiblingSide kSide>
ErrorCode AddNextTo(ScriptCall& call) {
    const auto given = call.Required(p_ReferenceChild, As::kObject);
    if (!given) return call.Error();
    const auto reference = Query<IHierarchy>(*given);
    if (!reference) return kFailure;
    // The reference must be a direct child of the container called; one nested deeper is refused
    // as an invalid argument.
    if (GetUIDRef(reference->QueryParent()) != call.Item()) return call.Invalid(p_ReferenceChild);
    return AddItem(call, [&](const IHierarchy* container, const IScript* item) {
        // The container's lock is tested here because this way in calls MoveNextTo directly,
        // without InsertAtIndex. A locked container answers kItemLockedError and nothing moves.
        return IsPositionLocked(container) ? kItemLockedError
                                           : MoveNextTo(GetUIDRef(item), GetUIDRef(reference), kSide);
    });
}

ErrorCode Create(ScriptCall& call) {
    return Utils<IFlexLayoutScriptUtils>()->CreateFlexObjectFromScript(call.ID(), call.Request(), call.Object());
}

// Two IDs lead to AddAtStart. The last row passes its own ID on, so that the utility knows which
// method was called.
constexpr MethodRow kMethods[] = {
    {m_AddToFlexAtStart, AddAtStart},
    {m_CodeAdFO, AddAtStart},
    {m_AddToFlexAtEnd, AddAtEnd},
    {m_AddToFlexAtIndex, AddAtIndex},
    {m_AddToFlexAfter, AddNextTo<SiblingSide::kAfter>},
    {m_AddToFlexBefore, AddNextTo<SiblingSide::kBefore>},
    {m_Create, Create},
};

// The collection.

UIDList ShapesOnSpreads(IDataBase* database) {
    UIDList shapes(database);
    // The spreads themselves are left out; their descendants are gathered spread by spread, which
    // sets the order of the collection.
    for (const auto& spread : ItemsWith<IHierarchy>(GetSpreads(database))) {
        shapes.Append(spread->GetDescendents(IID_ISHAPE, /*includeSelf=*/false));
    }
    return shapes;
}

/// A document has all that lie on its spreads, at any depth. Any other parent has its own children only.
UIDList FlexObjectsOf(const IScript* parent) {
    // A flex container nested in a group is thus found from the document, but not from the spread
    // that holds the group.
    const UIDList candidates =
        Has<IDocument>(parent) ? ShapesOnSpreads(GetDataBase(parent)) : GetChildren(GetUIDRef(parent));
    const Utils<IPageItemTypeUtils> types;
    return candidates.Where([&](const UIDRef& item) { return types->IsFlexLayoutContainer(item); });
}

ErrorCode AppendScriptOf(const UIDRef& item, ScriptList& objects) {
    auto script = Query<IScript>(item);
    if (!script) return kFailure;
    objects.push_back(std::move(script));
    return kSuccess;
}

/// The flex settings of items, the ways into a container, and the collection of flex objects.
class FlexLayoutScriptProvider final : public TableScriptProvider<RepresentScriptProvider> {
public:
    explicit FlexLayoutScriptProvider(IVoUnknown* boss) : TableScriptProvider(boss, kProperties, kMethods) {}

    // The handlers look up the new value under the ID they are called with. After a redirection it
    // must therefore be in the request under that ID too: a value given for p_FlexWidthMode is
    // entered again for p_FlexItemWidthMode. A value already there is kept, and a mere read has
    // none to carry over.
    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) override {
        const ScriptID meant = PropertyMeant(property, object);
        const ScriptData* value = request.ExtractRequestData(property);
        if (value && !request.ExtractRequestData(meant)) request.InsertRequestData(meant, *value);
        return TableScriptProvider::AccessProperty(meant, request, object);
    }

private:
    int32_t GetNumObjects(const IScriptRequestData&, IScript* parent) override {
        return FlexObjectsOf(parent).Length();
    }

    ErrorCode AppendNthObject(const IScriptRequestData&, IScript* parent, int32_t index, ScriptList& objects) override {
        const UIDList items = FlexObjectsOf(parent);
        if (Has<IDocument>(parent)) {
            // In a document negative indices count from the end: with five objects, -1 becomes 4.
            if (index < 0) index += items.Length();
            Verify(index >= 0 && index < items.Length(), "n >= 0 && n < items.Length()");
        }
        return AppendScriptOf(items.GetRef(index), objects);
    }

    ErrorCode AppendAllObjects(const IScriptRequestData&, IScript* parent, ScriptList& objects) override {
        for (const UIDRef item : FlexObjectsOf(parent)) {
            // The first item without a script object ends the listing with an error; the scripts
            // found before it remain in `objects`.
            if (const ErrorCode error = AppendScriptOf(item, objects)) return error;
        }
        return kSuccess;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(FlexLayoutScriptProvider, kFlexLayoutScriptProviderImpl);
