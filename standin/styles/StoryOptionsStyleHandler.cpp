#include <algorithm>
#include <array>
#include <ranges>

#include "host/commands/CmdUtils.h"
#include "host/items/IGraphicFrameData.h"
#include "host/selection/ILayoutTarget.h"
#include "host/styles/StyleIDs.h"
#include "host/text/IStoryOptions.h"
#include "host/text/IStyleStoryOptions.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "host/text/ITextFrameColumn.h"
#include "host/text/ITextOnPathData.h"
#include "host/text/StoryCmdData.h"
#include "host/text/TextIDs.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "styles/CHostStyleHandler.h"

namespace {

using Switch = IStyleStoryOptions::Switch;

/// One of the two switches: how a style holds it, and how a story has it.
struct StorySwitch {
    Switch (IStyleStoryOptions::*get)() const;
    void (IStyleStoryOptions::*set)(Switch);
    bool (IStoryOptions::*has)() const;
};

constexpr StorySwitch kSwitches[]{
    {&IStyleStoryOptions::GetFirstSwitch, &IStyleStoryOptions::SetFirstSwitch, &IStoryOptions::IsRightToLeft},
    {&IStyleStoryOptions::GetSecondSwitch, &IStyleStoryOptions::SetSecondSwitch, &IStoryOptions::KeepsFrameSizes},
};

/// An open switch leaves the story as it is.
bool Prescribes(Switch value) { return value == IStyleStoryOptions::kOn || value == IStyleStoryOptions::kOff; }

bool Departs(const IStoryOptions& story, const StorySwitch& entry, Switch prescribed) {
    return Prescribes(prescribed) && (story.*entry.has)() != (prescribed == IStyleStoryOptions::kOn);
}

/// The story inside a frame, else the one along a path; nil for an item without text.
InterfacePtr<ITextModel> QueryStory(const UIDRef& item) {
    if (const auto frame = Query<IGraphicFrameData>(item); frame && frame->GetTextContentUID()) {
        const auto text = Query<ITextFrameAutoSizeData>(item.database, frame->GetTextContentUID());
        return text ? text->QueryTextModel() : nullptr;
    }
    if (const auto path = Query<ITextOnPathData>(item); path && path->GetTextOnPathUID()) {
        const auto text = Query<ITextFrameColumn>(item.database, path->GetTextOnPathUID());
        return text ? text->QueryTextModel() : nullptr;
    }
    return nullptr;
}

/// The stories of the items, each once, with the style that the first item to reach it has.
struct StyledStory {
    UIDRef story;
    UID style;
};

std::vector<StyledStory> StoriesOf(const UIDList& items) {
    std::vector<StyledStory> stories;
    for (const UIDRef item : items) {
        const auto story = QueryStory(item);
        if (!story) continue;
        const UIDRef ref = GetUIDRef(story);
        if (std::ranges::any_of(stories, [&](const StyledStory& known) { return known.story == ref; })) continue;
        const auto styleData = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA);
        stories.push_back({ref, styleData ? styleData->Get().uid : kInvalidUID});
    }
    return stories;
}

ErrorCode SetDirection(const UIDList& stories, bool rightToLeft) {
    if (stories.IsEmpty()) return kSuccess;
    return NewCommand(kSetStoryDirectionCmdBoss, stories)
        .Set<IBoolData>(rightToLeft)
        .Set<IStoryDirectionData>(rightToLeft ? FrameFlow::kRightToLeft : FrameFlow::kLeftToRight)
        .Process();
}

ErrorCode SetKeepsFrameSizes(const UIDList& stories, bool keeps) {
    if (stories.IsEmpty()) return kSuccess;
    return NewCommand(kSetStoryOptionFlag2CmdBoss, stories).Set<IBoolData>(keeps).Process();
}

/// The story options that a style gives the stories of its frames and text paths: whether the text runs from right
/// to left, and whether flexible layout keeps the sizes of the frames. A story keeps what it set apart from the style
/// it had, unless the category is cleared. The defaults take none of them: the workspace keeps no story options.
class StoryOptionsObjStylesAttrsHandler final : public CHostStyleHandler {
public:
    using CHostStyleHandler::CHostStyleHandler;

