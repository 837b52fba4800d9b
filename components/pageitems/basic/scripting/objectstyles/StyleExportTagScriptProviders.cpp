#include <algorithm>
#include <boost/tokenizer.hpp>
#include <variant>

#include "host/commands/CmdUtils.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/scripting/RepresentScriptProvider.h"
#include "host/styles/IExportTagScriptUtils.h"
#include "host/styles/IStyleExportTags.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/scripting/support/ScriptCall.h"

namespace {

/// The key whose entry travels with the settings of the whole style.
const VoString kEPUBKey = VoString::FromUTF8("EPUB");

/// The export tag settings of a whole style.
struct StyleSettings {
    bool emitCss = false;
    bool thirdFlag = false;
    VoString ariaRole;
    VoString ariaLabel;
    int32_t ariaLabelSource = 0;

    explicit StyleSettings(const IStyleExportTags& tags)
        : emitCss(tags.GetEmitCss()),
          thirdFlag(tags.GetThirdFlag()),
          ariaRole(tags.GetFirstText()),
          ariaLabel(tags.GetSecondText()),
          ariaLabelSource(tags.GetNumber()) {}

    bool operator==(const StyleSettings&) const = default;
};

enum class AriaLabelSource : int32_t { kNone = 0, kCustom = 1, kAutomatic = 2 };

constexpr CodeTable<AriaLabelSource> kAriaLabelSources{
    {en_ARIALabelNone, AriaLabelSource::kNone},
    {en_ARIALabelCustom, AriaLabelSource::kCustom},
    {en_ARIALabelAutomatic, AriaLabelSource::kAutomatic},
};

/// Whether the tag is to be checked as well as the class. A style's own settings leave a stored tag unchecked.
enum class TagCheck : bool { kClassOnly, kTagAndClass };

/// Each word of the class, split at any number of spaces, must be a name; a class cannot begin with a space.
bool IsValidClass(const IExportTagScriptUtils& names, const WideString& cssClass) {
    if (!cssClass.empty() && cssClass.front() == u' ') return false;
    using Separator = boost::char_separator<char16_t>;
    const boost::tokenizer<Separator, WideString::const_iterator, WideString> words(cssClass, Separator(u" "));
    return std::all_of(words.begin(), words.end(),
                       [&](const WideString& word) { return names.IsValidTagName(VoString(word)); });
}

ErrorCode CheckNames(const StyleExportTag& entry, TagCheck check) {
    const Utils<IExportTagScriptUtils> names;
    if (!names) return kFailure;
    const bool tagIsValid = check == TagCheck::kClassOnly || entry.tag.IsEmpty() || names->IsValidTagName(entry.tag);
    return tagIsValid && IsValidClass(*names, entry.cssClass.Text()) ? kSuccess : kExportTagRefusedError;
}

/// Gives the style's entry of `key` and its settings as one undoable change.
ErrorCode SetExportTags(const UIDRef& style, const VoString& key, const StyleExportTag& entry,
                        const StyleSettings& settings, TagCheck check) {
    NewCommand command(kSetStyleExportTagsCmdBoss, UIDList(style));
    if (!command) return kFailure;
    if (const ErrorCode error = CheckNames(entry, check)) return error;
    return command.SetAt<IStringData>(IID_IEXPORTKEYDATA, key)
        .SetAt<IStringData>(IID_IEXPORTTAGDATA, entry.tag)
        .SetAt<IStringData>(IID_IEXPORTCLASSDATA, entry.cssClass)
        .Set<IExportAttributesData>(entry.attributes)
        .Set<IExportEmitCssData>(settings.emitCss)
        .Set<IExportThirdFlagData>(settings.thirdFlag)
        .Set<IExportFirstTextData>(settings.ariaRole)
        .Set<IExportSecondTextData>(settings.ariaLabel)
        .Set<IExportNumberData>(settings.ariaLabelSource)
        .Process();
}

// The settings of the whole style, read and written alike on the style and on its export tag maps.

/// A setting of the whole style: its property and the field that holds it. A number is the source of the ARIA label.
struct Setting {
    ScriptID property;
    std::variant<bool StyleSettings::*, VoString StyleSettings::*, int32_t StyleSettings::*> field;
};

constexpr Setting kSettings[] = {
    {p_CodeExem, &StyleSettings::emitCss},
    {p_CodeExrj, &StyleSettings::thirdFlag},
    {p_EpubARIARole, &StyleSettings::ariaRole},
    {p_EpubARIALabel, &StyleSettings::ariaLabel},
    {p_EpubARIALabelSourceType, &StyleSettings::ariaLabelSource},
};

const Setting* SettingOf(ScriptID property) {
    const auto setting = std::ranges::find(kSettings, property, &Setting::property);
    return setting == std::end(kSettings) ? nullptr : setting;
}

bool IsStyleSetting(ScriptID id) { return SettingOf(id) != nullptr; }

/// A stored source that is neither none nor custom reads as automatic.
ErrorCode AnswerLabelSource(const ScriptCall& call, int32_t stored) {
    const auto source = static_cast<AriaLabelSource>(stored);
    const bool isNamed = source == AriaLabelSource::kNone || source == AriaLabelSource::kCustom;
    return call.AnswerCode(kAriaLabelSources, isNamed ? source : AriaLabelSource::kAutomatic);
}

ErrorCode GetSetting(ScriptCall& call, const IStyleExportTags& tags) {
    const StyleSettings settings(tags);
    return std::visit(
        [&]<class Value>(Value StyleSettings::*field) -> ErrorCode {
            const Value& value = settings.*field;
            if constexpr (std::is_same_v<Value, bool>) {
                return call.Answer(ScriptData::Boolean(value));
            } else if constexpr (std::is_same_v<Value, VoString>) {
                return call.Answer(ScriptData::String(value));
            } else {
                return AnswerLabelSource(call, value);
            }
        },
        SettingOf(call.ID())->field);
}

/// The value of a setting that a script gives, of the field's type; nothing when it has another form.
template <class Value>
std::optional<Value> ValueOfSetting(const ScriptData& value) {
    if constexpr (std::is_same_v<Value, bool>) {
        return value.GetBoolean();
    } else if constexpr (std::is_same_v<Value, VoString>) {
        return value.GetString();
    } else {
        const auto code = value.GetEnumeration();
        const auto source = code ? kAriaLabelSources.ValueOf(*code) : std::nullopt;
        return source ? std::optional(static_cast<int32_t>(*source)) : std::nullopt;
    }
}

/// The settings with the call's new value in its place; nothing when the value has another form.
std::optional<StyleSettings> WithNewSetting(ScriptCall& call, StyleSettings settings) {
    const ScriptData* value = call.Request().ExtractRequestData(call.ID());
    if (!value) return std::nullopt;
    return std::visit(
        [&]<class Value>(Value StyleSettings::*field) -> std::optional<StyleSettings> {
            auto given = ValueOfSetting<Value>(*value);
            if (!given) return std::nullopt;
            settings.*field = *std::move(given);
            return settings;
        },
        SettingOf(call.ID())->field);
}

ErrorCode PutSetting(ScriptCall& call, const UIDRef& style, const IStyleExportTags& tags, TagCheck check) {
    const StyleSettings stored(tags);
    const auto settings = WithNewSetting(call, stored);
    if (!settings) return kFailure;
    if (*settings == stored) return kSuccess;
    return SetExportTags(style, kEPUBKey, tags.GetTag(kEPUBKey), *settings, check);
}

ErrorCode AccessSetting(ScriptCall& call, const UIDRef& style, TagCheck check) {
    const auto tags = Query<IStyleExportTags>(style);
    if (!tags) return kFailure;
    if (call.Request().IsPropertyGet()) return GetSetting(call, *tags);
    if (call.Request().IsPropertyPut()) return PutSetting(call, style, *tags, check);
    return kSuccess;
}

/// The settings of a style's export tags, on the style itself.
class ObjectStyleExportTagScriptProvider final : public CScriptProvider {
public:
    using CScriptProvider::CScriptProvider;

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) override {
        if (!IsStyleSetting(property)) return kFailure;
        ScriptCall call(property, request, object);
        return AccessSetting(call, GetUIDRef(object), TagCheck::kClassOnly);
    }
};

