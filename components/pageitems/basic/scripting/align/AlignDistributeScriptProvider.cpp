#include <unordered_set>

#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IPlaceGunUtils.h"
#include "host/values/ErrorOr.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/scripting/align/AlignToChoice.h"
#include "pageitems/basic/scripting/support/TableScriptProvider.h"

namespace {

constexpr CodeTable<AlignEdge> kEdgeCodes{
    {en_LeftEdges, AlignEdge::kLeft},
    {en_HorizontalCenters, AlignEdge::kHorizontalCenter},
    {en_RightEdges, AlignEdge::kRight},
    {en_TopEdges, AlignEdge::kTop},
    {en_VerticalCenters, AlignEdge::kVerticalCenter},
    {en_BottomEdges, AlignEdge::kBottom},
};

constexpr CodeTable<DistributeKind> kKindCodes{
    {en_LeftEdges, DistributeKind::kLeftEdges},
    {en_HorizontalCenters, DistributeKind::kHorizontalCenters},
    {en_RightEdges, DistributeKind::kRightEdges},
    {en_TopEdges, DistributeKind::kTopEdges},
    {en_VerticalCenters, DistributeKind::kVerticalCenters},
    {en_BottomEdges, DistributeKind::kBottomEdges},
    {en_CodeVets, DistributeKind::kVerticalSpace},
    {en_HorizontalSpace, DistributeKind::kHorizontalSpace},
};

// What a call without an option does, whichever reference it names.
constexpr AlignType kDefaultAlignType{AlignTo::kPage, AlignEdge::kRight};
constexpr DistributeType kDefaultDistributeType{AlignTo::kPage, DistributeKind::kLeftEdges};

/// Items of one spread, each once.
ErrorOr<UIDList> ReadItems(ScriptCall& call) {
    if (!call.Has(p_AlignDistributeItems)) return Failure{call.Missing(p_AlignDistributeItems)};
    const auto objects = call.IfReadable(p_AlignDistributeItems, As::kObjects);
    if (!objects) return Failure{kFailure};

    UIDList items;
    UIDRef spread;
    std::unordered_set<UID> listed;
    for (const auto& object : *objects) {
        const UIDRef item = GetUIDRef(object);
        if (item.uid == kInvalidUID) continue;
        if (Utils<IPlaceGunUtils>()->IsHeldByPlaceGun(item)) return Failure{kInPlaceGunError};
        const auto hierarchy = Query<IHierarchy>(item);
        if (!hierarchy) return Failure{call.Invalid(p_AlignDistributeItems)};
        const UIDRef itsSpread{item.database, hierarchy->GetSpreadUID()};
        if (items.IsEmpty()) spread = itsSpread;
        if (itsSpread != spread) return Failure{call.Invalid(p_AlignDistributeItems)};
        if (listed.insert(item.uid).second) items.Append(item);
    }
    return items;
}

template <class Type, class Option>
Type ReadType(ScriptCall& call, ScriptID parameter, const CodeTable<Option>& options, Type fallback) {
    // An enumeration outside the tables is refused, rather than passed over in silence.
    const auto choice = call.Optional(p_AlignDistributeBounds, kAlignToCodes);
    const auto option = call.Optional(parameter, options);
    return option ? Type{(choice ? *choice : SessionAlignTo().value).reference, *option} : fallback;
}

/// Older scripts cannot name a key object.
bool NeedsKeyObject(const ScriptCall& call, AlignTo reference) {
    return reference == AlignTo::kKeyObject && call.IsAtLeast(kRk6ScriptVersion);
}

ErrorOr<UIDRef> ReadKeyObject(ScriptCall& call, AlignTo reference, const UIDList& items) {
    if (!NeedsKeyObject(call, reference)) return UIDRef();
    const auto object = call.IfReadable(p_KeyObject, As::kObject);
    if (!object) return Failure{call.Missing(p_KeyObject)};
    const UIDRef key = GetUIDRef(*object);
    if (Utils<IPlaceGunUtils>()->IsHeldByPlaceGun(key)) return Failure{kInPlaceGunError};
    // A key object of another document cannot be measured against these items.
    if (!items.IsEmpty() && key.database != items.GetDataBase()) return Failure{call.Invalid(p_KeyObject)};
    return key;
}

/// Spaces around a key object and across the bleed go by the record for edges.
OffsetRecord RecordFor(DistributeType type) {
    const bool hasOwnRecord = type.reference != AlignTo::kKeyObject && type.reference != AlignTo::kBleed;
    return IsSpace(type.option) && hasOwnRecord ? OffsetRecord::kSpaces : OffsetRecord::kEdges;
}

ErrorCode Align(ScriptCall& call) {
    const auto items = ReadItems(call);
    if (!items) return items.Error();
    const AlignType type = ReadType(call, p_AlignOption, kEdgeCodes, kDefaultAlignType);
    if (call.Failed()) return call.Error();
    const auto key = ReadKeyObject(call, type.reference, *items);
    if (!key) return key.Error();

    // A refused alignment is the method's failure: it is not reported as done.
    return NewAlignCommand(*items, type.Number(), *key).Set<IBoolData>(true).Process();
}

ErrorCode Distribute(ScriptCall& call) {
    const auto items = ReadItems(call);
    if (!items) return items.Error();
    const DistributeType type = ReadType(call, p_DistributeSpacing, kKindCodes, kDefaultDistributeType);
    const auto usesSpacing = call.Optional(p_UseAlignDistributeValue, As::kBoolean);
    const auto spacing = call.Optional(p_AlignDistributeValue, As::Unit(UnitType::kHorizontal));
    if (!spacing && NeedsKeyObject(call, type.reference)) call.Missing(p_AlignDistributeValue);
    if (call.Failed()) return call.Error();
    // The session's record stands in for what the script leaves out.
    const auto settings = QuerySessionOffsets(RecordFor(type));
    if (!settings && !(usesSpacing && spacing)) {
        // Without a record the script must give both; the error names the one that it left out.
        return call.Missing(spacing ? p_UseAlignDistributeValue : p_AlignDistributeValue);
    }
    const auto key = ReadKeyObject(call, type.reference, *items);
    if (!key) return key.Error();

    const bool evenly = usesSpacing ? !*usesSpacing : !settings->IsOffsetEnabled();
    // As for aligning, a refused distribution is the method's failure.
    return NewDistributeCommand(*items, type.Number(), spacing ? *spacing : settings->GetOffset(), evenly, *key)
        .Set<IBoolData>(true)
        .Process();
}

constexpr MethodRow kMethods[] = {{m_Align, Align}, {m_Distribute, Distribute}};

class AlignDistributeScriptProvider final : public TableScriptProvider<> {
public:
    explicit AlignDistributeScriptProvider(IVoUnknown* boss) : TableScriptProvider(boss, {}, kMethods) {}
};

}  // namespace

DEFINE_IMPLEMENTATION(AlignDistributeScriptProvider, kAlignDistributeScriptProviderImpl);
