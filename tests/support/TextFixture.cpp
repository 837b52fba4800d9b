#include "support/TextFixture.h"

#include "host/geometry/IPathGeometry.h"
#include "host/text/IAnchoredObjectData.h"
#include "host/text/IStandOffData.h"
#include "host/text/IStandOffItemData.h"
#include "host/text/IStandOffRef.h"
#include "host/text/ITextLookupUtils.h"
#include "pageitems/state/IItemLockData.h"
#include "text/Stories.h"
#include "text/Story.h"

UIDRef TextFixture::TextFrame(const VoRect& bounds, const UIDRef& parent) {
    const CmdUtils::SequenceContext step;
    const UIDRef frame = AddText(Rectangle(bounds, parent));
    SetLength(StoryOf(frame), 10);
    return frame;
}

UIDRef TextFixture::AddText(const UIDRef& frame, StoryFlags flags) {
    EXPECT_EQ(CmdUtils::ProcessCommand(Utils<ITextUtils>()->CreateTextFrameCommand(frame, flags)), kSuccess);
    return frame;
}

UIDRef TextFixture::StoryOf(const UIDRef& frame) {
    const auto text = Utils<ITextLookupUtils>()->QueryTextContent(frame.FindBoss());
    return text ? GetUIDRef(text->QueryTextModel()) : UIDRef{};
}

void TextFixture::SetLength(const UIDRef& story, TextIndex length) {
    InOneStep([&] { Query<Story>(story)->SetTotalLength(length); });
}

void TextFixture::SetOverset(const UIDRef& story, bool isOverset) {
    InOneStep([&] { Query<Story>(story)->SetOverset(isOverset); });
}

void TextFixture::Thread(const UIDRef& frame, const UIDRef& next) {
    InOneStep([&] { EXPECT_TRUE(Stories::Thread(frame, next)); });
}

UIDRef TextFixture::Anchor(const UIDRef& item, const UIDRef& frame, AnchoredPosition position) {
    InOneStep([&] {
        const UIDRef root = Stories::Anchor(item, StoryOf(frame));
        ASSERT_TRUE(root);
        Query<IAnchoredObjectData>(root)->SetPosition(position);
    });
    return item;
}

UIDRef TextFixture::PutInGraphicCell(const UIDRef& item, const UIDRef& frame) {
    InOneStep([&] { EXPECT_TRUE(Stories::Anchor(item, StoryOf(frame), kPlacedItemRootBoss)); });
    return item;
}

UIDRef TextFixture::StandOff(const UIDRef& item) {
    const CmdUtils::SequenceContext step;
    const UIDRef standOff{item.database, item.database->NewUID(kStandOffPolygonBoss)};
    const auto outline = Query<IPathGeometry>(standOff);
    const VoRect box = InnerBounds(item);
    const int32_t path = outline->AddPath();
    for (const VoPoint corner : {box.LeftTop(), box.LeftBottom(), box.RightBottom(), box.RightTop()}) {
        outline->AppendPoint(path, VoPathPoint(corner));
    }
    outline->ClosePath(path);

    Query<IStandOffItemData>(standOff)->SetMainItem(item.uid);
    Query<IStandOffRef>(item)->SetStandOffUID(standOff.uid);
    Query<IStandOffData>(item)->SetWrapMode(WrapMode::kBoundingBox);
    return standOff;
}

void TextFixture::LockEditing(const UIDRef& object, bool locked) {
    InOneStep([&] {
        const auto lock = Query<IItemLockData>(object);
        lock->SetFirstLockFlag(locked);
        lock->SetSecondLockFlag(locked);
    });
}
