#pragma once

#include "host/objectmodel/CVoUnknown.h"
#include "host/selection/TextSelection.h"

/// The text that a script's text object stands for. It does not follow edits.
class TextObjectTarget final : public CVoUnknown<ITextTarget> {
public:
    using CVoUnknown::CVoUnknown;

    TextFocus GetFocus() const override { return focus; }

    TextFocus focus;
};
