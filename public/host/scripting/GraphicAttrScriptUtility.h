#pragma once

#include <functional>

#include "host/attributes/AttributeBossList.h"
#include "host/database/UIDList.h"
#include "host/scripting/CodeTable.h"
#include "host/scripting/IScriptRequestData.h"
#include "host/values/ErrorOr.h"

/// The numbers that a script may give.
struct RealLimits {
    VoReal least;
    VoReal most;
    VoReal byDefault;  ///< Accepted also outside the range, where it stands for the attribute's own default.
};

/// Serves the properties that are graphic attributes, for the length of one request. A put only collects its value,
/// and `ApplyScriptCmd` applies all of them together. A group stands for its members.
///
/// A get answers `kNoValueError` when no item takes the attribute, as does a put, and `kMixedValuesError` when the
/// items disagree. Putting `en_Nothing` takes back a collected value, or a criterion of a search.
class GraphicAttrScriptUtility {
public:
    /// Whose attributes are meant. The application and documents stand for their defaults.
    enum class OwnerKind { kItems, kObjectStyle, kDefaults, kFindPreferences, kChangePreferences };

    /// `target` is the object that the script asked, and `owner` has the attributes. An object style keeps them in its
    /// list `styleList`.
    GraphicAttrScriptUtility(IScript* target, IScript* owner, IScriptRequestData& request, VoIID styleList);

    // Each of these gets or puts, as the request says.
    ErrorCode AccessColorAttribute(ScriptID property, ClassID attribute);
    ErrorCode AccessBool16Attribute(ScriptID property, ClassID attribute);
    ErrorCode AccessVoPointAttribute(ScriptID property, ClassID attribute);
    ErrorCode AccessVoRealAttribute(ScriptID property, ClassID attribute, const RealLimits& limits);

    /// The limits are in points.
    ErrorCode AccessUnitAttribute(ScriptID property, ClassID attribute, UnitType unit, const RealLimits& limits);

    /// A host that knows inks may refuse to overprint some colours at some tints.
    ErrorCode AccessOverprint(ScriptID property, ClassID overprint, ClassID color, ClassID tint);

    template <class Enum>
    ErrorCode AccessEnumAttribute(ScriptID property, ClassID attribute, const CodeTable<Enum>& codes) {
        return Access(
            property, attribute,
            [&](const ScriptData& data) -> std::optional<AttributeValue> {
                const auto value = codes(data);
                return value ? std::optional(static_cast<int32_t>(*value)) : std::nullopt;
            },
            [&](const AttributeValue& value) {
                const auto code = codes.CodeOf(*ValueAs<Enum>(&value));
                return code ? ScriptData::Enumeration(*code) : ScriptData();
            });
    }

    ErrorCode AddValue(ClassID attribute, const AttributeValue& value);
    void RemoveAttribute(ClassID attribute);

    /// Applies what was collected since the last call, as one command.
    ErrorCode ApplyScriptCmd();

    OwnerKind GetOwnerKind() const { return kind_; }
    bool IsSearch() const { return kind_ == OwnerKind::kFindPreferences || kind_ == OwnerKind::kChangePreferences; }

    /// Empty unless the owner is an item.
    UIDList GetItems() const;

protected:
    /// The interchange formats leave out what an item has from its object style.
    struct StyleComparison {
        UIDRef style;
        VoIID list;
    };
    std::optional<StyleComparison> GetStyleComparison() const;

    /// The value in effect, not one that is only collected.
    ErrorOr<AttributeValue> ReadValue(ClassID attribute) const;

    /// The value on which the items agree.
    static ErrorOr<AttributeValue> ReadCommonValue(const UIDList& items, ClassID attribute);

    /// Answers `en_Nothing` for a criterion that a search lacks, and returns any other failure.
    ErrorCode AnswerFailure(ScriptID property, ErrorCode error) const;

    IScript* Target() const { return target_; }
    IScript* Owner() const { return owner_; }
    IScriptRequestData& Request() const { return *request_; }
    IDataBase* DataBase() const { return owner_->GetDataBase(request_->GetRequestContext()); }

private:
    /// Each gives nothing for a value that has no counterpart.
    using FromScript = std::function<std::optional<AttributeValue>(const ScriptData&)>;
    using ToScript = std::function<ScriptData(const AttributeValue&)>;

    ErrorCode Access(ScriptID property, ClassID attribute, const FromScript& fromScript, const ToScript& toScript,
                     const RealLimits* limits = nullptr);
    ErrorCode Put(ScriptID property, ClassID attribute, const FromScript& fromScript, const RealLimits* limits);
    ErrorCode ApplyToSearch();
    UIDList ItemsAccepting(ClassID attribute) const;

    InterfacePtr<IScript> target_;
    InterfacePtr<IScript> owner_;
    IScriptRequestData* request_;
    VoIID styleList_;
    OwnerKind kind_;
    AttributeBossList pending_;
    std::vector<ClassID> dropped_;  ///< Criteria that a search is to lose.
};
