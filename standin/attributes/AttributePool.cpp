#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "attributes/AttributeClass.h"
#include "attributes/AttributeValues.h"
#include "attributes/PrivateIDs.h"
#include "database/DataBase.h"
#include "database/MemoryStream.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/ISwatchList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// The last few answers kept, the oldest making room for the next.
template <class T>
class LastFew {
public:
    /// The first kept answer that `matches`, or nil.
    template <class Match>
    const T* Find(Match matches) const {
        for (const std::optional<T>& kept : kept_) {
            if (kept && matches(*kept)) return &*kept;
        }
        return nullptr;
    }

    void Keep(T answer) {
        kept_[next_] = std::move(answer);
        next_ = (next_ + 1) % kept_.size();
    }

    void Clear() { kept_ = {}; }

private:
    std::array<std::optional<T>, 4> kept_;
    std::size_t next_ = 0;  ///< The oldest, which the next one replaces.
};

/// Remembers the attributes that were made lately, so that items with equal values share one boss, also after undo
/// and in a document that was opened.
class AttributePool final : public CVoUnknown<IVoUnknown> {
public:
    static constexpr VoIID kIID = IID_IATTRIBUTEPOOL;

    using CVoUnknown::CVoUnknown;

    Attribute Intern(ClassID attributeClass, AttributeValue value) {
        // Items given a style one at a time are given the same few attributes again and again. Those made last are
        // what their bytes would find, until the remembered ones are let go.
        if (const Attribute* last = lastInterned_.Find([&](const Attribute& kept) {
                return GetClass(kept) == attributeClass && HaveSameBits(kept->GetValue(), value);
            })) {
            return *last;
        }
        if (byBytes_.size() >= kCapacity) {
            byBytes_.clear();
            lastInterned_.Clear();
        }
        Attribute& attribute = byBytes_[BytesOf(attributeClass, value)];
        if (!attribute) {
            attribute = CreateObject<IGraphicAttributeInfo>(attributeClass);
            attribute->SetValue(std::move(value));
            attribute->Share();
        }
        lastInterned_.Keep(attribute);
        return attribute;
    }

    const AttributeBossList& Defaults(IDataBase* database) {
        // Nothing that the workspace's settings are made of changed since the last answer, so it names the same swatch
        // and stroke style.
        const uint64_t edits = DataBase::GetSettingsEditCountOfAll();
        if (lastDefaults_ && lastDatabase_ == database && lastEdits_ == edits) return lastDefaults_->second.list;
        // The workspace is found once for both lists: this is asked for each item that an attribute command changes.
        const InterfacePtr<IVoUnknown> workspace(GetWorkspaceRef(database).FindBoss());
        const auto swatches = Query<ISwatchList>(workspace);
        const UID none = swatches ? swatches->GetNoneSwatchUID() : kInvalidUID;
        const auto styles = Query<IStrokeStyleList>(workspace);
        const UID solid = styles ? styles->GetStrokeType(kSolidStrokeBoss).style : UID();
        // Mostly the same database is asked again and again.
        const std::pair key{none, solid};
        lastDatabase_ = database;
        lastEdits_ = edits;
        if (lastDefaults_ && lastDefaults_->first == key) return lastDefaults_->second.list;
        const auto [held, isNew] = defaults_.try_emplace(key);
        if (isNew) {
            KeptDefaults& kept = held->second;
            for (const AttributeClass& attributeClass : AllAttributeClasses()) {
                if (attributeClass.IsAbsentByDefault()) continue;
                kept.list.ApplyAttribute(Intern(attributeClass.id, DefaultValue(attributeClass, database)));
            }
            for (const AttributeClass& attributeClass : AllAttributeClasses()) {
                kept.byClass.push_back(kept.list.FindValue(attributeClass.id));
            }
        }
        lastDefaults_ = &*held;
        return held->second.list;
    }

