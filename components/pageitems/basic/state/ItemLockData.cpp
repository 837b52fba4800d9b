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
        const auto holder = QueryHolder(query);
        return holder ? holder->GetFirstLockFlag(query) : first_;
    }

    bool GetSecondLockFlag(LockQuery query) const override {
        const auto holder = QueryHolder(query);
        return holder ? holder->GetSecondLockFlag(query) : second_;
    }

    void ReadWrite(IVoStream& stream) {
        stream.XferBool(first_);
        stream.XferBool(second_);
    }

private:
    /// Whose flags answer in place of these, even to say "unlocked"; nil when these do.
    InterfacePtr<IItemLockData> QueryHolder(LockQuery query) const {
        if (query == LockQuery::kStored) return nullptr;
        if (!Has<IHierarchy>(this)) return Query<IItemLockData>(QueryLockingStory(GetFirstColumn()));
        if (const auto story = QueryLockingStory(this)) return Query<IItemLockData>(story);
        return Query<IItemLockData>(QueryLockingFrame(this));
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
