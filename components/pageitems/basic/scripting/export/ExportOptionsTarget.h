#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "host/attributes/AttributeBossList.h"
#include "host/styles/IFindChangeObjectOptions.h"
#include "pageitems/basic/scripting/support/ScriptCall.h"
#include "pageitems/export/IObjectExportOptions.h"

/// What one access of an export option works on: the options object of a page item or of an object style, or the
/// criteria of the object search, which the find and change preferences hold. Found afresh for every access.
struct ExportOptionsTarget {
    enum class Kind { kPageItem, kObjectStyle, kSearch };

    /// Nothing when there is nothing to work on: a nil object, which is reported under the accessor's name, a search
    /// when `searchable` is false, or options that the owner lacks.
    static std::optional<ExportOptionsTarget> Find(const ScriptCall& call, std::string_view accessor, bool searchable);

    /// Whether a put on the search is the nothing value, which removes a criterion.
    bool Clears(const ScriptCall& call) const;

    /// The criteria of a search: the find list for the find preferences, else the change list.
    const AttributeBossList& Criteria() const;

    /// The one object that owns the options, as the item list of a command.
    UIDList Owner() const { return UIDList(GetUIDRef(options)); }

    Kind kind;
    InterfacePtr<IScript> owner;                 ///< The item or the style; nil for a search.
    InterfacePtr<IObjectExportOptions> options;  ///< Nil for a search.
    IFindChangeObjectOptions::List list = IFindChangeObjectOptions::List::kFind;
};

/// Gives a scratch copy of the style's options the change, and edits the style with the copy as one undoable step.
/// The style itself changes only through that edit.
ErrorCode EditStyleOptions(const ScriptCall& call, const ExportOptionsTarget& style,
                           const std::function<void(IObjectExportOptions&)>& change);

/// What becomes of the criteria of a search. With nothing to put, the classes are removed one by one; otherwise the
/// list is set anew, as it is now with the attributes put and the classes removed.
struct CriteriaChange {
    std::vector<Attribute> put;
    std::vector<ClassID> removed;
};

/// Runs the search's find/change command, and returns its result.
ErrorCode ChangeCriteria(const ExportOptionsTarget& search, const CriteriaChange& change);

/// A criterion of the class that holds `value` behind the value interface `Data`; nil when the class is none.
template <class Data>
Attribute MakeCriterion(ClassID attributeClass, typename Data::Value value) {
    const auto data = CreateObject<Data>(attributeClass);
    if (!data) return nullptr;
    data->Set(std::move(value));
    return Query<IGraphicAttributeInfo>(data);
}
