#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <unordered_set>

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
using StyleOptions = IStyleStoryOptions;

bool IsOn(Switch value) { return value == StyleOptions::kOn; }

/// An open switch leaves the story as it is.
bool Prescribes(Switch value) { return value == StyleOptions::kOn || value == StyleOptions::kOff; }

bool AlignsMargins(ClassID alignment) { return alignment == kOpticalMarginBoss; }

/// One of the story options: how a story departs from a style in it, how one style takes it from another, the
/// command that gives stories the style's value, and how a style takes it from a story.
struct StoryField {
    bool (*departs)(const IStoryOptions& story, const StyleOptions& style);
    bool (*same)(const StyleOptions& one, const StyleOptions& other);
    void (*copy)(const StyleOptions& from, StyleOptions& to);
    ErrorCode (*give)(const UIDList& stories, const StyleOptions& style);
    void (*take)(const IStoryOptions& story, StyleOptions& style);
};

Switch SwitchOf(bool on) { return on ? StyleOptions::kOn : StyleOptions::kOff; }

ErrorCode SetFlag(ClassID command, const UIDList& stories, bool on) {
    return NewCommand(command, stories).Set<IBoolData>(on).Process();
}

ErrorCode SetDirection(const UIDList& stories, bool rightToLeft) {
    return NewCommand(kSetStoryDirectionCmdBoss, stories)
        .Set<IBoolData>(rightToLeft)
        .Set<IStoryDirectionData>(rightToLeft ? FrameFlow::kRightToLeft : FrameFlow::kLeftToRight)
        .Process();
}

/// In the order of `IStoryOptions`.
constexpr StoryField kFields[]{
    {[](const IStoryOptions& story, const StyleOptions& style) {
         return AlignsMargins(story.GetMarginAlignment()) != AlignsMargins(style.GetMarginAlignment());
     },
     [](const StyleOptions& one, const StyleOptions& other) {
         return one.GetMarginAlignment() == other.GetMarginAlignment();
     },
     [](const StyleOptions& from, StyleOptions& to) { to.SetMarginAlignment(from.GetMarginAlignment()); },
     [](const UIDList& stories, const StyleOptions& style) {
         return SetFlag(kSetStoryOptionFlagCmdBoss, stories, AlignsMargins(style.GetMarginAlignment()));
     },
     [](const IStoryOptions& story, StyleOptions& style) { style.SetMarginAlignment(story.GetMarginAlignment()); }},
    {[](const IStoryOptions& story, const StyleOptions& style) {
         return !AreEqual(story.GetMarginSize(), style.GetMarginSize());
     },
     [](const StyleOptions& one, const StyleOptions& other) {
         return AreEqual(one.GetMarginSize(), other.GetMarginSize());
     },
     [](const StyleOptions& from, StyleOptions& to) { to.SetMarginSize(from.GetMarginSize()); },
     [](const UIDList& stories, const StyleOptions& style) {
         return NewCommand(kSetStoryOptionValueCmdBoss, stories).Set<IRealData>(style.GetMarginSize()).Process();
     },
     [](const IStoryOptions& story, StyleOptions& style) { style.SetMarginSize(story.GetMarginSize()); }},
    {[](const IStoryOptions& story, const StyleOptions& style) {
         return Prescribes(style.GetFirstSwitch()) && story.IsRightToLeft() != IsOn(style.GetFirstSwitch());
     },
     [](const StyleOptions& one, const StyleOptions& other) { return one.GetFirstSwitch() == other.GetFirstSwitch(); },
     [](const StyleOptions& from, StyleOptions& to) { to.SetFirstSwitch(from.GetFirstSwitch()); },
     [](const UIDList& stories, const StyleOptions& style) {
         return SetDirection(stories, IsOn(style.GetFirstSwitch()));
     },
     [](const IStoryOptions& story, StyleOptions& style) { style.SetFirstSwitch(SwitchOf(story.IsRightToLeft())); }},
    {[](const IStoryOptions& story, const StyleOptions& style) {
         return Prescribes(style.GetSecondSwitch()) && story.KeepsFrameSizes() != IsOn(style.GetSecondSwitch());
     },
     [](const StyleOptions& one, const StyleOptions& other) {
         return one.GetSecondSwitch() == other.GetSecondSwitch();
     },
     [](const StyleOptions& from, StyleOptions& to) { to.SetSecondSwitch(from.GetSecondSwitch()); },
     [](const UIDList& stories, const StyleOptions& style) {
         return SetFlag(kSetStoryOptionFlag2CmdBoss, stories, IsOn(style.GetSecondSwitch()));
     },
     [](const IStoryOptions& story, StyleOptions& style) { style.SetSecondSwitch(SwitchOf(story.KeepsFrameSizes())); }},
};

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

