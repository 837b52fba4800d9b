/*
 * Answers questions about stories and the frames that show them, and builds the commands that make
 * text frames without running them. Three stateless classes share the work and reach one another
 * through `Utils`: the lookup class gets a content's UID from the frame class, and the frame of a
 * column from the text class. Many lookups answer null or an invalid UID when an item has no text,
 * so callers test the result.
 */
#include "host/commands/CmdUtils.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/text/INewTextFrameCmdData.h"
#include "host/text/ITextFrameUtils.h"
#include "host/text/ITextLookupUtils.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "text/NewFrameWithTextCmd.h"
#include "text/Story.h"
#include "text/TextAnchor.h"
#include "text/TextObject.h"

namespace {

class TextUtils final : public CVoUnknown<ITextUtils> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<IHierarchy> QueryFrameOfColumn(const ITextFrameColumn* column) const override {
        // Climbs two parents: the column's parent is the text content, whose own parent is the
        // frame.
        return Query<IHierarchy>(GetParentRef(GetParentRef(GetUIDRef(column))));
    }

    bool IsStorySkipped(const ITextModel& story) const override { return story.QueryFrameList()->GetFrameCount() == 0; }

    // Lists the frames of a story in column order. A story without columns gives an empty list,
    // whereas a single column whose frame is missing or lacks `iid` gives no list at all.
    std::optional<UIDList> CollectFrames(const ITextModel& story, VoIID iid) const override {
        const auto columns = story.QueryFrameList();
        UIDList frames(GetDataBase(&story));
        for (int32_t i = 0; i < columns->GetFrameCount(); ++i) {
            const auto frame =
                QueryFrameOfColumn(Query<ITextFrameColumn>(frames.GetDataBase(), columns->GetNthFrameUID(i)));
            if (!frame || !Has(GetUIDRef(frame), iid)) return std::nullopt;
            // A frame with several columns comes up once per column. Comparing with the last entry
            // is enough while its columns follow one another: columns in frames A, A, B give A, B.
            if (GetUIDRef(frame) != frames.Last()) frames.Append(GetUID(frame));
        }
        return frames;
    }

    // The range is half open: for 10 to 20, an anchor at 10 is included and one at 20 is not. The
    // result keeps the order of the anchored roots and is not sorted by index.
    std::vector<OwnedItem> GetOwnedItemsInRange(const ITextModel& story, TextIndex start,
                                                TextIndex end) const override {
        std::vector<OwnedItem> owned;
        for (const auto& anchor : ItemsWith<TextAnchor>(Query<Story>(&story)->GetAnchoredRoots())) {
            const TextIndex index = anchor->GetIndex();
            if (index >= start && index < end) owned.push_back({index, GetUID(anchor), GetClass(anchor)});
        }
        return owned;
    }

    // Keeps the stories whose direction differs from the wanted one; those without a
    // `StoryDirection` are left out.
    UIDList CollectStoriesToTurn(const UIDList& stories, bool vertical) const override {
        return stories.Where([&](const UIDRef& story) {
            const auto direction = Query<StoryDirection>(story);
            return direction && direction->IsVertical() != vertical;
        });
    }

    // Fills both lists in step, so the entries added together are a text content and its frame.
    // Items without text content add to neither, and what the lists already held stays in front.
    void GetTextFrames(const UIDList& items, UIDList& textItems, UIDList& frames) const override {
        for (const UIDRef item : items) {
            const auto frame = Query<IGraphicFrameData>(item);
            const UID content = frame ? frame->GetTextContentUID() : kInvalidUID;
            if (content == kInvalidUID) continue;
            textItems.Append(UIDRef{item.database, content});
            frames.Append(item);
        }
    }

    bool IsOverset(const IFrameList& frames) const override { return Query<Story>(&frames)->IsOverset(); }

    InterfacePtr<ICommand> CreateTextFrameCommand(const UIDRef& frame, StoryFlags flags) const override {
        // Null here means that the item cannot take text, so a caller must check before it runs
        // the command.
        if (!Has<IGraphicFrameData>(frame)) return nullptr;
        return NewCommand(kNewTextFrameCmdBoss, frame).Set<INewTextFrameCmdData>(flags).Get();
    }

    InterfacePtr<ICommand> CreateNewTextFrameCommand(const NewTextFrame& frame) const override {
        return NewCommand(kNewFrameWithTextCmdBoss).Set<INewFrameWithTextCmdData>(frame).Get();
    }
};

class TextFrameUtils final : public CVoUnknown<ITextFrameUtils> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetTextContentUID(const IVoUnknown* item) const override {
        const auto frame = Query<IGraphicFrameData>(item);
        return frame ? frame->GetTextContentUID() : kInvalidUID;
    }
};

class TextLookupUtils final : public CVoUnknown<ITextLookupUtils> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<ITextFrameAutoSizeData> QueryTextContent(const IVoUnknown* item) const override {
        return Query<ITextFrameAutoSizeData>(GetDataBase(item), Utils<ITextFrameUtils>()->GetTextContentUID(item));
    }

    bool IsTextContainer(const IVoUnknown* item) const override { return QueryTextContent(item) != nullptr; }

    // The unnamed flag has no effect on the answer.
    InterfacePtr<IHierarchy> QueryFrameAt(const ITextModel* story, TextIndex index, bool) const override {
        return story ? Utils<ITextUtils>()->QueryFrameOfColumn(Query<Story>(story)->QueryColumnAt(index)) : nullptr;
    }

    InterfacePtr<IScript> QueryTextObject(const ITextModel* story, TextSpan text, ScriptID type) const override {
        if (!story) return nullptr;
        auto object =
            Utils<IPrivateScriptUtils>()->CreateProxyScriptObject("TextObject"_class, type, Query<IScript>(story));
        // The focus is set only after the proxy exists, and `TextObjectScript::IsEqual` compares
        // it, so an object handed out without this step would not be told apart by its text.
        Query<TextObjectTarget>(object)->focus = {GetUIDRef(story), text.start, text.end};
        return object;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(TextUtils);
DEFINE_HOST_IMPLEMENTATION(TextFrameUtils);
DEFINE_HOST_IMPLEMENTATION(TextLookupUtils);
