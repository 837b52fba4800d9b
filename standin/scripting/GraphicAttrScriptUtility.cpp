/*
 * Reads and writes graphic attributes on behalf of script properties, whether they belong to page
 * items, object styles, workspace defaults or search criteria. The typed accessors hand Access a
 * pair of converters, one for each direction. A get is answered at once from the stored values,
 * while a put is only collected in pending_ and dropped_. ApplyScriptCmd must follow the puts,
 * since it alone carries them to their owner, and a get before it does not see them.
 */
#include "host/scripting/GraphicAttrScriptUtility.h"

#include "attributes/AttributeClass.h"
#include "attributes/AttributeValues.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/scripting/IScriptErrorUtils.h"
#include "host/styles/IFindChangeObjectOptions.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStylesScriptUtils.h"
#include "pageitems/scripting/ScriptIDs.h"

namespace {

using OwnerKind = GraphicAttrScriptUtility::OwnerKind;

// An owner whose class is not listed counts as page items, through the fallback in the
// constructor. The application and a document share one kind, because DataBase() already tells
// their workspaces apart.
constexpr CodeTable<OwnerKind> kOwnerKinds{
    {c_ObjectStyle, OwnerKind::kObjectStyle},
    {c_PageItemDefaults, OwnerKind::kDefaults},
    {c_Application, OwnerKind::kDefaults},
    {c_Document, OwnerKind::kDefaults},
    {c_FindObjectPreferences, OwnerKind::kFindPreferences},
    {c_ChangeObjectPreferences, OwnerKind::kChangePreferences},
};

// Meaningful only for the two search kinds, since every kind but kFindPreferences gives kChange.
// Callers rule out the others first.
IFindChangeObjectOptions::List ListOf(OwnerKind kind) {
    using enum IFindChangeObjectOptions::List;
    return kind == OwnerKind::kFindPreferences ? kFind : kChange;
}

// Unlike ValueOf, this reports an absent attribute as kNoValueError, because a style or a search
// may leave an attribute open.
ErrorOr<AttributeValue> ValueIn(const AttributeBossList& list, ClassID attribute) {
    const AttributeValue* value = list.FindValue(attribute);
    if (!value) return Failure{kNoValueError};
    return *value;
}

/// To scripts, an attribute that is absent has its default.
AttributeValue ValueOf(const UIDRef& item, ClassID attribute) {
    const auto owner = Query<IGraphicAttributeOwner>(item);
    const Attribute held = owner ? owner->QueryAttribute(attribute) : nullptr;
    // The class of the attribute must be known to FindAttributeClass, as its result is used
    // unchecked.
    return held ? held->GetValue() : FindAttributeClass(attribute)->initial;
}

}  // namespace

// The kind follows from the owner, not from the target, which only receives the returned data. The
// request is kept by pointer and must outlive this object.
GraphicAttrScriptUtility::GraphicAttrScriptUtility(IScript* target, IScript* owner, IScriptRequestData& request,
                                                   VoIID styleList)
    : target_(target),
      owner_(owner),
      request_(&request),
      styleList_(styleList),
      kind_(kOwnerKinds.ValueOf(owner->GetObjectType(request.GetRequestContext())).value_or(OwnerKind::kItems)) {}

// Scripts see a swatch object, while the attribute stores only its UID. A UID has meaning only
// within its own database, so a swatch from another document is refused as an invalid value.
ErrorCode GraphicAttrScriptUtility::AccessColorAttribute(ScriptID property, ClassID attribute) {
    return Access(
        property, attribute,
        [&](const ScriptData& data) -> std::optional<AttributeValue> {
            const UIDRef swatch = GetUIDRef(data.QueryObject());
            // The order matters: once the first two tests hold, DataBase() is known not to be null
            // and can be dereferenced.
            const bool fits = swatch.database && swatch.database == DataBase() && IsStorable(swatch.uid, *DataBase());
            return fits ? std::optional(swatch.uid) : std::nullopt;
        },
        [&](const AttributeValue& value) {
            return ScriptData::Object(Query<IScript>(DataBase(), std::get<UID>(value)));
        });
}

ErrorCode GraphicAttrScriptUtility::AccessBool16Attribute(ScriptID property, ClassID attribute) {
    return Access(property, attribute, &ScriptData::GetBoolean,
                  [](const AttributeValue& value) { return ScriptData::Boolean(std::get<bool>(value)); });
}

// A point travels as a list of exactly two units, horizontal first. Each is converted with its own
// unit type, since the two directions may be measured differently.
ErrorCode GraphicAttrScriptUtility::AccessVoPointAttribute(ScriptID property, ClassID attribute) {
    const RequestContext& context = request_->GetRequestContext();
    return Access(
        property, attribute,
        [&](const ScriptData& data) -> std::optional<AttributeValue> {
            const ScriptListData* pair = data.GetList();
            // The size is tested before front and back are used, so an empty list is refused here.
            if (!pair || pair->size() != 2) return std::nullopt;
            const auto x = pair->front().GetUnit(UnitType::kHorizontal, context);
            const auto y = pair->back().GetUnit(UnitType::kVertical, context);
            return x && y ? std::optional(VoPoint{*x, *y}) : std::nullopt;
        },
        [&](const AttributeValue& value) {
            const auto [x, y] = std::get<VoPoint>(value);
            return ScriptData::List({ScriptData::Unit(x, UnitType::kHorizontal, context),
                                     ScriptData::Unit(y, UnitType::kVertical, context)});
        });
}

