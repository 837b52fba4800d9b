#pragma once

#include <optional>

#include "pageitems/basic/objectstyles/support/ObjectStyleNames.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

/// Gives an attribute target a workspace's defaults of one kind of frame.
using FillWithFrameDefaults = void (*)(IVoUnknown* workspace, IVoUnknown* target);
/// Makes a style of the workspace its default of one kind of frame, through the facade.
using SetDefaultStyle = ErrorCode (Facade::IObjectStylesFacade::*)(IVoUnknown* workspace, UID style,
                                                                   bool applyAttributes,
                                                                   bool enabledCategoriesOnly) const;

/// A style that every workspace starts with beside the root style, by its name.
struct NormalStyle {
    const VoString& name;
    FillWithFrameDefaults fill;
    SetDefaultStyle makeDefault;
};

inline void FillWithGraphicFrameDefaults(IVoUnknown* workspace, IVoUnknown* target) {
    Utils<IObjectStylesUtils>()->FillTargetWithGraphicFrameDefaults(workspace, target, false);
}
inline void FillWithTextFrameDefaults(IVoUnknown* workspace, IVoUnknown* target) {
    Utils<IObjectStylesUtils>()->FillTargetWithTextFrameDefaults(workspace, target);
}
inline void FillWithFrameGridDefaults(IVoUnknown* workspace, IVoUnknown* target) {
    Utils<IObjectStylesUtils>()->FillTargetWithFrameGridDefaults(workspace, target);
}

/// In the order of the defaults that they stand for, which is their order in the root group after the root style:
/// graphic frames, text frames, frame grids.
inline const NormalStyle kNormalStyles[] = {
    {kNormalGraphicsFrameStyleName, FillWithGraphicFrameDefaults,
     &Facade::IObjectStylesFacade::SetDefaultGraphicFrameStyle},
    {kNormalTextFrameStyleName, FillWithTextFrameDefaults, &Facade::IObjectStylesFacade::SetDefaultTextFrameStyle},
    {kNormalGridStyleName, FillWithFrameGridDefaults, &Facade::IObjectStylesFacade::SetDefaultFrameGridStyle},
};

/// The place in the root group of the normal style of that name, compared untranslated: the root group shows the root
/// style as its child 0, and the normal styles after it. Nothing for any other name.
inline std::optional<int32_t> NormalStylePlace(const VoString& name) {
    for (std::size_t index = 0; index < std::size(kNormalStyles); ++index) {
        if (name.Text() == kNormalStyles[index].name.Text()) return static_cast<int32_t>(index) + 1;
    }
    return std::nullopt;
}
