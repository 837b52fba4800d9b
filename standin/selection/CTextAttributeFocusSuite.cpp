#include "host/selection/CTextAttributeFocusSuite.h"

#include "host/commands/CmdUtils.h"
#include "text/StoryAttributes.h"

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

UIDList CTextAttributeFocusSuite::FocusedStories() const {
    const auto* focus = Sibling<ITextFocus>();
    return focus ? focus->GetStories() : UIDList();
}
