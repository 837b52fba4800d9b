/*
 * Creates stories and anchored items and rewires them in the model. AddText makes a story, a text
 * content and a column for a frame; Thread moves a frame's content to another story; Anchor and
 * AnchorAt hang an item under a new root that is tied to a character. The functions make their
 * checks first and change the model afterwards, since a refusal undoes nothing. LiesInside
 * supplies the check that keeps a story from being nested in itself.
 */
#include "text/Stories.h"

#include "host/document/IDocument.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/text/ITextFramePrefs.h"
#include "host/text/ITextLookupUtils.h"
#include "structure/Ownership.h"
#include "text/Story.h"
#include "text/TextAnchor.h"
#include "text/TextContent.h"
#include "text/TextFrameOptionEdits.h"

namespace {

UIDRef NewObject(IDataBase* database, ClassID classID) { return {database, database->NewUID(classID)}; }

void AddChild(const UIDRef& parent, const UIDRef& child) { Query<IHierarchy>(parent)->Add(Query<IHierarchy>(child)); }

void Detach(const UIDRef& item) {
    if (const auto parent = Query<IHierarchy>(GetParentRef(item))) parent->Remove(Query<IHierarchy>(item));
}

InterfacePtr<TextContent> QueryContent(const UIDRef& frame) {
    return Query<TextContent>(Utils<ITextLookupUtils>()->QueryTextContent(frame.FindBoss()));
}

/// Whether `inner` is `outer`, or lies inside it. Both are items or stories: a story lies inside each of its frames,
/// and an anchored item inside its story.
bool LiesInside(const UIDRef& inner, const UIDRef& outer) {
    if (!inner.Exists()) return false;
    if (inner == outer) return true;
    // From an anchored root the climb goes on in the text that holds it, so a frame inside an
    // anchored item counts as inside that story and inside the story's frames.
    if (const auto anchor = Query<IPlacedItemAdapter>(inner))
        return LiesInside(GetUIDRef(anchor->QueryTextModel()), outer);
    const auto frames = Query<IFrameList>(inner);
    for (int32_t i = 0; frames && i < frames->GetFrameCount(); ++i) {
        if (LiesInside({inner.database, frames->GetNthFrameUID(i)}, outer)) return true;
    }
    return LiesInside(GetParentRef(inner), outer);
}

/// A new frame's text-frame options are the defaults of its workspace.
void TakeDefaultOptions(const UIDRef& content) {
    const UIDRef defaults = GetUIDRef(QueryPreferences<ITextFramePrefs>(content.database));
    if (!defaults) return;
    TextFrameOptionEdits::ApplyAll(content, TextFrameOptionEdits::ValuesAt(defaults));
}

bool CanAnchor(const UIDRef& item, const UIDRef& story) {
    if (!Has<IHierarchy>(item) || !Has<Story>(story) || item.database != story.database) return false;
    // Anchoring an item that holds the story's own frame would close a loop, and the climb in
    // LiesInside could then go round without end.
    return !Has<IPlacedItemAdapter>(GetParentRef(item)) && !LiesInside(story, item);
}

}  // namespace

UIDRef Stories::AddText(const UIDRef& frame, StoryFlags flags) {
    const auto frameData = Query<IGraphicFrameData>(frame);
    if (!frameData || frameData->HasContent()) return {};
    frameData->SetGraphicFrame(true);

    const UIDRef story = NewObject(frame.database, kStoryBoss);
    Query<StoryDirection>(story)->Set(flags);
    const UIDRef content = NewObject(frame.database, kTextContentBoss);
    AddChild(content, NewObject(frame.database, kTextColumnBoss));
    Query<TextContent>(content)->SetStory(story.uid);
    TakeDefaultOptions(content);
    // The content has its column, story and options before it goes into the frame.
    AddChild(frame, content);
    return content;
}

bool Stories::Thread(const UIDRef& frame, const UIDRef& next) {
    const auto from = QueryContent(frame);
    const auto to = QueryContent(next);
    if (!from || !to || frame.database != next.database) return false;
    const UIDRef story{frame.database, from->GetStoryUID()};
    // The second test also refuses a frame that is already in this thread, and the same frame
    // given twice, because a column of the story then lies inside next.
    if (LiesInside(next, story) || LiesInside(story, next)) return false;
    // Has to be read before SetStory replaces it. The old story can lose its last frame only
    // through that call, so the clean-up comes after it.
    const UIDRef left{next.database, to->GetStoryUID()};
    to->SetStory(story.uid);
    DeleteIfFrameless(left);
    return true;
}

UIDRef Stories::Anchor(const UIDRef& item, const UIDRef& story, ClassID rootClass) {
    if (!CanAnchor(item, story)) return {};
    const UIDRef root = NewObject(story.database, rootClass);
    // In a new story of length 1 the anchor gets index 0, and the character that ends the story
    // moves to 1.
    Query<TextAnchor>(root)->Set(story.uid, Query<Story>(story)->AppendAnchor(root.uid));
    Detach(item);
    AddChild(root, item);
    return root;
}

UIDRef Stories::AnchorAt(const UIDRef& item, const UIDRef& story, TextIndex index) {
    if (!CanAnchor(item, story) || !Query<Story>(story)->GetTextOwnerAt(index)) return {};
    const UIDRef root = NewObject(story.database, kInlineBoss);
    Query<Story>(story)->AttachAnchor(root.uid, index);
    Detach(item);
    AddChild(root, item);
    return root;
}