    const AttributeValue* FindDefaultValue(const AttributeBossList& defaults, const AttributeClass& attributeClass) {
        // A kept list never changes and holds its attributes, so what it was found to hold of each class it still does.
        if (lastDefaults_ && &lastDefaults_->second.list == &defaults) {
            const std::span<const AttributeClass> classes = AllAttributeClasses();
            if (&attributeClass >= classes.data() && &attributeClass < classes.data() + classes.size()) {
                return lastDefaults_->second.byClass[static_cast<std::size_t>(&attributeClass - classes.data())];
            }
        }
        return defaults.FindValue(attributeClass.id);
    }

    std::optional<AttributeApplication>& LastApplication() { return lastApplication_; }

    bool AreStorable(const AttributeBossList& attributes, const IDataBase& database) {
        const auto isStorable = [&](const Attribute& attribute) { return IsStorable(attribute->GetValue(), database); };
        // Attributes never change once a list holds them, so the same objects are finite as they were; what they name
        // may have gone since, or be asked of in another database.
        if (lastChecked_ && HoldSameAttributes(lastChecked_->attributes, attributes)) {
            return std::ranges::all_of(lastChecked_->naming, isStorable);
        }
        if (!std::ranges::all_of(attributes, isStorable)) return false;
        CheckedList checked{attributes, {}};
        for (const Attribute& attribute : attributes) {
            const AttributeValue& value = attribute->GetValue();
            if (std::holds_alternative<UID>(value) || std::holds_alternative<StrokeType>(value)) {
                checked.naming.push_back(attribute);
            }
        }
        lastChecked_ = std::move(checked);
        return true;
    }

    AttributeBossList InEffect(IDataBase* database, const AttributeBossList& applied) {
        const AttributeBossList* defaults = &Defaults(database);
        // Attributes never change once shared, and a kept list of defaults never changes: the same objects in the same
        // order make the same list. The kept lists hold those objects, so none of them can be another one since. An
        // apply reads each item before its graphic, transparency and fitting attributes are written, and each of them
        // may change the stored list: an item's reads are each met again at the next item alike.
        if (const LastInEffect* last = lastInEffect_.Find([&](const LastInEffect& kept) {
                return kept.defaults == defaults && HoldSameAttributes(kept.applied, applied);
            })) {
            return last->inEffect;
        }
        AttributeBossList inEffect = MakeInEffect(*defaults, applied);
        lastInEffect_.Keep(LastInEffect{defaults, applied, inEffect});
        return inEffect;
    }

private:
    /// Mostly the defaults, with the few that were applied in their places.
    static AttributeBossList MakeInEffect(const AttributeBossList& defaults, const AttributeBossList& applied) {
        const auto isPresentByDefault = [](ClassID attributeClass) {
            const AttributeClass* described = FindAttributeClass(attributeClass);
            return described && !described->IsAbsentByDefault();
        };
        if (std::ranges::all_of(applied,
                                [&](const Attribute& attribute) { return isPresentByDefault(GetClass(attribute)); })) {
            AttributeBossList inEffect = defaults;
            inEffect.ApplyAttributes(applied);
            return inEffect;
        }
        AttributeBossList inEffect;
        for (const AttributeClass& attributeClass : AllAttributeClasses()) {
            Attribute attribute = applied.QueryByClassID(attributeClass.id);
            if (!attribute && !attributeClass.IsAbsentByDefault())
                attribute = defaults.QueryByClassID(attributeClass.id);
            inEffect.ApplyAttribute(attribute);
        }
        return inEffect;
    }

    /// A list that was found storable, and those of its attributes that name objects of a database. It holds for any
    /// list of the same attribute objects, which no change can make other than finite; only what they name can go.
    struct CheckedList {
        AttributeBossList attributes;
        std::vector<Attribute> naming;
    };

    /// The defaults for one None swatch and Solid stroke style, and the value that they hold of each class of the
    /// table, in its order: nil for those absent by default.
    struct KeptDefaults {
        AttributeBossList list;
        std::vector<const AttributeValue*> byClass;
    };

    struct LastInEffect {
        const AttributeBossList* defaults;
        AttributeBossList applied;
        AttributeBossList inEffect;
    };

    static constexpr std::size_t kCapacity = 4096;

