/*
 * Makes transformation matrices available to scripts. The boss joins the script side and the
 * matrix on one object, the script table says which properties and methods the provider answers
 * for, and the last table gives the arguments of those methods. The two script tables are tied by
 * the provider's implementation ID and the method IDs, so a method added to one belongs in the
 * other as well.
 */
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/scripting/PageItemScriptingIDs.h"
#include "pageitems/scripting/ScriptIDs.h"
#include "scripting/ScriptTable.h"

const BossTable kMatrixBosses{
    Boss(kTransformMatrixScriptObjectBoss,
         {{IID_ISCRIPT, kTransformMatrixScriptImpl}, {IID_ITRANSFORMMATRIX, kTransformMatrixImpl}}),
};

const ScriptTable kMatrixScripting{
    Provider(kTransformMatrixScriptProviderImpl)
        .Collections({c_TransformationMatrix})
        .Properties({c_TransformationMatrix},
                    {p_RotationAngleOfMatrix, p_ShearAngleOfMatrix, p_HorizontalTranslation, p_VerticalTranslation,
                     p_HorizontalScaleFactor, p_VerticalScaleFactor, p_MatrixComponents, p_MatrixValues, p_Name})
        .Methods({c_TransformationMatrix}, {m_Create, m_RotateMatrix, m_ScaleMatrix, m_ShearMatrix, m_TranslateMatrix,
                                            m_CatenateMatrix, m_InvertMatrix, m_TransformPoint}),
};

using namespace ParameterRows;

// Apart from p_Point no argument is marked kRequired, so the provider must cope with calls that
// leave some out. A rotation can come as an angle, a cosine or a sine, and a shear as a slope or
// an angle; the table does not say which counts when several are given.
const MethodParameterTable kMatrixMethodParameters{
    {kTransformMatrixScriptProviderImpl,
     {
         {m_Create,
          {{p_MatrixComponents, kNumbers},
           {p_MatrixValues, kNumbers},
           {p_HorizontalScaleFactor, kNumber},
           {p_VerticalScaleFactor, kNumber},
           {p_ShearAngleOfMatrix, kNumber},
           {p_RotationAngleOfMatrix, kNumber},
           {p_HorizontalTranslation, kNumber},
           {p_VerticalTranslation, kNumber}}},
         {m_RotateMatrix, {{p_RotateByAngle, kNumber}, {p_RotateByCosine, kNumber}, {p_RotateBySine, kNumber}}},
         {m_ScaleMatrix, {{p_ScaleHorizontallyBy, kNumber}, {p_ScaleVerticallyBy, kNumber}}},
         {m_ShearMatrix, {{p_ShearBySlope, kNumber}, {p_ShearByAngle, kNumber}}},
         {m_TranslateMatrix, {{p_TranslateHorizontallyBy, kNumber}, {p_TranslateVerticallyBy, kNumber}}},
         {m_CatenateMatrix, {{p_OtherMatrix, kObject}}},
         {m_InvertMatrix, {}},
         {m_TransformPoint, {{p_Point, kPoint, kRequired}}},
     }},
};
