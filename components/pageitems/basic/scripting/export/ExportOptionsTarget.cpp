/*
 * Finds what an export option belongs to, a page item, an object style or one of the two search
 * lists, and carries out the changes that need more than a plain command. Find comes first, and
 * its result tells the caller which way to go: styles are edited through a scratch copy of their
 * options, searches through a command that changes their criteria.
 */
#include "pageitems/basic/scripting/export/ExportOptionsTarget.h"

#include <string>

#include "host/commands/CmdUtils.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "pageitems/objectstyles/IObjectStylesScriptUtils.h"

std::optional<ExportOptionsTarget> ExportOptionsTarget::Find(const ScriptCall& call, std::string_view accessor,
                                                             bool searchable) {
    IScript* object = call.Object();
    if (!object) {
        ASSERT_FUNC("ObjectExportOptionsScriptProvider::" + std::string(accessor) +
                    " - script is nil, so we cannot proceed.");
        return std::nullopt;
    }
    const RequestContext& context = call.Context();
    const ScriptID type = object->GetObjectType(context);
    ExportOptionsTarget target{
        .kind = Kind::kPageItem,
        .owner = Query<IScript>(object->QueryParent(IID_ISCRIPT, context)),
        .options = Query<IObjectExportOptions>(object->QueryParent(IID_IOBJECTEXPORTOPTIONS, context)),
    };
    if (type == c_FindObjectPreferences || type == c_ChangeObjectPreferences) {
        // A property without a criterion has no target in a search, which GetOption and PutOption
        // turn into a failure.
        if (!searchable) return std::nullopt;
        target.kind = Kind::kSearch;
        target.list = type == c_FindObjectPreferences ? IFindChangeObjectOptions::List::kFind
                                                      : IFindChangeObjectOptions::List::kChange;
        // This returns before the test for options, because a search answers from its criteria and
        // needs none.
        return target;
    }
    if (!target.options) return std::nullopt;
    // A target with options but no owner stays a page item.
    if (target.owner && target.owner->GetObjectType(context) == c_ObjectStyle) target.kind = Kind::kObjectStyle;
    return target;
}

bool ExportOptionsTarget::Clears(const ScriptCall& call) const {
    // Only a search gives up a criterion for "nothing". For items and styles the value goes on to
    // the property's form, where ByResolution, for one, reads it as 72.
    if (kind != Kind::kSearch) return false;
    const ScriptData* value = call.Request().ExtractRequestData(call.ID());
    return value && Utils<IPrivateScriptUtils>()->IsNothingValue(*value);
}

const AttributeBossList& ExportOptionsTarget::Criteria() const {
    // Static, because the function returns a reference that must stay valid after the call.
    static const AttributeBossList kNone;
    const auto search = QuerySessionPreferences<IFindChangeObjectOptions>();
    return search ? search->GetGraphicAttributes(list) : kNone;
}

ErrorCode EditStyleOptions(const ScriptCall& call, const ExportOptionsTarget& style,
                           const std::function<void(IObjectExportOptions&)>& change) {
    const auto scratch = CreateObject<IObjectExportOptions>(kObjectExportOptionsTempBoss);
    const auto styles = Utils<IObjectStylesScriptUtils>();
    if (!scratch || !styles) return kFailure;
    // The whole scratch record is handed to the style, so it starts as a copy: the options that
    // the change does not touch keep their values.
    scratch->CopyFrom(style.options);
    change(*scratch);
    return styles->EditStyleExportOptions(&call.Request(), style.owner, scratch);
}

ErrorCode ChangeCriteria(const ExportOptionsTarget& search, const CriteriaChange& change) {
    const auto options = QuerySessionPreferences<IFindChangeObjectOptions>();
    if (!options) return kFailure;
    const bool isFind = search.list == IFindChangeObjectOptions::List::kFind;
    NewCommand command(kSetFindChangeObjectAttrsCmdBoss);
    command.With<IFindChangeObjectAttrsCmdData>([&](IFindChangeObjectAttrsCmdData& data) {
        data.SetSearchKind(options->GetSearchKind());
        // A pure removal names just the classes to drop. Any other change sends a full list, which
        // replaces the current one.
        if (change.put.empty() && !change.removed.empty()) {
            for (const ClassID removed : change.removed) {
                isFind ? data.RemoveFromFindList(removed) : data.RemoveFromChangeList(removed);
            }
            return;
        }
        AttributeBossList criteria;
        // Starting from the current criteria keeps those that the change does not mention.
        criteria.ApplyAttributes(options->GetGraphicAttributes(search.list));
        for (const Attribute& put : change.put) criteria.ApplyAttribute(put);
        // Removals come after the puts, so a class named in both ends up removed.
        for (const ClassID removed : change.removed) criteria.ClearOverride(removed);
        isFind ? data.SetFindList(criteria) : data.SetChangeList(criteria);
    });
    return command.Set<IFindChangeAttrsDomainData>(kFindChangeObjectAttrsDomain).Process();
}
