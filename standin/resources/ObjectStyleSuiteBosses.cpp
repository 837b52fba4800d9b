/*
 * Puts the object style suite on the abstract, layout and text selections and on the workspace, so
 * that a caller asks for one interface and the boss it asks decides which implementation answers.
 * Next to the suite, the layout, text and default targets each have a selection cache of their
 * own.
 */
#include "host/objectmodel/ObjectModelIDs.h"
#include "host/selection/ISelectionExtension.h"
#include "host/selection/SelectionIDs.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

namespace {

// Derived from the suite's ID so that the extension can sit on the same boss as the suite itself.
// The layout selection and the workspace have one; the text selection does not.
constexpr VoIID kSuiteExtension = ExtensionIID(IID_IOBJECTSTYLESUITE);

// The two veto interfaces have different implementations by boss: StyleApplyVetoA and
// StyleApplyVetoB on the layout selection, plain booleans on the session. Code that queries them
// must know which boss it holds.
const BossTable kObjectStyleSuiteBosses{
    AddTo(kAbstractSelectionBoss, {{IID_IOBJECTSTYLESUITE, kObjectStylesSuiteASBImpl}}),
    AddTo(kLayoutSelectionBoss,
          {
              {IID_IOBJECTSTYLESUITE, kObjectStylesSuiteLayoutCSBImpl},
              {kSuiteExtension, kObjectStylesSuiteLayoutCSBExtImpl},
              {IID_IOBJECTSTYLESSELECTIONCACHE, kObjectStylesLayoutSelectionCacheImpl},
              {IID_ISTYLEAPPLYVETO, "StyleApplyVetoA"_impl},
              {IID_ISECONDSTYLEAPPLYVETO, "StyleApplyVetoB"_impl},
          }),
    AddTo(kTextSelectionBoss,
          {
              {IID_IOBJECTSTYLESUITE, kObjectStylesSuiteTextCSBImpl},
              {IID_IOBJECTSTYLESSELECTIONCACHE, kObjectStylesTextSelectionCacheImpl},
          }),
    // The workspace stands for the default selection of its document, or of the session.
    AddTo(kWorkspaceBoss,
          {
              {IID_IOBJECTSTYLESUITE, kObjectStylesSuiteDefaultCSBImpl},
              {kSuiteExtension, kObjectStylesSuiteDefaultCSBExtImpl},
              {IID_IOBJECTSTYLESSELECTIONCACHE, kObjectStylesDefaultSelectionCacheImpl},
              {IID_ITEXTSTYLEDEFAULTFLAG, "BoolData"_impl},
              {IID_IGRIDSTYLEDEFAULTFLAG, "BoolData"_impl},
          }),
    Boss(kLayoutTargetBoss, {{IID_ILAYOUTTARGET, kLayoutTargetImpl}}),
    // Switches that a user turns in the preferences, or a test.
    AddTo(kSessionBoss,
          {
              {IID_IOBJSTYLEAPPLYCATEGORIESPREF, "BoolData"_impl},
              {IID_ISTYLEAPPLYVETO, "BoolData"_impl},
              {IID_ISECONDSTYLEAPPLYVETO, "BoolData"_impl},
          }),
};

}  // namespace
