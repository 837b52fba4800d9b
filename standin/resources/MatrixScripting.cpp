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