// The export tag maps of a style: one script object for each key.

UIDRef StyleOfMap(const IScript* map, const RequestContext& context) {
    return GetUIDRef(Query<IScript>(map->QueryParent(IID_ISCRIPT, context)));
}

std::optional<VoString> KeyOfMap(const IScript* map) {
    const auto key = Query<IStringData>(map, IID_IEXPORTKEYDATA);
    return key ? std::optional(key->Get()) : std::nullopt;
}

InterfacePtr<IScript> CreateMap(IScript* style, const VoString& key) {
    auto map = Utils<IPrivateScriptUtils>()->CreateProxyScriptObject(kExportTagMapScriptObjectBoss,
                                                                     c_ObjectStyleExportTagMap, style);
    const auto keyData = Query<IStringData>(map, IID_IEXPORTKEYDATA);
    if (!keyData) return nullptr;
    keyData->Set(key);
    return map;
}

struct EntryField {
    ScriptID property;
    VoString StyleExportTag::*field;
};

constexpr EntryField kEntryFields[] = {
    {p_ExportTag, &StyleExportTag::tag},
    {p_ExportClass, &StyleExportTag::cssClass},
    {p_ExportTagAttributes, &StyleExportTag::attributes},
};

/// The field of an entry that a property reads and writes; nil for a property of none.
VoString StyleExportTag::*FieldOf(ScriptID id) {
    const auto row = std::ranges::find(kEntryFields, id, &EntryField::property);
    return row == std::end(kEntryFields) ? nullptr : row->field;
}

ErrorCode AccessEntryField(ScriptCall& call, const UIDRef& style, const VoString& key) {
    const auto tags = Query<IStyleExportTags>(style);
    if (!tags) return kFailure;
    StyleExportTag entry = tags->GetTag(key);
    VoString StyleExportTag::*field = FieldOf(call.ID());
    if (call.Request().IsPropertyGet()) return call.Answer(ScriptData::String(entry.*field));
    if (!call.Request().IsPropertyPut()) return kSuccess;
    auto text = call.IfReadable(call.ID(), As::kString);
    if (!text) return kFailure;
    entry.*field = *std::move(text);
    return SetExportTags(style, key, entry, StyleSettings(*tags), TagCheck::kTagAndClass);
}

