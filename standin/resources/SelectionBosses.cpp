/*
 * Assembles selection from one abstract class and several concrete ones. The abstract class holds
 * the suites and is also a change watcher service, with "SelectionManager" answering
 * IID_ICHANGEWATCHER. The layout, text and spread classes each hold the concrete selection row and
 * a notifier, plus whatever their kind of selection needs.
 */
#include "database/IChangeWatcher.h"
#include "host/notify/NotifyIDs.h"
#include "host/selection/SelectionIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/selection/PageItemSelectionIDs.h"

namespace {

// Also added to kWorkspaceBoss, which therefore answers as a concrete selection without having the
// notifier row from this table.
constexpr InterfaceRow kConcreteSelection{IID_ICONCRETESELECTION, "ConcreteSelection"_impl};
constexpr InterfaceRow kNotifier{IID_ITARGETCHANGENOTIFIER, "TargetChangeNotifier"_impl};

// IID_IPAGEITEMVISIBILITYSUITE appears on two levels with different implementations: the ASB one
// on kAbstractSelectionBoss and the CSB one on kLayoutSelectionBoss. Swapping them would put the
// wrong level's code behind the same interface. The spread selection has just the two shared rows.
const BossTable kSelectionBosses{
    AddTo(kSessionBoss, {{IID_IACTIVECONTEXT, "ActiveContext"_impl}}),
    AddTo(kUtilsBoss, {{IID_IACTIVESELECTIONUTILS, "ActiveSelectionUtils"_impl}}),

    ServiceBoss(kAbstractSelectionBoss, {kChangeWatcherService},
                {
                    {IID_ICHANGEWATCHER, "SelectionManager"_impl},
                    {IID_ISUBJECT, "CSubject"_impl},
                    {IID_ISUITEINTEGRATOR, "SuiteIntegrator"_impl},
                    {IID_ILAYOUTSELECTIONSUITE, "LayoutSelectionSuite"_impl},
                    {IID_IPATHSELECTIONSUITE, "PathSelectionSuite"_impl},
                    {IID_ISPREADTARGETITEM, "SpreadTargetItem"_impl},
                    {IID_IREFERENCEPOINTDATA, kReferencePointDataImpl},
                    {IID_IPAGEITEMVISIBILITYSUITE, kPageItemVisibilitySuiteASBImpl},
                }),

    Boss(kLayoutSelectionBoss,
         {
             kConcreteSelection,
             kNotifier,
             {IID_ILAYOUTSELECTION, "LayoutSelection"_impl},
             {IID_IPATHPOINTSELECTION, "PathPointSelection"_impl},
             {IID_ILAYOUTTEXTCACHE, "LayoutTextCache"_impl},
             {IID_ITEXTFOCUSCACHE, "TextFocusCache"_impl},
             {IID_ILAYOUTTARGET, kLayoutTargetImpl},
             {IID_IPATHSELECTION, kPathSelectionImpl},
             {IID_ITEXTRANGES, kTextRangesLayoutCSBImpl},
             {IID_IPAGEITEMLOCKSUITE, kPageItemLockSuiteLayoutCSBImpl},
             {IID_IPAGEITEMVISIBILITYSUITE, kPageItemVisibilitySuiteLayoutCSBImpl},
         }),
    Boss(kTextSelectionBoss, {kConcreteSelection, kNotifier, {IID_ITEXTTARGET, "SelectedText"_impl}}),
    Boss(kSpreadSelectionBoss, {kConcreteSelection, kNotifier}),
    AddTo(kWorkspaceBoss, {kConcreteSelection}),
};

}  // namespace