/// What a style takes of a story, so that two stories compare as a style would see them.
struct StoryValues {
    ClassID alignment;
    VoReal size;
    bool rightToLeft;
    bool keepsFrameSizes;
};

StoryValues ValuesOf(const IStoryOptions& story) {
    return {story.GetMarginAlignment(), story.GetMarginSize(), story.IsRightToLeft(), story.KeepsFrameSizes()};
}

bool Agree(const StoryValues& one, const StoryValues& other) {
    return one.alignment == other.alignment && AreEqual(one.size, other.size) && one.rightToLeft == other.rightToLeft &&
           one.keepsFrameSizes == other.keepsFrameSizes;
}

/// A nil list restricts nothing.
bool Concerns(const std::vector<CategoryID>* categories) {
    return !categories || std::ranges::find(*categories, kObjStyleStoryOptionsCategory) != categories->end();
}

/// The stories of the items, each once, with the style that the first item to reach it has.
struct StyledStory {
    UIDRef story;
    UID style;
};

std::vector<StyledStory> StoriesOf(const UIDList& items) {
    std::vector<StyledStory> stories;
    // Many frames of one story are met in time linear in their number.
    std::unordered_set<UID> seen;
    for (const UIDRef item : items) {
        const auto story = QueryStory(item);
        if (!story) continue;
        const UIDRef ref = GetUIDRef(story);
        if (!seen.insert(ref.uid).second) continue;
        const auto styleData = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA);
        stories.push_back({ref, styleData ? styleData->Get().uid : kInvalidUID});
    }
    return stories;
}

/// The story options that a style gives the stories of its frames and text paths: whether and for which size their
/// margins are aligned optically, whether the text runs from right to left, and whether flexible layout keeps the
/// sizes of the frames. A story keeps what it set apart from the style it had, unless the category is cleared. The
/// defaults take none of them: the workspace's story options only follow its text-frame preferences.
class StoryOptionsObjStylesAttrsHandler final : public CHostStyleHandler {
public:
    using CHostStyleHandler::CHostStyleHandler;

    /// The options of the first selected story: a style left at the defaults would take the margin alignment away from
    /// the story that it was made from, once given back to it.
    void FillStyleAttrsFromModel(IVoUnknown* model, IVoUnknown* target, IVoUnknown*) override {
        const auto into = Query<StyleOptions>(target);
        const auto selection = Query<ILayoutTarget>(model);
        if (!into || !selection) return;
        for (const StyledStory& story : StoriesOf(selection->GetItemList(StandOffFilter::kStrip, LockFilter::kKeep))) {
            if (const auto current = Query<IStoryOptions>(story.story)) {
                for (const StoryField& field : kFields) field.take(*current, *into);
                return;
            }
        }
    }