ErrorCode AccessExportType(ScriptCall& call, const VoString& key) {
    if (call.Request().IsPropertyGet()) return call.Answer(ScriptData::String(key));
    // Only the older XML interchange sets it, and the key of a map never changes.
    if (call.Request().IsPropertyPut()) Verify(call.IsFVX(), "IsFVX");
    return kSuccess;
}

ErrorCode CreateEntry(ScriptCall& call) {
    const auto key = call.Required(p_ExportType, As::kString);
    const auto tag = call.Required(p_ExportTag, As::kString);
    const auto cssClass = call.Required(p_ExportClass, As::kString);
    const auto attributes = call.Required(p_ExportTagAttributes, As::kString);
    if (call.Failed()) return call.Error();

    const UIDRef style = call.Item();
    const auto tags = Query<IStyleExportTags>(style);
    if (!tags) return kFailure;
    const StyleExportTag entry{*tag, *cssClass, *attributes};
    if (const ErrorCode error = SetExportTags(style, *key, entry, StyleSettings(*tags), TagCheck::kTagAndClass)) {
        return error;
    }
    const auto map = CreateMap(call.Object(), *key);
    return map ? call.Answer(ScriptData::Object(map)) : kFailure;
}

ErrorCode DeleteEntry(ScriptCall& call) {
    const auto key = KeyOfMap(call.Object());
    const UIDRef style = StyleOfMap(call.Object(), call.Context());
    const auto tags = Query<IStyleExportTags>(style);
    if (!key || !tags) return kFailure;
    // An emptied entry would keep its key, and the map would still be counted and listed.
    NewCommand command(kSetStyleExportTagsCmdBoss, UIDList(style));
    if (!command) return kFailure;
    return command.SetAt<IStringData>(IID_IEXPORTKEYDATA, *key).Set<IBoolData>(true).Process();
}

void CheckDesiredType(const IScriptRequestData& request) {
    Verify(request.GetDesiredType() == c_ObjectStyleExportTagMap,
           "data->GetDesiredType() == c_ObjectStyleExportTagMap");
}

/// The export tag maps of a style, each the entry of one key with the settings of the whole style.
class ObjectStyleExportTagValuesScriptProvider final : public RepresentScriptProvider {
public:
    using RepresentScriptProvider::RepresentScriptProvider;

    ErrorCode AccessProperty(ScriptID property, IScriptRequestData& request, IScript* object) override {
        const bool isEntryField = FieldOf(property) || property == p_ExportType;
        if (!isEntryField && !IsStyleSetting(property)) {
            return RepresentScriptProvider::AccessProperty(property, request, object);
        }
        ScriptCall call(property, request, object);
        const UIDRef style = StyleOfMap(object, call.Context());
        if (IsStyleSetting(property)) return AccessSetting(call, style, TagCheck::kTagAndClass);
        const auto key = KeyOfMap(object);
        if (!key) return kFailure;
        if (property == p_ExportType) return AccessExportType(call, *key);
        return AccessEntryField(call, style, *key);
    }

protected:
    ErrorCode HandleMethod(ScriptID method, IScriptRequestData& request, IScript* object) override {
        ScriptCall call(method, request, object);
        if (method == m_Create) return CreateEntry(call);
        if (method == m_Delete) return DeleteEntry(call);
        return RepresentScriptProvider::HandleMethod(method, request, object);
    }

    int32_t GetNumObjects(const IScriptRequestData& request, IScript* parent) override {
        CheckDesiredType(request);
        const auto tags = Query<IStyleExportTags>(parent);
        return tags ? tags->CountKeys() : 0;
    }

    ErrorCode AppendNthObject(const IScriptRequestData& request, IScript* parent, int32_t index,
                              ScriptList& objects) override {
        CheckDesiredType(request);
        const auto tags = Query<IStyleExportTags>(parent);
        // An index beyond the keys appends nothing, rather than a map of no key.
        if (!tags || index < 0 || index >= tags->CountKeys()) return kSuccess;
        if (auto map = CreateMap(parent, tags->GetKey(index))) objects.push_back(std::move(map));
        return kSuccess;
    }

    /// Answers the tag of the entry whose key is the name.
    ErrorCode GetObjectByName(IScriptRequestData& request, IScript* parent) override {
        const auto tags = Query<IStyleExportTags>(parent);
        const auto key = request.GetNameParameter().GetString();
        if (!tags || !key) return kFailure;
        request.AppendReturnData(parent, request.GetDesiredType(), ScriptData::String(tags->GetTag(*key).tag));
        return kSuccess;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStyleExportTagScriptProvider, kObjectStyleExportTagScriptProviderImpl);
DEFINE_IMPLEMENTATION(ObjectStyleExportTagValuesScriptProvider, kObjectStyleExportTagValuesScriptProviderImpl);
