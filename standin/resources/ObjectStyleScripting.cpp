/*
 * Gives object styles their script side, and the storage for those settings that a style carries
 * for the host. A style and an attribute target hold the same five setting interfaces, so a
 * handler can read from one and write to the other through the same IDs; a setting added to one
 * boss needs its counterpart on the other. The two text wraps share the StandOffData
 * implementation and are told apart by interface ID. The script table then lists what the provider
 * answers for, and the parameter table the arguments of its methods.
 */
#include "host/objectmodel/ObjectModelIDs.h"
#include "host/styles/StyleIDs.h"
#include "host/text/TextIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

// Object styles as scripts see them.
const BossTable kObjectStyleScriptBosses{
    AddTo(kObjectStyleBoss, {{IID_ISCRIPT, kObjectStyleScriptImpl}}),
    AddTo(kUtilsBoss, {{IID_IOBJECTSTYLESSCRIPTUTILS, kObjectStylesScriptUtilsImpl}}),
    Boss(kNamedGridRefHolderBoss, {{IID_INAMEDGRIDREF, "UIDData"_impl}}),

    // The settings of the host's own that a style carries: the named grid, the two text wraps, the anchored settings
    // and the story options. The host's handlers carry them between styles and targets.
    AddTo(kObjectStyleBoss,
          {
              {IID_INAMEDGRIDREF, kObjStyleNamedGridRefImpl},
              {IID_ISTANDOFFDATA, "StandOffData"_impl},
              {IID_ITEXTWRAPSETTINGS, "StandOffData"_impl},
              {IID_IANCHOREDOBJECTDATA, "AnchoredObjectData"_impl},
              {IID_IOBJSTYLESTORYOPTIONS, "StyleStoryOptions"_impl},
          }),
    AddTo(kObjectStyleAttrTargetBoss,
          {
              {IID_INAMEDGRIDREF, "UIDData"_impl},
              {IID_ISTANDOFFDATA, "StandOffData"_impl},
              {IID_ITEXTWRAPSETTINGS, "StandOffData"_impl},
              {IID_IANCHOREDOBJECTDATA, "AnchoredObjectData"_impl},
              {IID_IOBJSTYLESTORYOPTIONS, "StyleStoryOptions"_impl},
          }),
};

// Styles can be collected and created under a document or under the application, so the provider
// has to work with either parent. Default styles show up in two places: as p_Default properties on
// a style, and as p_Applied properties on the document or the application. A page item has both
// p_AppliedObjectStyle and m_ApplyObjectStyle, because the method can also take the flags for
// clearing overrides, which a plain property has no room for.
const ScriptTable kObjectStyleScripting{
    Provider(kObjectStylesScriptProviderImpl)
        .Collections({c_ObjectStyle}, {c_Document, c_Application})
        .Creation({c_ObjectStyle}, {c_Document, c_Application})
        .Properties({c_ObjectStyle},
                    {p_Name, p_CodeSnam, p_BasedOn, p_CodePrst, p_KeyboardShortcut, p_CodePKBE, p_CodeOsnp, p_CodeJang})
        .Properties({c_ObjectStyle}, {p_EnableFillCategory,
                                      p_EnableStrokeCategory,
                                      p_EnableCornerCategory,
                                      p_CodeObCc,
                                      p_CodeObdc,
                                      p_CodeOboc,
                                      p_EnableTransparency,
                                      p_EnableParagraphStyleCategory,
                                      p_EnableTextFrameGeneralCategory,
                                      p_EnableBaselineOptionsCategory,
                                      p_EnableAutoSizeCategory,
                                      p_EnableFootnoteOptionsCategory,
                                      p_EnableColumnRuleCategory,
                                      p_EnableTextWrapCategory,
                                      p_EnableAnchoredObjectCategory,
                                      p_EnableFrameFittingCategory,
                                      p_EnableExportTaggingCategory,
                                      p_EnableSizeAndPositionCategory,
                                      p_EnableAltTextCategory,
                                      p_EnableTaggedPDFCategory,
                                      p_EnableEPUBAndHTMLCategory,
                                      p_EnableFlexLayoutCategory})
        .Properties({c_ObjectStyle},
                    {p_DefaultGraphicFrameObjectStyle, p_DefaultTextFrameObjectStyle, p_DefaultFrameGridObjectStyle})
        .Properties({c_Document, c_Application},
                    {p_AppliedTextObjectStyle, p_AppliedGraphicObjectStyle, p_AppliedGridObjectStyle})
        .Properties({c_PageItem}, {p_AppliedObjectStyle})
        .Methods({c_PageItem}, {m_ApplyObjectStyle})
        .Methods({c_ObjectStyle}, {m_Delete, m_Duplicate, m_Move, m_RenameStyle, m_DeleteReplacing}),
};

using namespace ParameterRows;

// p_Using changes type with the method: m_ApplyObjectStyle takes a style, while m_DeleteReplacing
// takes a string, so the provider must read it differently in the two. m_Delete takes no
// arguments, which leaves m_DeleteReplacing as the way to name a replacement. p_Name is required
// for a rename but not for m_Create, so a style may be created without a name being passed.
// m_Create has a row here without being listed under Methods above, where the Creation entry
// stands for it.
const MethodParameterTable kObjectStyleMethodParameters{
    {kObjectStylesScriptProviderImpl,
     {
         {m_Create, {{p_Name, kString}}},
         {m_ApplyObjectStyle,
          {{p_Using, kStyle, kRequired},
           {p_ClearingOverrides, kBoolean},
           {p_ClearingOverridesThroughRootObjectStyle, kBoolean}}},
         {m_Delete, {}},
         {m_Duplicate, {}},
         {m_Move, {{p_ReferenceObjectPosition, kEnumeration}, {p_KeyObject, kObject}}},
         {m_RenameStyle, {{p_Name, kString, kRequired}}},
         {m_DeleteReplacing, {{p_Using, kString, kRequired}}},
     }},
};
