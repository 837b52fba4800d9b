/*
 * Opens object style groups to scripts: script interfaces on the group classes, their place in the
 * class tree, what each provider offers, and the parameters of its methods.
 */
#include "host/scripting/ScriptingIDs.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

namespace {

// Style groups and the root group of object styles, as scripts see them.
const BossTable kStyleGroupScriptBosses{
    AddTo(kObjectStyleGroupBoss,
          {{IID_ISCRIPT, "StyleGroupScript"_impl}, {IID_ISTYLESETINFO, "StyleGroupSetInfo"_impl}}),
    AddTo(kObjectStyleRootGroupBoss, {{IID_ISCRIPT, "StyleGroupScript"_impl}}),
};

// Adds to the children that ScriptClasses.cpp gives c_Object; c_ObjectStyle is already listed
// there.
const ScriptClassTable kStyleGroupClasses{
    {c_Object, {c_ObjectStyleGroup, c_RootObjectStyleGroup}},
};

// The container decides which provider makes a style: one created in c_Document goes through the
// 50 provider, one created in c_RootObjectStyleGroup through the 60 provider.
const ScriptTable kStyleGroupScripting{
    Provider(kObjectStylesScriptProvider50Impl, kRk3ScriptVersion)
        .ReadOnly({c_Document, c_Application, c_ObjectStyleGroup}, {p_CodePaos})
        .Properties({c_Object}, {p_CodeCowa})
        .Properties({c_ObjectStyleGroup}, {p_Name})
        .Creation({c_ObjectStyle, c_ObjectStyleGroup}, {c_Document, c_Application})
        .Methods({c_ObjectStyleGroup}, {m_Delete})
        .Methods({c_ObjectStyle, c_ObjectStyleGroup}, {m_Duplicate, m_Move})
        .Methods({c_PageItem, c_Document}, {m_ClearObjectStyleOverrides})
        .Collections({c_ObjectStyle, c_ObjectStyleGroup}, {c_Document, c_Application, c_ObjectStyleGroup}),
    // Inside a group, and in the root group, styles and groups are made the same way at every version.
    Provider(kObjectStylesScriptProvider60Impl)
        .Creation({c_ObjectStyle, c_ObjectStyleGroup}, {c_ObjectStyleGroup, c_RootObjectStyleGroup})
        .Collections({c_ObjectStyle, c_ObjectStyleGroup}, {c_RootObjectStyleGroup}),
};

}  // namespace

using namespace ParameterRows;

namespace {

// Must stay above kStyleGroupMethodParameters, which copies it during initialisation; within one
// source file, such objects are initialised in the order they are defined.
const std::vector<MethodParameter> kWhereTo{{p_ReferenceObjectPosition, kEnumeration}, {p_KeyObject, kObject}};

}  // namespace

// Keyed by the same provider IDs as kStyleGroupScripting, so a method added there needs its row
// here under the same provider. An empty list marks a method without parameters, such as
// m_Duplicate.
const MethodParameterTable kStyleGroupMethodParameters{
    {kObjectStylesScriptProvider50Impl,
     {
         {m_Create, {{p_Name, kString}}},
         {m_Delete, {{p_CodeRplc, kStyleOrName}}},
         {m_Duplicate, {}},
         {m_Move, kWhereTo},
         {m_ClearObjectStyleOverrides, {}},
     }},
    {kObjectStylesScriptProvider60Impl, {{m_Create, {{p_Name, kString}}}}},
};
