/*
 * Lets scripts read and set an item's display setting, layer and lock. Getters query an interface
 * of the item and translate its value, while setters check the new value and then run a command.
 * Calls for which IsFVX holds follow their own rules: some properties count as missing for nested
 * items, and a layer that is set is ignored. Several setters succeed without doing anything where
 * the property does not apply.
 */
#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/document/ILayerList.h"
#include "host/document/ISpreadLayer.h"
#include "pageitems/basic/scripting/items/ItemAccess.h"
#include "pageitems/basic/scripting/items/PageItemHandlers.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/state/IDrawOptionOverrides.h"
#include "pageitems/state/ILockPosition.h"

namespace PageItemHandlers {
namespace {

// Used in both directions: from setting to script code when reading, and from code to setting when
// writing.
constexpr CodeTable<DisplaySetting> kDisplaySettings{
    {en_DisplayDefault, DisplaySetting::kNone},
    {en_DisplayOptimized, DisplaySetting::kFast},
    {en_DisplayTypical, DisplaySetting::kTypical},
    {en_DisplayHighQuality, DisplaySetting::kHighQuality},
};

/// The item's own, or else those of the first child that has some. Nil when there are none.
ErrorOr<InterfacePtr<IDrawOptionOverrides>> QueryOverrides(const ScriptCall& call) {
    ScriptList found;
    const ErrorCode error = Utils<IPageItemScriptUtils>()->AppendChildrenWithInterface(
        call.Context(), call.Objects(), found, IID_IDRAWOPTIONOVERRIDES,
        IPageItemScriptUtils::Candidates::kSelfElseChildren);
    if (error != kSuccess) return Failure{error};
    return Query<IDrawOptionOverrides>(found.empty() ? nullptr : found.front().get());
}

// Getter and setter both take the location from here, so a script reads back what it has written.
OverrideLocation LocationFor(const ScriptCall& call) {
    return call.IsFVX() ? OverrideLocation::kObjectLevel : OverrideLocation::kUseDisplayPreferences;
}

bool LiesOnPageOrSpread(const ScriptCall& call) {
    const auto parent = Query<IScript>(call.Object()->QueryParent(IID_ISCRIPT, call.Context()));
    // An item without a script parent gets an empty type, which matches none of the three.
    const ScriptID type = parent ? parent->GetObjectType(call.Context()) : ScriptID();
    return type == c_Spread || type == c_Page || type == c_MasterSpread;
}

/// The document layer that a script gives as an object or by its name.
UIDRef FindLayer(const ScriptData& value, IDataBase* database) {
    const auto name = value.GetString();
    if (!name) return GetUIDRef(Query<IDocumentLayer>(value.QueryObject()));
    const auto layers = Query<ILayerList>(GetRootRef(database));
    return {database, layers ? layers->FindByName(*name) : kInvalidUID};
}

/// Such an item is locked and unlocked with what holds it.
bool IsNested(const UIDRef& item) {
    return Has<ILockPosition>(GetParentRef(item)) || Utils<IPageItemTypeUtils>()->IsInPlacedItem(item);
}

}  // namespace

ErrorCode GetLocalDisplaySetting(ScriptCall& call) {
    const auto overrides = QueryOverrides(call);
    if (!overrides) return overrides.Error();
    // An item without overrides is answered with the default setting.
    return call.AnswerCode(kDisplaySettings,
                           *overrides ? (*overrides)->GetDrawOptionOverride(LocationFor(call)) : DisplaySetting::kNone);
}

ErrorCode PutLocalDisplaySetting(ScriptCall& call) {
    const auto overrides = QueryOverrides(call);
    // Nil overrides carry no error, so setting the property on such an item succeeds and changes
    // nothing.
    if (!overrides || !*overrides) return overrides.Error();
    const auto code = call.NewValue(As::kEnumeration);
    if (!code) return call.Error();
    const auto setting = kDisplaySettings.ValueOf(*code);
    if (!setting) return kFailure;
    // The command is aimed at the owner of the overrides, which may be a child and not the item of
    // the call.
    return NewCommand(kSetDrawOptionOverrideCmdBoss, GetUIDRef(*overrides))
        .With<ISetDrawOptionOverrideCmdData>([&](ISetDrawOptionOverrideCmdData& data) {
            data.SetDrawOption(*setting);
            data.SetLocation(LocationFor(call));
        })
        .Process();
}

ErrorCode GetItemLayer(ScriptCall& call) {
    const UIDRef item = call.Item();
    // Brings an inline item up to date first, so that the layer read from its hierarchy is
    // current.
    UpdateInline(item);
    const auto hierarchy = Query<IHierarchy>(item);
    const auto layer = Query<ISpreadLayer>(item.database, hierarchy ? hierarchy->GetLayerUID() : kInvalidUID);
    if (!layer) return kScriptMissingObjectError;
    if (call.IsFVX() && !LiesOnPageOrSpread(call)) return kScriptMissingDataError;
    // The hierarchy names the spread layer, whereas scripts deal in document layers, so one is
    // translated into the other.
    return call.AnswerItem({item.database, layer->GetDocumentLayerUID()});
}

ErrorCode PutItemLayer(ScriptCall& call) {
    // Succeeds before the value is read, so even an unusable value causes no error here.
    if (call.IsFVX()) return kSuccess;
    const auto value = call.NewValue(As::kAnything);
    if (!value) return call.Error();
    const UIDRef item = call.Item();
    const UIDRef layer = FindLayer(**value, item.database);
    // An item can be moved to layers of its own document only; this also catches a layer that was
    // not found.
    if (!layer || layer.database != item.database) return call.Invalid(p_ItemLayer);
    return NewCommand(kMoveToLayerCmdBoss, item).Set<IUIDData>(layer).Process();
}

ErrorCode GetLocked(ScriptCall& call) {
    const auto lock = Query<ILockPosition>(call.Object());
    // A nested item follows the lock of its holder, so these calls get no value for it.
    if (!lock || (call.IsFVX() && IsNested(call.Item()))) return kScriptMissingDataError;
    return call.Answer(ScriptData::Boolean(lock->IsLocked()));
}

ErrorCode PutLocked(ScriptCall& call) {
    const auto lock = Query<ILockPosition>(call.Object());
    if (!lock) return kScriptMissingDataError;
    // Comes before the value is read: a nested item is left alone and the script sees success,
    // whatever value it gave.
    if (IsNested(call.Item())) return kSuccess;
    const auto locked = call.NewValue(As::kBoolean);
    if (!locked) return call.Error();
    // Avoids running a command that would change nothing.
    if (*locked == lock->IsLocked()) return kSuccess;
    const LockType type = *locked ? LockType::kLock : LockType::kUnlock;
    return NewCommand(kSetLockPositionCmdBoss, call.Item()).Set<IIntData>(static_cast<int32_t>(type)).Process();
}

}  // namespace PageItemHandlers
