/*
 * Finds what an object names by letting its stored parts write themselves to a stream that drops
 * the bytes and reports the UIDs. DeleteWithOwned follows the owned links from a root this way,
 * frees stories and the place gun from the objects found, and then deletes them. It and
 * DeleteIfFrameless call each other, since a story takes its anchored content along.
 */
#include "structure/Ownership.h"

#include "host/items/IHierarchy.h"
#include "host/placing/IPlaceGun.h"
#include "host/values/IVoStream.h"
#include "text/Story.h"
#include "text/TextContent.h"

namespace {

/// Writes nothing but the news of each link.
class LinkStream final : public IVoStream {
public:
    explicit LinkStream(const std::function<void(UID, Link)>& visit, bool wantsOwned = true)
        : visit_(visit), wantsOwned_(wantsOwned) {}

    bool IsReading() const override { return false; }
    bool WantsOwnedObjects() const override { return wantsOwned_; }
    std::size_t GetRemainingLength() const override { return 0; }
    void XferBytes(void*, std::size_t) override {}
    void XferReference(UID& uid) override { Tell(uid, Link::kReferred); }
    void XferObject(UID& uid) override { Tell(uid, Link::kOwned); }

private:
    void Tell(UID uid, Link link) const {
        if (uid) visit_(uid, link);
    }

    const std::function<void(UID, Link)>& visit_;
    bool wantsOwned_;
};

/// Owners come before what they own.
UIDList WithOwned(const UIDRef& root) {
    UIDList all(root);
    // The list grows while it is walked: with A and B owned by the root and C by A, it becomes
    // root, A, B, C.
    for (int32_t next = 0; next < all.Length(); ++next) {
        VoControllingUnknown* owner = all.GetRef(next).FindBoss();
        if (!owner) continue;
        ForEachLink(*owner, [&](UID uid, Link link) {
            if (link == Link::kOwned) all.Append(uid);
        });
    }
    return all;
}

}  // namespace

void ForEachLink(VoControllingUnknown& object, const std::function<void(UID, Link)>& visit) {
    ForEachStoredPart(object, [&](const StoredPart& part) {
        if (part.row.storage != Storage::kCache) ForEachLink(part, visit);
    });
}

void ForEachLink(const StoredPart& part, const std::function<void(UID, Link)>& visit) {
    LinkStream stream(visit);
    part.Transfer(stream);
}

void ForEachReference(const StoredPart& part, const std::function<void(UID)>& visit) {
    // A named std::function, since the stream keeps a reference to it: a lambda passed directly
    // would become a temporary that is gone before Transfer runs.
    const std::function<void(UID, Link)> referred = [&](UID uid, Link link) {
        if (link == Link::kReferred) visit(uid);
    };
    LinkStream stream(referred, false);
    part.Transfer(stream);
}

void DeleteWithOwned(const UIDRef& root) {
    if (const auto parent = Query<IHierarchy>(GetParentRef(root))) parent->Remove(Query<IHierarchy>(root));

    const UIDList doomed = WithOwned(root);
    for (const auto& content : ItemsWith<TextContent>(doomed)) {
        const UIDRef story{root.database, content->GetStoryUID()};
        // The frame lets go of its story before the frames are counted, so that the last one to go
        // finds none left.
        content->SetStory(kInvalidUID);
        DeleteIfFrameless(story);
    }
    if (const auto gun = Query<IPlaceGun>(GetRootRef(root.database))) gun->Unload(doomed);
    // Backwards, so that what is owned goes before its owner.
    for (const UID uid : doomed.UIDs() | std::views::reverse) root.database->DeleteUID(uid);
}

// An object without a frame list is left alone.
void DeleteIfFrameless(const UIDRef& story) {
    if (const auto frames = Query<IFrameList>(story); frames && frames->GetFrameCount() == 0) DeleteWithOwned(story);
}
