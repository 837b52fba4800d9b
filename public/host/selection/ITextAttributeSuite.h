#pragma once

#include <set>

#include "host/database/UIDList.h"
#include "host/selection/SelectionIDs.h"
#include "host/values/ErrorCode.h"
#include "host/values/VoReal.h"

enum class TextAttribute : int32_t { kPointSize = 0, kLeading = 1, kTracking = 2 };

/// On a concrete selection: the character and paragraph attributes of its text.
class ITextAttributeSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTATTRIBUTESUITE;

    virtual bool CanApplyTextAttributes() const = 0;
    virtual bool HasTextFocus() const = 0;
    virtual bool CanClearOverrides() const = 0;

    /// Whether any attribute has been applied to the text.
    virtual bool HasOverrides() const = 0;

    /// The values that have been applied. More than one means "mixed".
    virtual std::set<VoReal> GetValues(TextAttribute attribute) const = 0;

    /// Each is one undo step, and fails when its query is false.
    virtual ErrorCode ApplyAttribute(TextAttribute attribute, VoReal value) = 0;
    virtual ErrorCode ClearOverrides() = 0;

    /// The paragraph styles of the text, each once, in the order in which the text first uses them.
    virtual int32_t CountParagraphStyles() const = 0;
    /// `kInvalidUID` outside that list.
    virtual UID GetNthParagraphStyle(int32_t n) const = 0;
    /// Gives the text `style`, as `ITextModelCommands::CreateApplyStyleCmd` does. One undo step; fails when
    /// `CanApplyTextAttributes` is false.
    virtual ErrorCode ApplyStyle(UID style, bool applyNextStyles) = 0;
};

/// Beside that suite: the text that it works on.
class ITextFocus : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTFOCUS;

    struct Record {
        UIDRef story;
        bool isValid = false;
    };

    /// Each once.
    virtual UIDList GetStories() const = 0;

    /// Where the focus begins.
    virtual Record GetRecord() const = 0;
};

/// Beside the focus: what its text overrides of its styles.
class ITextOverrideQuery : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITEXTOVERRIDEQUERY;

    virtual bool HasOverrides() const = 0;
};
