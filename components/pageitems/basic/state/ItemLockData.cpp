#include "host/items/IHierarchy.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/text/IFrameList.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/queries/ItemHolders.h"
#include "pageitems/state/IItemLockData.h"

namespace {

class ItemLockData final : public CVoUnknown<IItemLockData> {
public:
    using CVoUnknown::CVoUnknown;

    void SetFirstLockFlag(bool locked) override { Store(first_, locked); }
    void SetSecondLockFlag(bool locked) override { Store(second_, locked); }

    bool GetFirstLockFlag(LockQuery query) const override {
        return query == LockQuery::kStored ? first_ : Resolve(&IItemLockData::GetFirstLockFlag, first_);
    }

    bool GetSecondLockFlag(LockQuery query) const override {
        return query == LockQuery::kStored ? second_ : Resolve(&IItemLockData::GetSecondLockFlag, second_);
    }

    void ReadWrite(IVoStream& stream) {
        stream.XferBool(first_);
        stream.XferBool(second_);
    }

private:
    /// The story or frame that holds the object answers in its place, even to say "unlocked".
    bool Resolve(bool (IItemLockData::*getFlag)(LockQuery) const, bool own) const {
        const auto flagOf = [&](AnyItem holder, bool ifNotLockable) {
            const auto lock = Query<IItemLockData>(holder);
            return lock ? (*lock.*getFlag)(LockQuery::kResolved) : ifNotLockable;
        };
        const auto story = Has<IHierarchy>(this) ? QueryLockingStory(this) : QueryLockingStory(GetFirstColumn());
        return story ? flagOf(story, false) : flagOf(QueryLockingFrame(this), own);
    }

    /// A story is in no hierarchy: it is where its first column is.
    UIDRef GetFirstColumn() const {
        const auto* story = Sibling<ITextModel>();
        const auto frames = story ? story->QueryFrameList() : nullptr;
        return frames ? UIDRef{GetDataBase(this), frames->GetNthFrameUID(0)} : UIDRef{};
    }

    bool first_ = false;
    bool second_ = false;
};

}  // namespace

DEFINE_IMPLEMENTATION(ItemLockData, kItemLockDataImpl);
