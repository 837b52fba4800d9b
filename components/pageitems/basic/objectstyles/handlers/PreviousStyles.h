#pragma once

#include <map>
#include <optional>
#include <utility>

#include "host/commands/CommandData.h"
#include "host/styles/StyleIDs.h"

/// What a handler needs of the styles that items had before an apply: each style's record of the handler, and what
/// follows from the categories that style enables. Each style is read once, however many items it was applied to.
template <class Record, class Force>
class PreviousStyles {
public:
    struct Entry {
        InterfacePtr<Record> record;
        Force force{};
    };
    using ForceOf = Force (*)(const IVoUnknown* style);

    /// What is reported for an item without a style reference, and for a style without the record.
    struct Reports {
        const char* missingStyleData = "objectStyleUIDData";
        const char* missingRecord = "oldObjExpOptsData";
    };

    /// A style carries the record under `recordIID`.
    explicit PreviousStyles(ForceOf forceOf, VoIID recordIID = Record::kIID, Reports reports = {})
        : forceOf_(forceOf), recordIID_(recordIID), reports_(reports) {}

    /// Nil when the item had no style, or its style keeps no record.
    const Entry* Of(const UIDRef& item) {
        const auto styleData = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA);
        if (!Verify(styleData, reports_.missingStyleData)) return nullptr;
        const UID style = styleData->Get().uid;
        if (style == kInvalidUID) return nullptr;
        // The first style is kept apart: an apply to one item, or to items of one style, makes no map.
        if (!first_) return Made(first_.emplace(style, Entry{}).second, UIDRef{item.database, style});
        if (first_->first == style) return Held(first_->second);
        auto [entry, added] = styles_.try_emplace(style);
        return added ? Made(entry->second, UIDRef{item.database, style}) : Held(entry->second);
    }

private:
    static const Entry* Held(const Entry& entry) { return entry.record ? &entry : nullptr; }
    const Entry* Made(Entry& entry, const UIDRef& style) {
        entry.record = Query<Record>(style, recordIID_);
        Verify(entry.record, reports_.missingRecord);
        entry.force = forceOf_(style.FindBoss());
        return Held(entry);
    }

    ForceOf forceOf_;
    VoIID recordIID_;
    Reports reports_;
    std::optional<std::pair<UID, Entry>> first_;
    std::map<UID, Entry> styles_;
};
