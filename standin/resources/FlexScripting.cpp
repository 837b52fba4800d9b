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
        // Only to what the type query calls a flex object: on any other item an addition would become its clipped
        // content, out of sight.
        .Methods({c_FlexObject}, {m_Create, m_AddToFlexAtStart, m_CodeAdFO, m_AddToFlexAtEnd, m_AddToFlexAtIndex,
                                  m_AddToFlexAfter, m_AddToFlexBefore})
        // The provider lists the children of an item, or all of a document. The items of a page, a spread or a layer
        // are no children of theirs: the page-item collection lists those, as it lists any other class.
        .Collections({c_FlexObject}, {c_Document, c_PageItem}),
};

using namespace ParameterRows;

namespace {

const MethodParameter kItemToAdd{p_ItemToAdd, kObject, kRequired};

}  // namespace

const MethodParameterTable kFlexMethodParameters{
    {kFlexLayoutScriptProviderImpl,
     {
         {m_Create, {{p_DestinationPage, kObject}, {p_DestinationLayer, kObject}, {p_PlacePoint, kOffset}}},
         {m_AddToFlexAtStart, {kItemToAdd}},
         {m_CodeAdFO, {kItemToAdd}},
         {m_AddToFlexAtEnd, {kItemToAdd}},
         {m_AddToFlexAtIndex, {{p_InsertionIndex, kInteger, kRequired}, kItemToAdd}},
         {m_AddToFlexAfter, {{p_ReferenceChild, kObject, kRequired}, kItemToAdd}},
         {m_AddToFlexBefore, {{p_ReferenceChild, kObject, kRequired}, kItemToAdd}},
     }},
};