ErrorCode GraphicAttrScriptUtility::AccessVoRealAttribute(ScriptID property, ClassID attribute,
                                                          const RealLimits& limits) {
    const auto toScript = [](const AttributeValue& value) { return ScriptData::Real(std::get<VoReal>(value)); };
    return Access(property, attribute, &ScriptData::GetVoReal, toScript, &limits);
}

// The limits apply to the number after conversion by GetUnit, not to the number as the script
// wrote it.
ErrorCode GraphicAttrScriptUtility::AccessUnitAttribute(ScriptID property, ClassID attribute, UnitType unit,
                                                        const RealLimits& limits) {
    const RequestContext& context = request_->GetRequestContext();
    return Access(
        property, attribute, [&](const ScriptData& data) { return data.GetUnit(unit, context); },
        [&](const AttributeValue& value) { return ScriptData::Unit(std::get<VoReal>(value), unit, context); }, &limits);
}

// The stand-in knows no inks.
ErrorCode GraphicAttrScriptUtility::AccessOverprint(ScriptID property, ClassID overprint, ClassID, ClassID) {
    return AccessBool16Attribute(property, overprint);
}

// Only collects the value. Page items refuse it at once if none of them accepts the attribute,
// whereas the other kinds have no such test.
ErrorCode GraphicAttrScriptUtility::AddValue(ClassID attribute, const AttributeValue& value) {
    if (kind_ == OwnerKind::kItems && ItemsAccepting(attribute).IsEmpty()) return kNoValueError;
    const Attribute added = MakeAttribute(attribute, value);
    pending_.ApplyAttribute(added);
    return added ? kSuccess : kFailure;
}

// Takes back a value put earlier in the same request. A search also notes the attribute, because
// the criterion has to leave the stored list as well.
void GraphicAttrScriptUtility::RemoveAttribute(ClassID attribute) {
    pending_.ClearOverride(attribute);
    if (IsSearch()) dropped_.push_back(attribute);
}

/// Starts from the criteria as they are now, since another provider may have changed them during this request.
ErrorCode GraphicAttrScriptUtility::ApplyToSearch() {
    const auto options = QuerySessionPreferences<IFindChangeObjectOptions>();
    AttributeBossList criteria = options->GetGraphicAttributes(ListOf(kind_));
    // Removals come before additions. An attribute set to Nothing and then to a value is in both
    // lists and must end with the value. In the opposite order RemoveAttribute has already taken
    // the value out of pending_, so the criterion stays removed.
    for (const ClassID attribute : std::exchange(dropped_, {})) criteria.ClearOverride(attribute);
    criteria.ApplyAttributes(std::exchange(pending_, {}));
    return options->SetGraphicAttributes(ListOf(kind_), criteria);
}

ErrorCode GraphicAttrScriptUtility::ApplyScriptCmd() {
    // Comes before the test for an empty pending_, because a search that only drops criteria has
    // nothing pending and must still be written.
    if (IsSearch()) return ApplyToSearch();
    if (pending_.IsEmpty()) return kSuccess;
    if (kind_ == OwnerKind::kObjectStyle) {
        const Utils<IObjectStylesScriptUtils> styles;
        if (!styles) return kScriptUnsupportedError;
        // The list is moved to a local so that its address can be passed on, and pending_ is left
        // empty for the next round of puts.
        const AttributeBossList attributes = std::exchange(pending_, {});
        return styles->EditStyleGraphicAttributes(request_, owner_, &attributes, styleList_);
    }
    const UIDList owners = kind_ == OwnerKind::kDefaults ? UIDList(GetWorkspaceRef(DataBase())) : GetItems();
    return Utils<IGraphicAttributeUtils>()->ApplyAttributes(std::exchange(pending_, {}), owners);
}

// For the other kinds the list is empty but still names the database, so ItemsAccepting finds
// nothing for them.
UIDList GraphicAttrScriptUtility::GetItems() const {
    return kind_ == OwnerKind::kItems ? UIDList(GetUIDRef(owner_)) : UIDList(DataBase());
}

// There is a comparison only for requests with isFVX or isFvML set, and only if the owner has an
// object style applied that exists.
auto GraphicAttrScriptUtility::GetStyleComparison() const -> std::optional<StyleComparison> {
    const RequestContext& context = request_->GetRequestContext();
    if (!context.isFVX && !context.isFvML) return std::nullopt;
    const auto applied = Query<IUIDData>(owner_, IID_IOBJECTSTYLEUIDDATA);
    if (!applied || !applied->Get().Exists()) return std::nullopt;
    return StyleComparison{applied->Get(), styleList_};
}