    void SetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown*,
                                const std::vector<CategoryID>& clearCategories) override {
        const auto options = Query<IStyleStoryOptions>(target);
        if (!options || !EnablesAny(target)) return;
        const bool cleared = std::ranges::find(clearCategories, kObjStyleStoryOptionsCategory) != clearCategories.end();
        // By switch, the stories that are to turn it off and those that are to turn it on.
        std::array<std::array<UIDList, 2>, std::size(kSwitches)> changing{};
        for (auto& lists : changing) lists.fill(UIDList(items.GetDataBase()));
        for (const StyledStory& story : StoriesOf(items)) {
            const auto current = Query<IStoryOptions>(story.story);
            if (!current) continue;
            const auto old = cleared ? nullptr : QueryOldOptions(story);
            for (std::size_t index = 0; index < std::size(kSwitches); ++index) {
                const StorySwitch& entry = kSwitches[index];
                const Switch wanted = (*options.*entry.get)();
                if (!Departs(*current, entry, wanted)) continue;
                if (old && Departs(*current, entry, (*old.*entry.get)())) continue;
                changing[index][wanted == IStyleStoryOptions::kOn ? 1 : 0].Append(story.story.uid);
            }
        }
        for (const bool on : {false, true}) {
            if (SetDirection(changing[0][on], on) != kSuccess) return;
            if (SetKeepsFrameSizes(changing[1][on], on) != kSuccess) return;
        }
    }

    /// A child style follows its parent switch by switch, except where it set one apart from the old parent.
    void FillStyleAttrsForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, bool ignoreOld) override {
        const auto filled = Query<IStyleStoryOptions>(fill);
        const auto applied = Query<IStyleStoryOptions>(apply);
        const auto before = Query<IStyleStoryOptions>(old);
        if (!filled || !applied) return;
        for (const StorySwitch& entry : kSwitches) {
            if (ignoreOld || !before || (*filled.*entry.get)() == (*before.*entry.get)()) {
                (*filled.*entry.set)((*applied.*entry.get)());
            }
        }
    }

    /// Whether the story of a selected item departs from a switch that the style sets.
    bool HasOverrides(IVoUnknown* model, IVoUnknown*, IVoUnknown* style,
                      const std::vector<CategoryID>* categories) override {
        const auto target = Query<ILayoutTarget>(model);
        const auto options = Query<IStyleStoryOptions>(style);
        if (!target || !options || !EnablesAny(style)) return false;
        if (categories && std::ranges::find(*categories, kObjStyleStoryOptionsCategory) == categories->end()) {
            return false;
        }
        const auto stories = StoriesOf(target->GetItemList(StandOffFilter::kStrip, LockFilter::kKeep));
        return std::ranges::any_of(stories, [&](const StyledStory& story) {
            const auto current = Query<IStoryOptions>(story.story);
            return current && std::ranges::any_of(kSwitches, [&](const StorySwitch& entry) {
                       return Departs(*current, entry, (*options.*entry.get)());
                   });
        });
    }

    std::vector<CategoryID> GetAcceptedAttrCategories() const override { return {kObjStyleStoryOptionsCategory}; }
    std::vector<VoIID> GetAttrDataIIDs() const override { return {IID_IOBJSTYLESTORYOPTIONS, IID_ISTORYOPTIONS}; }
    std::vector<CategoryID> GetTextDefaultsCategories() const override { return GetAcceptedAttrCategories(); }

private:
    void Copy(const IVoUnknown* source, IVoUnknown* destination, CopyMode mode) override {
        const auto from = Query<IStyleStoryOptions>(source);
        const auto to = Query<IStyleStoryOptions>(destination);
        if (!from || !to || !CopiesByMode(source, destination, mode)) return;
        for (const StorySwitch& entry : kSwitches) {
            if ((*to.*entry.get)() != (*from.*entry.get)()) (*to.*entry.set)((*from.*entry.get)());
        }
    }

    /// The options of the style that the story had, where that style enables them.
    InterfacePtr<IStyleStoryOptions> QueryOldOptions(const StyledStory& story) const {
        if (!story.style) return nullptr;
        const UIDRef style{story.story.database, story.style};
        return EnablesAny(style.FindBoss()) ? Query<IStyleStoryOptions>(style) : nullptr;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StoryOptionsObjStylesAttrsHandler);
