#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IStyleGroupHierarchy.h"
#include "host/styles/IStyleGroupManager.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"

/// While one apply runs its handlers over a list of items, the lists that they derive from it are made once and
/// shared: each handler would otherwise walk every item again. An apply changes attributes and options, never which
/// items there are or how they are grouped, so a list made for the first handler holds for the last.
class SharedItemLists {
public:
    explicit SharedItemLists(const UIDList& items) : items_(items), outer_(current_) { current_ = this; }
    ~SharedItemLists() { current_ = outer_; }
    SharedItemLists(const SharedItemLists&) = delete;
    SharedItemLists& operator=(const SharedItemLists&) = delete;

    /// The list under `key` derived from `items`: kept when `items` is the list of the apply that runs, else made.
    template <class Make>
    static UIDList Derived(const UIDList& items, VoIID key, Make&& make) {
        SharedItemLists* shared = current_;
        // Only the very list of the apply is shared: a handler that asks for another list gets its own.
        if (!shared || &shared->items_ != &items) return make();
        for (const auto& [kept, list] : shared->lists_) {
            if (kept == key) return list;
        }
        UIDList made = make();
        shared->lists_.emplace_back(key, made);
        return made;
    }

    /// What the handlers read of the items beside lists, one `T` for the apply that runs, kept as the lists are: made
    /// by the first handler that asks and shared by the rest. Made for the caller alone for any other list.
    template <class T, class Make>
    static std::shared_ptr<T> DerivedData(const UIDList& items, Make&& make) {
        SharedItemLists* shared = current_;
        if (!shared || &shared->items_ != &items) return std::make_shared<T>(make());
        for (const auto& [kept, data] : shared->data_) {
            if (kept == typeid(T)) return std::static_pointer_cast<T>(data);
        }
        auto made = std::make_shared<T>(make());
        shared->data_.emplace_back(typeid(T), made);
        return made;
    }

private:
    const UIDList& items_;
    SharedItemLists* outer_;
    std::vector<std::pair<VoIID, UIDList>> lists_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> data_;
    static inline thread_local SharedItemLists* current_ = nullptr;
};

/// The items that can carry a style, a group that cannot standing for its members, each once: `items` itself when it
/// is one item that can carry a style, else a list that `made` holds.
inline const UIDList& StyledItemsOf(const UIDList& items, UIDList& made) {
    // One item that can carry a style is what the expansion gives: an apply to one item is spared its sets and a copy.
    if (items.Length() == 1 && Has(items.GetRef(0), IID_IOBJECTSTYLEUIDDATA)) return items;
    made = SharedItemLists::Derived(items, IID_IOBJECTSTYLEUIDDATA, [&] {
        return Utils<IGraphicAttributeUtils>()->ExpandItemList(items, IID_IOBJECTSTYLEUIDDATA);
    });
    return made;
}

/// Whether the lists hold the same categories in the same order, compared as the bytes that they are: the lists that
/// kept results are checked against hold every category that a style enables.
inline bool AreSameCategories(const std::vector<CategoryID>& first, const std::vector<CategoryID>& second) {
    static_assert(std::has_unique_object_representations_v<CategoryID>);
    return first.size() == second.size() &&
           (first.empty() || std::memcmp(first.data(), second.data(), first.size() * sizeof(CategoryID)) == 0);
}

/// What a handler works out from the categories that an apply clears, kept for the last list that it was given: a
/// style applied one item a request clears the same categories each time. Only for an answer that follows from the
/// list's contents alone, so that nothing but another list makes it again.
template <class Answer>
class ByClearCategories {
public:
    template <class Work>
    Answer Of(const std::vector<CategoryID>& categories, Work&& work) {
        if (!kept_ || !AreSameCategories(kept_->first, categories)) kept_.emplace(categories, work());
        return kept_->second;
    }

private:
    std::optional<std::pair<std::vector<CategoryID>, Answer>> kept_;
};

/// So many of a style's items are read together, in a loop of their own, by the loops over many items.
inline constexpr int32_t kItemsReadTogether = 64;

/// Asks memory for the line at `address` ahead of its use; nil asks for nothing.
inline void AskMemoryFor(const void* address) {
    if (address) __builtin_prefetch(address);
}

