/*
 * Checks the action performed on a page item, which opens an original for editing when the item is
 * a frame holding a graphic. What is opened comes from the selection's linked items and not from
 * the item acted on. One added implementation supplies that list and the other records what is
 * opened and sets the result.
 */
#include "host/items/IPageItemEventAction.h"
#include "host/placing/IEditOriginalUtils.h"
#include "host/selection/IActiveSelectionUtils.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "support/TextFixture.h"

namespace {

class LinkedItems final : public CVoUnknown<ILinkedItemsSuite> {
public:
    using CVoUnknown::CVoUnknown;

    UIDList GetLinkedItems() const override { return items; }

    UIDList items;
};

class OriginalEditor final : public CVoUnknown<IEditOriginalUtils> {
public:
    using CVoUnknown::CVoUnknown;

    bool CanEditOriginal(const UIDRef& item) const override { return GetClass(item) == kImageItemBoss; }

    // The item is recorded whatever the result, so a failed opening also appears in the list.
    ErrorCode EditOriginal(const UIDRef& item, const AppInfo&) override {
        opened.push_back(item);
        return result;
    }

    std::vector<UIDRef> opened;
    ErrorCode result = kSuccess;
};

DEFINE_HOST_IMPLEMENTATION(LinkedItems);
DEFINE_HOST_IMPLEMENTATION(OriginalEditor);

const BossTable kTestBosses{
    AddTo(kAbstractSelectionBoss, {{IID_ILINKEDITEMSSUITE, "LinkedItems"_impl}}),
    AddTo(kUtilsBoss, {{IID_IEDITORIGINALUTILS, "OriginalEditor"_impl}}),
};

using EventAction = TextFixture;

TEST_F(EventAction, AFrameWithAGraphicOpensTheFirstSelectedOriginal) {
    const VoRect box{0, 0, 10, 10};
    const UIDRef frame = Frame(box);
    const UIDRef own = Graphic(frame, box);
    const UIDRef foreign = Graphic(Frame(box), box);
    // References, not copies: assigning to them below changes what the implementations return.
    auto& selected = Utils<IActiveSelectionUtils>()->QuerySuite<LinkedItems>()->items;
    auto& editor = static_cast<OriginalEditor&>(*Utils<IEditOriginalUtils>());
    const auto perform = [](const UIDRef& item) { return Query<IPageItemEventAction>(item)->PerformAction(); };

    EXPECT_FALSE(perform(frame));
    // The frame comes first and is no image, so nothing is opened although an image follows. The
    // first entry alone decides.
    selected = {frame, own};
    EXPECT_FALSE(perform(frame));
    selected = {foreign, own};
    // The selection is now usable, so each refusal is due to the item: a text frame, an empty
    // frame, a group and a line.
    for (const UIDRef& item : {TextFrame(box), Frame(box), Group({Oval(box)}), Line({0, 0}, {5, 5})}) {
        EXPECT_FALSE(perform(item));
    }
    EXPECT_THAT(editor.opened, testing::IsEmpty());

    EXPECT_TRUE(perform(frame));
    // The image of the other frame is opened, as it precedes the frame's own in the list.
    EXPECT_THAT(editor.opened, testing::ElementsAre(foreign));
    editor.result = kFailure;
    EXPECT_FALSE(perform(frame));
}

}  // namespace