    /// Whether the values are of a kind whose bytes are its bits, and have the same bits. Other kinds answer false.
    static bool HaveSameBits(const AttributeValue& one, const AttributeValue& other) {
        if (one.index() != other.index()) return false;
        const auto sameReal = [](double a, double b) {
            return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
        };
        if (const auto* real = std::get_if<double>(&one)) return sameReal(*real, std::get<double>(other));
        if (const auto* point = std::get_if<VoPoint>(&one)) {
            const VoPoint& otherPoint = std::get<VoPoint>(other);
            return sameReal(point->x, otherPoint.x) && sameReal(point->y, otherPoint.y);
        }
        if (std::holds_alternative<bool>(one) || std::holds_alternative<int>(one) ||
            std::holds_alternative<ClassID>(one) || std::holds_alternative<UID>(one)) {
            return one == other;
        }
        return false;
    }

    /// Values that differ by less than the tolerance stay apart: undo restores exact bytes.
    static std::string BytesOf(ClassID attributeClass, AttributeValue& value) {
        std::string bytes;
        WriteStream stream(bytes);
        stream.XferID(attributeClass);
        XferValue(stream, value);
        return bytes;
    }

    std::unordered_map<std::string, Attribute> byBytes_;
    LastFew<Attribute> lastInterned_;  ///< Of `byBytes_`.
    std::map<std::pair<UID, UID>, KeptDefaults> defaults_;
    const std::pair<const std::pair<UID, UID>, KeptDefaults>* lastDefaults_ = nullptr;
    const IDataBase* lastDatabase_ = nullptr;  ///< Whose workspace gave `lastDefaults_`,
    uint64_t lastEdits_ = 0;                   ///< at this count of edits of settings.
    LastFew<LastInEffect> lastInEffect_;
    std::optional<AttributeApplication> lastApplication_;
    std::optional<CheckedList> lastChecked_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(AttributePool);

Attribute MakeAttribute(ClassID attributeClass, const AttributeValue& value) {
    const AttributeClass* described = FindAttributeClass(attributeClass);
    if (!described || described->initial.index() != value.index()) return nullptr;
    return Utils<AttributePool>()->Intern(attributeClass, value);
}

AttributeValue DefaultValue(const AttributeClass& attributeClass, IDataBase* database) {
    if (std::holds_alternative<UID>(attributeClass.initial)) return Utils<ISwatchUtils>()->GetNoneSwatchUID(database);
    if (std::holds_alternative<StrokeType>(attributeClass.initial)) {
        if (const auto styles = QueryPreferences<IStrokeStyleList>(database)) {
            return styles->GetStrokeType(kSolidStrokeBoss);
        }
    }
    return attributeClass.initial;
}

const AttributeBossList& DefaultAttributes(IDataBase* database) { return Utils<AttributePool>()->Defaults(database); }

const AttributeValue* FindDefaultValue(const AttributeBossList& defaults, const AttributeClass& attributeClass) {
    return Utils<AttributePool>()->FindDefaultValue(defaults, attributeClass);
}

AttributeBossList AttributesInEffect(IDataBase* database, const AttributeBossList& applied) {
    return Utils<AttributePool>()->InEffect(database, applied);
}

bool HoldSameAttributes(const AttributeBossList& first, const AttributeBossList& second) {
    if (first.SharesAttributesWith(second)) return true;
    if (first.CountBosses() != second.CountBosses()) return false;
    return std::ranges::equal(first, second, [](const Attribute& a, const Attribute& b) { return a.get() == b.get(); });
}

bool AreStorable(const AttributeBossList& attributes, const IDataBase& database) {
    // Lists of this length or longer, those that object styles apply, are kept once checked; a shorter one costs less
    // to check than to compare with the last one.
    constexpr int32_t kKeptLength = 8;
    if (attributes.CountBosses() >= kKeptLength) return Utils<AttributePool>()->AreStorable(attributes, database);
    return std::ranges::all_of(attributes,
                               [&](const Attribute& attribute) { return IsStorable(attribute->GetValue(), database); });
}

std::optional<AttributeApplication>& LastAttributeApplication() { return Utils<AttributePool>()->LastApplication(); }
