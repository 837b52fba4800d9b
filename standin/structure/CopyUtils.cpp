#include <unordered_map>

#include "database/MemoryStream.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/ISwatchList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/commands/ErrorUtils.h"
#include "host/document/IDocument.h"
#include "host/items/ItemIDs.h"
#include "host/metadata/MetadataIDs.h"
#include "host/objectmodel/IUIDConverter.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/ICopyUtils.h"
#include "host/references/IReferenceConverter.h"
#include "host/styles/IStyleMappingSession.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/HostImplementation.h"
#include "structure/Ownership.h"
#include "styles/ParagraphStyles.h"
#include "text/Story.h"

namespace {

using UIDMap = std::unordered_map<UID, UID>;

UID Lookup(const UIDMap& map, UID uid) {
    const auto found = map.find(uid);
    return found == map.end() ? kInvalidUID : found->second;
}

/// What stands for an object in another database: what the converter of its class answers, else the paragraph style
/// of the same path, or the swatch or the stroke style of the same colour or kind. None for anything else.
UID CounterpartIn(IDataBase* target, const UIDRef& object) {
    if (const auto converter = QueryReferenceConverter(GetClass(object))) {
        return converter->ConvertReference(object.database, object.uid, target);
    }
    if (GetClass(object) == kParaStyleBoss) return ParaStyleCounterpart(target, object);
    const auto swatches = QueryPreferences<ISwatchList>(target);
    if (!swatches) return kInvalidUID;
    if (GetClass(object) == kNoneSwatchBoss) return swatches->GetNoneSwatchUID();

    const Utils<ISwatchUtils> utils;
    const auto color = utils->GetColor(object);
    if (!color) return QueryPreferences<IStrokeStyleList>(target)->GetStrokeType(GetClass(object)).style;
    for (const UID swatch : swatches->GetSwatches()) {
        if (utils->GetColor({target, swatch}) == color) return swatch;
    }
    return utils->CreateColorSwatch(target, *color);
}

/// Writes the copy in place of each object that has one, and what `shared` gives in place of any other.
class RemappingStream final : public WriteStream {
public:
    RemappingStream(std::string& bytes, const UIDMap& copies, const UIDMap& shared)
        : WriteStream(bytes), copies_(copies), shared_(shared) {}

    void XferObject(UID& uid) override { XferReference(uid); }
    void XferReference(UID& uid) override {
        UID mapped = Lookup(copies_, uid);
        if (!mapped) mapped = Lookup(shared_, uid);
        XferID(mapped);
    }

private:
    const UIDMap& copies_;
    const UIDMap& shared_;
};

/// One deep copy.
class Copier {
public:
    Copier(const UIDList& roots, IDataBase* target) : originals_(roots.GetDataBase()), target_(target) {
        for (const UID root : roots.UIDs()) Include(root);
        for (int32_t next = 0; next < originals_.Length(); ++next) Explore(*originals_.GetRef(next).FindBoss());
    }

    bool Copy() {
        const bool isAtHome = target_ == originals_.GetDataBase();
        for (const UID uid : referred_) {
            if (!copies_.contains(uid)) shared_[uid] = isAtHome ? uid : CounterpartIn(target_, Original(uid));
        }
        for (const UIDRef original : originals_) copies_[original.uid] = target_->NewUID(GetClass(original));
        return std::ranges::all_of(originals_, [&](const UIDRef& original) { return Fill(*original.FindBoss()); });
    }

    UIDRef CopyOf(UID original) const { return {target_, Lookup(copies_, original)}; }

private:
    UIDRef Original(UID uid) const { return {originals_.GetDataBase(), uid}; }

    void Include(UID uid) {
        if (Original(uid).Exists() && copies_.emplace(uid, kInvalidUID).second) originals_.Append(uid);
    }

    /// No frame owns its story, yet the copies of a story's frames get one of their own.
    void Explore(VoControllingUnknown& object) {
        ForEachLink(object, [&](UID uid, Link link) {
            if (link == Link::kOwned || Has<Story>(Original(uid))) {
                Include(uid);
            } else if (shared_.emplace(uid, kInvalidUID).second) {
                referred_.push_back(uid);
            }
        });
    }

    bool Fill(VoControllingUnknown& original) const {
        VoControllingUnknown& copy = *CopyOf(original.GetUID()).FindBoss();
        bool isSound = true;
        ForEachStoredPart(original, [&](const StoredPart& part) {
            // An XML element belongs to one item only.
            if (part.row.storage == Storage::kCache || part.row.iid == IID_IXMLREFERENCEDATA) return;
            // A parent or a column that stays behind knows nothing of the copy, so the copy must not name it.
            const bool isMutual = part.row.iid == IID_IHIERARCHY || part.row.iid == IID_IFRAMELIST;
            std::string bytes;
            RemappingStream stream(bytes, copies_, isMutual ? copies_ : shared_);
            part.Transfer(stream);
            isSound &= StoredPart{part.row, *copy.Find(part.row.iid)}.Read(bytes);
        });
        return isSound;
    }

    UIDList originals_;
    IDataBase* target_;
    UIDMap copies_;
    UIDMap shared_;
    std::vector<UID> referred_;  // The keys of `shared_`, in the order met.
};

class CopyUtils final : public CVoUnknown<ICopyUtils> {
public:
    using CVoUnknown::CVoUnknown;

    UIDList CopyItems(const UIDList& items, IDataBase* target) const override {
        UIDList copies(target);
        const StyleTransferScope transfer(items.GetDataBase(), target);
        Copier copier(items, target);
        if (!target || !std::ranges::all_of(items, &UIDRef::Exists) || !copier.Copy()) {
            ErrorUtils::PassOn(kFailure);
            return copies;
        }
        for (const UID item : items.UIDs()) copies.Append(copier.CopyOf(item));
        return copies;
    }

    bool IsScrapDataBase(IDataBase* database) const override {
        return GetClass(GetRootRef(database)) == kScrapRootBoss;
    }
};

/// Finds the swatches, stroke styles and paragraph styles of another document as a copy does.
class UIDConverter final : public CVoUnknown<IUIDConverter> {
public:
    using CVoUnknown::CVoUnknown;

    UID ConvertUID(IDataBase* source, UID uid, IDataBase* target, const IVoUnknown*) override {
        if (source == target) return uid;
        const UIDRef object{source, uid};
        return object.Exists() ? CounterpartIn(target, object) : kInvalidUID;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(CopyUtils);
DEFINE_HOST_IMPLEMENTATION(UIDConverter);