/// Calls `use(index, read(index))` for each index of `items`, in order. The reads of a few dozen items are made first,
/// in a loop of their own, and memory is asked for the bosses of the next few dozen while those are used: a style's
/// many items lie all over memory, and so the reads of one item do not wait for those of the one before. Only for
/// reads that the uses of the items before do not change.
template <class Read, class Use>
void ForEachItemReadAhead(const UIDList& items, Read read, Use use) {
    const int32_t count = items.Length();
    const auto askForBosses = [&](int32_t from) {
        for (int32_t at = from; at < std::min(count, from + kItemsReadTogether); ++at) {
            AskMemoryFor(items.GetRef(at).FindBoss());
        }
    };
    if (count == 1) {
        // One item has nothing to be read ahead of.
        auto read0 = read(0);
        use(0, read0);
        return;
    }
    std::vector<std::invoke_result_t<Read&, int32_t>> window;
    window.reserve(std::clamp(count, 0, kItemsReadTogether));
    askForBosses(0);
    for (int32_t start = 0; start < count; start += kItemsReadTogether) {
        const int32_t end = std::min(count, start + kItemsReadTogether);
        window.clear();
        for (int32_t at = start; at < end; ++at) window.push_back(read(at));
        askForBosses(end);
        for (int32_t at = start; at < end; ++at) use(at, window[at - start]);
    }
}

/// For a handler that gives each item a record of its own: calls `use(item, record, old)` for each item of `items` that
/// has the record, in order, where `old` is what `previous.Of(item)` gives of the item's style before, or nil when
/// `withoutOld`. Reads ahead as `ForEachItemReadAhead` does.
template <class Record, class Previous, class Use>
void ForEachItemRecord(const UIDList& items, Previous& previous, bool withoutOld, Use use) {
    struct Read {
        InterfacePtr<Record> record;
        decltype(previous.Of(std::declval<const UIDRef&>())) old = nullptr;
    };
    ForEachItemReadAhead(
        items,
        [&](int32_t index) {
            Read read{Query<Record>(items.GetRef(index))};
            if (read.record && !withoutOld) read.old = previous.Of(items.GetRef(index));
            return read;
        },
        [&](int32_t index, Read& read) {
            if (read.record) use(items.GetRef(index), std::move(read.record), read.old);
        });
}

/// The directory of the workspace's object styles; nil when it has none.
inline InterfacePtr<IStyleGroupManager> QueryObjectStyles(const IVoUnknown* workspace) {
    return Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
}

/// Gives `to` the based-on style, the name with its own translatable flag, the shortcut and the time stamp of `from`.
inline void CopyStyleRecord(const IObjectStyleInfo& from, IObjectStyleInfo& to) {
    to.SetBasedOn(from.GetBasedOn());
    to.SetName(from.GetName(), from.GetName().IsTranslatable());
    int16_t modifiers = 0;
    const VirtualKey key = from.GetKeyboardShortcut(modifiers);
    to.SetKeyboardShortcut(key, modifiers);
    to.SetTimeStamp(from.GetTimeStamp());
}

/// The categories that a style or an attribute target enables; nil when it has no list.
inline InterfacePtr<IObjStylesAttrCategoriesList> QueryEnabledCategories(const IVoUnknown* object) {
    return Query<IObjStylesAttrCategoriesList>(object, IID_IOBJSTYLESATTRCATEGORIESLIST);
}

/// Adds the categories to those that a style or an attribute target enables; reports one without a list.
inline void EnableCategories(IVoUnknown* object, std::span<const CategoryID> categories) {
    const auto enabled = QueryEnabledCategories(object);
    if (!Verify(enabled, "categoryList")) return;
    for (const CategoryID category : categories) enabled->AddCategory(category);
}

/// Whether a style or an attribute target enables the category; false when it has no list.
inline bool EnablesCategory(const IVoUnknown* object, CategoryID category) {
    const auto categories = QueryEnabledCategories(object);
    return categories && categories->HasCategory(category);
}

/// The words by which a description shows a switch.
inline VoString YesNoText(bool on) { return on ? "ObjStylesAttrDataYes" : "ObjStylesAttrDataNo"; }

/// Text that the user gave, which a description or a script shows as it stands.
inline VoString Untranslated(VoString text) {
    text.SetTranslatable(false);
    return text;
}

/// The full path by which commands find a style. The root group does not name the root style: it goes by its name.
inline VoString StylePathOf(const UIDRef& style) {
    const auto node = Query<IStyleGroupHierarchy>(style);
    VoString path = node ? node->GetFullPath(false) : VoString();
    if (const auto record = Query<IObjectStyleInfo>(style); record && path.IsEmpty()) path = record->GetName();
    return path;
}
