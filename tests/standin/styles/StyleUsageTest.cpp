#include "host/commands/CommandData.h"
#include "host/objectmodel/Utils.h"
#include "host/references/IRIDXNotifierHandler.h"
#include "host/references/ReferenceIDs.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleUsageUtils.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "support/DocumentFixture.h"

namespace {

struct Heard {
    ReferenceEvent event;
    UID target;
    ReferenceSource source;

    bool operator==(const Heard&) const = default;
};

std::vector<Heard> heard;

/// Keeps what it hears of object styles; a based-on link is a use, and nothing else is.
class StyleNoticeRecorder final : public CVoUnknown<IRIDXNotifierHandler> {
public:
    using CVoUnknown::CVoUnknown;

    bool HandlesLists() const override { return false; }
    ReferenceResult HandleReferences(ReferenceEvent, const UIDList&, const ReferenceSource&, const ICommand*) override {
        return ReferenceResult::kNotHandled;
    }
    ReferenceResult HandleReference(ReferenceEvent event, const UIDRef& target, const ReferenceSource& source,
                                    const ICommand*) override {
        if (event == ReferenceEvent::kQuery) {
            return source.implementation == kObjectStyleInfoImpl ? ReferenceResult::kCountsAsUse
                                                                 : ReferenceResult::kDoesNotCount;
        }
        heard.push_back({event, target.uid, source});
        return ReferenceResult::kHandled;
    }
    bool HandlesClass(ReferenceEvent, ClassID targetClass) const override { return targetClass == kObjectStyleBoss; }
    bool HandlesUnreferencedTargets() const override { return false; }
};

DEFINE_HOST_IMPLEMENTATION(StyleNoticeRecorder);

const BossTable kTestBosses{
    ServiceBoss("StyleNoticeRecorder"_class, {kReferenceNotifierService},
                {{IID_IRIDXNOTIFIERHANDLER, "StyleNoticeRecorder"_impl}}),
};

class StyleUsage : public DocumentFixture {
protected:
    StyleUsage() { heard.clear(); }

    UID NewStyle(UID basedOn = {}) const {
        UID style;
        InOneStep([&] {
            style = database->NewUID(kObjectStyleBoss);
            if (basedOn) Query<IObjectStyleInfo>(database, style)->SetBasedOn(basedOn);
        });
        return style;
    }

    const Utils<IStyleUsageUtils> usage;
};

TEST_F(StyleUsage, NoticesReachEachSourceOnceInOrder) {
    const UID style = NewStyle();
    const UID child = NewStyle(style);
    const UIDRef item = Rectangle({0, 0, 10, 10});
    InOneStep([&] { Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set({database, style}); });

    usage->NotifyStyleEdited(database, style, nullptr);
    const ReferenceSource ofChild{child, kObjectStyleInfoImpl};
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].source.object, std::min(child, item.uid));
    EXPECT_EQ(heard[1].source.object, std::max(child, item.uid));
    EXPECT_TRUE(std::ranges::count(heard, Heard{ReferenceEvent::kEdit, style, ofChild}));

    heard.clear();
    usage->NotifyStyleDeleted(database, style, nullptr);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(
        std::ranges::all_of(heard, [](const Heard& notice) { return notice.event == ReferenceEvent::kDelete; }));
}

TEST_F(StyleUsage, OnlySourcesThatCountAreUses) {
    const UID style = NewStyle();
    InOneStep([&] { Query<IStyleGroupManager>(workspace)->SetDefaultStyleUID(style); });
    EXPECT_FALSE(usage->IsStyleInUse(database, style)) << "not the defaults";
    NewStyle(style);
    EXPECT_TRUE(usage->IsStyleInUse(database, style));

    const UID onItem = NewStyle();
    const UIDRef item = Rectangle({0, 0, 10, 10});
    InOneStep([&] { Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA)->Set({database, onItem}); });
    EXPECT_TRUE(usage->IsStyleInUse(database, onItem)) << "the module's handler counts an item's style";
}

}  // namespace
