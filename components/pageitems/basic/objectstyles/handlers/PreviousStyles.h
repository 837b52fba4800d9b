#pragma once

#include <map>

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

    /// `missingRecord` is what is reported for a style without the record, which it carries under `recordIID`.
    explicit PreviousStyles(ForceOf forceOf, const char* missingRecord = "oldObjExpOptsData",
                            VoIID recordIID = Record::kIID)
        : forceOf_(forceOf), missingRecord_(missingRecord), recordIID_(recordIID) {}

    /// Nil when the item had no style, or its style keeps no record.
    const Entry* Of(const UIDRef& item) {
        const auto styleData = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA);
        if (!Verify(styleData, "objectStyleUIDData")) return nullptr;
        const UID style = styleData->Get().uid;
        if (style == kInvalidUID) return nullptr;
        auto [entry, added] = styles_.try_emplace(style);
        if (added) {
            const UIDRef styleRef{item.database, style};
            entry->second.record = Query<Record>(styleRef, recordIID_);
            Verify(entry->second.record, missingRecord_);
            entry->second.force = forceOf_(styleRef.FindBoss());
        }
        return entry->second.record ? &entry->second : nullptr;
    }

private:
    ForceOf forceOf_;
    const char* missingRecord_;
    VoIID recordIID_;
    std::map<UID, Entry> styles_;
};
