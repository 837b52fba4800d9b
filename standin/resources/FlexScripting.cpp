#include "pageitems/ImplementationIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

const ScriptTable kFlexScripting{
    Provider(kFlexLayoutScriptProviderImpl)
        .Properties({c_Application}, {p_FlexAutoDetect})
        .Properties({c_PageItem},
                    {p_IsFlexContainer, p_FlexWidthMode, p_FlexHeightMode, p_FlexItemWidthMode, p_FlexItemHeightMode,
                     p_FlexDirection, p_FlexWrap, p_FlexJustification, p_FlexAlignItems, p_FlexAlignContent,
                     p_FlexClipContent, p_FlexTopPadding, p_FlexBottomPadding, p_FlexLeftPadding, p_FlexRightPadding,
                     p_FlexRowGap, p_FlexColumnGap})
        .Methods({c_FlexObject}, {m_Create})
        // A container of another shape than a rectangle has that shape's class.
        .Methods({c_SplineItem, c_Group}, {m_AddToFlexAtStart, m_CodeAdFO, m_AddToFlexAtEnd, m_AddToFlexAtIndex,
                                           m_AddToFlexAfter, m_AddToFlexBefore})
        .Collections({c_FlexObject}),
};
