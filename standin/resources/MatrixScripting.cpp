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

namespace {

using Value = ParameterValue;
constexpr auto kRequired = MethodParameter::Need::kRequired;

}  // namespace

const MethodParameterTable kMatrixMethodParameters{
    {kTransformMatrixScriptProviderImpl,
     {
         {m_Create,
          {{p_MatrixComponents, Value::kNumbers},
           {p_MatrixValues, Value::kNumbers},
           {p_HorizontalScaleFactor, Value::kNumber},
           {p_VerticalScaleFactor, Value::kNumber},
           {p_ShearAngleOfMatrix, Value::kNumber},
           {p_RotationAngleOfMatrix, Value::kNumber},
           {p_HorizontalTranslation, Value::kNumber},
           {p_VerticalTranslation, Value::kNumber}}},
         {m_RotateMatrix,
          {{p_RotateByAngle, Value::kNumber}, {p_RotateByCosine, Value::kNumber}, {p_RotateBySine, Value::kNumber}}},
         {m_ScaleMatrix, {{p_ScaleHorizontallyBy, Value::kNumber}, {p_ScaleVerticallyBy, Value::kNumber}}},
         {m_ShearMatrix, {{p_ShearBySlope, Value::kNumber}, {p_ShearByAngle, Value::kNumber}}},
         {m_TranslateMatrix, {{p_TranslateHorizontallyBy, Value::kNumber}, {p_TranslateVerticallyBy, Value::kNumber}}},
         {m_CatenateMatrix, {{p_OtherMatrix, Value::kMatrix}}},
         {m_InvertMatrix, {}},
         {m_TransformPoint, {{p_Point, Value::kPoint, kRequired}}},
     }},
};
