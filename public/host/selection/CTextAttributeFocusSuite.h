#pragma once

#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "host/selection/ITextAttributeSuite.h"

/// Reads and changes the text of its boss's `ITextFocus`. A subclass says when that may be done.
class CTextAttributeFocusSuite : public CVoUnknown<ITextAttributeSuite> {
public:
    using CVoUnknown::CVoUnknown;

    std::set<VoReal> GetValues(TextAttribute attribute) const override;
    ErrorCode ApplyAttribute(TextAttribute attribute, VoReal value) override;
    ErrorCode ClearOverrides() override;
    int32_t CountParagraphStyles() const override;
    UID GetNthParagraphStyle(int32_t n) const override;
    ErrorCode ApplyStyle(UID style, bool applyNextStyles) override;

protected:
    /// Empty on a boss without a focus.
    UIDList FocusedStories() const;

    /// Whether a change is meant for all the text of the focus's stories. This host can make no other.
    virtual bool CoversWholeStories() const = 0;

private:
    std::vector<UID> ParagraphStyles() const;
};