    void SetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown*,
                                const std::vector<CategoryID>& clearCategories) override {
        const auto options = Query<StyleOptions>(target);
        if (!options || !EnablesAny(target)) return;
        const bool cleared = std::ranges::find(clearCategories, kObjStyleStoryOptionsCategory) != clearCategories.end();
        // By field, the stories that are to take the style's value.
        std::array<UIDList, std::size(kFields)> changing;
        changing.fill(UIDList(items.GetDataBase()));
        for (const StyledStory& story : StoriesOf(items)) {
            const auto current = Query<IStoryOptions>(story.story);
            if (!current) continue;
            const auto old = cleared ? nullptr : QueryOldOptions(story);
            for (std::size_t index = 0; index < std::size(kFields); ++index) {
                const StoryField& field = kFields[index];
                if (field.departs(*current, *options) && !(old && field.departs(*current, *old))) {
                    changing[index].Append(story.story.uid);
                }
            }
        }
        for (std::size_t index = 0; index < std::size(kFields); ++index) {
            if (!changing[index].IsEmpty() && kFields[index].give(changing[index], *options) != kSuccess) return;
        }
    }

    /// A child style follows its parent field by field, except where it set one apart from the old parent.
    void FillStyleAttrsForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, bool ignoreOld) override {
        const auto filled = Query<StyleOptions>(fill);
        const auto applied = Query<StyleOptions>(apply);
        const auto before = Query<StyleOptions>(old);
        if (!filled || !applied) return;
        for (const StoryField& field : kFields) {
            if (ignoreOld || !before || field.same(*filled, *before)) field.copy(*applied, *filled);
        }
    }

    /// Whether the story of a selected item departs from the style.
    bool HasOverrides(IVoUnknown* model, IVoUnknown*, IVoUnknown* style,
                      const std::vector<CategoryID>* categories) override {
        const auto target = Query<ILayoutTarget>(model);
        const auto options = Query<StyleOptions>(style);
        if (!target || !options || !EnablesAny(style) || !Concerns(categories)) return false;
        const auto stories = StoriesOf(target->GetItemList(StandOffFilter::kStrip, LockFilter::kKeep));
        return std::ranges::any_of(stories, [&](const StyledStory& story) {
            const auto current = Query<IStoryOptions>(story.story);
            return current && std::ranges::any_of(
                                  kFields, [&](const StoryField& field) { return field.departs(*current, *options); });
        });
    }

    /// Whether two of the selected stories differ in one of the options.
    bool IsSelectionMixed(IVoUnknown* model, IVoUnknown*, const std::vector<CategoryID>* categories) override {
        const auto target = Query<ILayoutTarget>(model);
        if (!target || !Concerns(categories)) return false;
        std::optional<StoryValues> first;
        for (const StyledStory& story : StoriesOf(target->GetItemList(StandOffFilter::kStrip, LockFilter::kKeep))) {
            const auto current = Query<IStoryOptions>(story.story);
            if (!current) continue;
            const StoryValues values = ValuesOf(*current);
            if (!first) {
                first = values;
            } else if (!Agree(*first, values)) {
                return true;
            }
        }
        return false;
    }

    const std::vector<CategoryID>& GetAcceptedAttrCategories() const override {
        static const std::vector<CategoryID> kAccepted{kObjStyleStoryOptionsCategory};
        return kAccepted;
    }
    std::vector<VoIID> GetAttrDataIIDs() const override { return {IID_IOBJSTYLESTORYOPTIONS, IID_ISTORYOPTIONS}; }
    std::vector<CategoryID> GetTextDefaultsCategories() const override { return GetAcceptedAttrCategories(); }

private:
    void Copy(const IVoUnknown* source, IVoUnknown* destination, CopyMode mode) override {
        const auto from = Query<StyleOptions>(source);
        const auto to = Query<StyleOptions>(destination);
        if (!from || !to || !CopiesByMode(source, destination, mode)) return;
        for (const StoryField& field : kFields) field.copy(*from, *to);
    }

    /// The options of the style that the story had, where that style enables them.
    InterfacePtr<StyleOptions> QueryOldOptions(const StyledStory& story) const {
        if (!story.style) return nullptr;
        const UIDRef style{story.story.database, story.style};
        return EnablesAny(style.FindBoss()) ? Query<StyleOptions>(style) : nullptr;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StoryOptionsObjStylesAttrsHandler);