// Items and defaults fall back to the initial value of an absent attribute, while styles and
// searches fail with kNoValueError. Only the search kinds reach the last line, as ListOf requires.
ErrorOr<AttributeValue> GraphicAttrScriptUtility::ReadValue(ClassID attribute) const {
    if (kind_ == OwnerKind::kItems) return ReadCommonValue(ItemsAccepting(attribute), attribute);
    if (kind_ == OwnerKind::kDefaults) return ValueOf(GetWorkspaceRef(DataBase()), attribute);
    if (kind_ == OwnerKind::kObjectStyle) {
        const auto list = Query<IObjectAttributeList>(owner_, styleList_);
        return list ? ValueIn(list->GetAttributeBossList(), attribute) : Failure{kNoValueError};
    }
    return ValueIn(QuerySessionPreferences<IFindChangeObjectOptions>()->GetGraphicAttributes(ListOf(kind_)), attribute);
}

// Gives a value only if all items agree. Values 1, 1 and 2 give kMixedValuesError. An item without
// the attribute counts with its initial value, so it agrees with one that holds that same value
// explicitly.
ErrorOr<AttributeValue> GraphicAttrScriptUtility::ReadCommonValue(const UIDList& items, ClassID attribute) {
    if (items.IsEmpty()) return Failure{kNoValueError};
    const AttributeValue first = ValueOf(items.First(), attribute);
    for (const UIDRef item : items) {
        if (!AreSameValue(ValueOf(item, attribute), first)) return Failure{kMixedValuesError};
    }
    return first;
}

// In a search, an absent criterion is a proper answer, namely Nothing, which Put also accepts to
// remove one. Other errors pass through unchanged.
ErrorCode GraphicAttrScriptUtility::AnswerFailure(ScriptID property, ErrorCode error) const {
    if (!IsSearch() || error != kNoValueError) return error;
    request_->AppendReturnData(target_, property, ScriptData::Enumeration(en_Nothing));
    return kSuccess;
}

// The limits matter only for a put. A get returns the stored value even if it lies outside them.
ErrorCode GraphicAttrScriptUtility::Access(ScriptID property, ClassID attribute, const FromScript& fromScript,
                                           const ToScript& toScript, const RealLimits* limits) {
    if (request_->IsPropertyPut()) return Put(property, attribute, fromScript, limits);
    const auto value = ReadValue(attribute);
    if (!value) return AnswerFailure(property, value.Error());
    ScriptData answer = toScript(*value);
    // A value that has no script form ends as a failure, so that no empty answer is appended.
    if (answer.IsEmpty()) return kFailure;
    request_->AppendReturnData(target_, property, std::move(answer));
    return kSuccess;
}

// With limits given, fromScript must yield a VoReal, or std::get throws.
ErrorCode GraphicAttrScriptUtility::Put(ScriptID property, ClassID attribute, const FromScript& fromScript,
                                        const RealLimits* limits) {
    const auto errors = Utils<IScriptErrorUtils>();
    const ScriptData* data = request_->ExtractRequestData(property);
    if (!data) return errors->SetExtractError(*request_, property);
    // Tested before the conversion, because Nothing is an enumeration and not a value of the
    // attribute's own type.
    if (Utils<IPrivateScriptUtils>()->IsNothingValue(*data)) {
        RemoveAttribute(attribute);
        return kSuccess;
    }
    const auto value = fromScript(*data);
    if (!value) return errors->SetInvalidValueError(*request_, property);
    if (!limits) return AddValue(attribute, *value);

    const VoReal number = std::get<VoReal>(*value);
    // Clamping serves as the range test. A number that AreEqual cannot tell from a limit is stored
    // as exactly that limit, and one further out goes on to the test for the marker.
    const VoReal nearest = std::clamp(number, limits->least, limits->most);
    if (AreEqual(number, nearest)) return AddValue(attribute, nearest);
    // The marker is the number as the script wrote it, whatever its unit.
    if (AreEqual(*data->GetUnit(UnitType::kPoints, request_->GetRequestContext()), limits->byDefault)) {
        // With limits from 0 to 100 and a marker of -1, the number -1 is clamped to 0, differs
        // from it and arrives here, so the initial value is stored. A marker inside the limits
        // would be stored as an ordinary number.
        return AddValue(attribute, FindAttributeClass(attribute)->initial);
    }
    return errors->SetRangeError(*request_, property, *data);
}

// Expands the owner first, so a group is judged by the items that ExpandItemList gives for it and
// not by itself alone.
UIDList GraphicAttrScriptUtility::ItemsAccepting(ClassID attribute) const {
    return Utils<IGraphicAttributeUtils>()->ExpandItemList(GetItems()).Where([&](const UIDRef& item) {
        return Query<IGraphicAttributeTarget>(item)->Accepts(attribute);
    });
}
