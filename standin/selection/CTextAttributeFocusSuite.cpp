/*
 * Reads and changes the text attributes and paragraph styles of the stories that the sibling
 * ITextFocus names. Reads gather distinct values across those stories. A change first checks that
 * the suite permits it and that whole stories are covered, then runs as one command over all of
 * them; otherwise it returns kFailure and runs nothing.
 */
#include "host/selection/CTextAttributeFocusSuite.h"

#include <algorithm>
#include <limits>

#include "host/commands/CmdUtils.h"
#include "host/text/ITextModelCommands.h"
#include "text/ParagraphRuns.h"
#include "text/StoryAttributes.h"

// Stories without a value add nothing. An empty set thus means that none has one, and several
// values mean that the stories differ.
std::set<VoReal> CTextAttributeFocusSuite::GetValues(TextAttribute attribute) const {
    std::set<VoReal> values;
    for (const auto& story : ItemsWith<StoryAttributes>(FocusedStories())) {
        if (const auto value = story->Get(attribute)) values.insert(*value);
    }
    return values;
}

ErrorCode CTextAttributeFocusSuite::ApplyAttribute(TextAttribute attribute, VoReal value) {
    if (!CanApplyTextAttributes() || !CoversWholeStories()) return kFailure;
    return NewCommand(kApplyTextAttributeCmdBoss, FocusedStories())
        .Set<ITextAttributeCmdData>(std::pair(attribute, value))
        .Process();
}

ErrorCode CTextAttributeFocusSuite::ClearOverrides() {
    if (!CanClearOverrides() || !CoversWholeStories()) return kFailure;
    return NewCommand(kClearTextAttributesCmdBoss, FocusedStories()).Process();
}

int32_t CTextAttributeFocusSuite::CountParagraphStyles() const {
    return static_cast<int32_t>(ParagraphStyles().size());
}

// The list is built anew at each call, so an index holds only while focus and styles stay
// unchanged. With two styles, 2 or -1 gives kInvalidUID.
UID CTextAttributeFocusSuite::GetNthParagraphStyle(int32_t n) const {
    const std::vector<UID> styles = ParagraphStyles();
    return n >= 0 && n < std::ssize(styles) ? styles[n] : kInvalidUID;
}

ErrorCode CTextAttributeFocusSuite::ApplyStyle(UID style, bool applyNextStyles) {
    if (!CanApplyTextAttributes() || !CoversWholeStories()) return kFailure;
    const UIDList stories = FocusedStories();
    // One span serves all the stories, whatever their lengths.
    return NewCommand(kApplyParaStyleCmdBoss, stories)
        .Set<IRangeData>(TextSpan{0, std::numeric_limits<TextIndex>::max()})
        .Set<IUIDData>(UIDRef{stories.GetDataBase(), style})
        .Set<IBoolData>(applyNextStyles)
        .Process();
}

std::vector<UID> CTextAttributeFocusSuite::ParagraphStyles() const {
    std::vector<UID> styles;
    for (const auto& paragraphs : ItemsWith<IParaStyleRunData>(FocusedStories())) {
        const TextIndex length = Query<ITextModel>(paragraphs)->GetTotalLength();
        // Steps from run to run: with runs of 4 and 6 in a text of 10, the index goes 0, 4, 10 and
        // stops. Styles come in order of first appearance.
        for (TextIndex index = 0, run = 0; index < length; index += run) {
            const UID style = paragraphs->GetRunStyle(index, &run);
            if (std::ranges::find(styles, style) == styles.end()) styles.push_back(style);
            // A run that is not positive would keep the index from advancing, and the loop from
            // ending.
            if (run <= 0) break;
        }
    }
    return styles;
}

UIDList CTextAttributeFocusSuite::FocusedStories() const {
    const auto* focus = Sibling<ITextFocus>();
    return focus ? focus->GetStories() : UIDList();
}
