/*
 * Adds the geometry and transform suites to the layout and text selections, with a separate
 * implementation for each.
 */
#include "host/selection/SelectionIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/selection/PageItemSelectionIDs.h"

// The path operation suite goes to the layout selection alone; the text selection gets no such row
// here.
const BossTable kGeometrySuiteBosses{
    AddTo(kLayoutSelectionBoss,
          {
              {IID_IGEOMETRYSUITE, kGeometrySuiteLayoutCSBImpl},
              {IID_ITRANSFORMSUITE, kTransformSuiteLayoutCSBImpl},
              {IID_IPATHOPERATIONSUITE, kPathOperationSuiteLayoutCSBImpl},
          }),
    AddTo(kTextSelectionBoss,
          {
              {IID_IGEOMETRYSUITE, kGeometrySuiteTextCSBImpl},
              {IID_ITRANSFORMSUITE, kTransformSuiteTextCSBImpl},
          }),
};
