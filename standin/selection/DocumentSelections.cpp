/*
 * Builds the four concrete selections of one database, from its workspace and three new bosses,
 * and gathers the extensions that each boss carries. Construction only collects them; Startup then
 * starts the extensions, records the protocols they observe and attaches the observer, while
 * Shutdown detaches the observer before it stops the extensions. The protocol sets stay empty
 * until Startup, so notifications can be matched against them only after it.
 */
#include "selection/DocumentSelections.h"

#include "host/document/IDocument.h"
#include "host/selection/CViewInterface.h"
#include "host/selection/ILayoutTarget.h"
#include "objectmodel/ObjectModel.h"

namespace {

DocumentSelections::Concrete WithExtensions(const InterfacePtr<IVoUnknown>& boss) {
    DocumentSelections::Concrete concrete{boss, {}, {}};
    for (const BossClass::Row& row : BossAccess::ClassOf(boss->GetBoss()).Rows()) {
        // ExtensionIID leaves an extension's id as it is, so a row whose id it would change is
        // skipped.
        if (row.iid != ExtensionIID(row.iid)) continue;
        if (const auto extension = Query<ISelectionExtension>(boss, row.iid)) concrete.extensions.push_back(extension);
    }
    return concrete;
}

DocumentSelections::Concrete NewSelection(ClassID classID, IDataBase* database) {
    const auto boss = CreateBoss(classID);
    Query<ITargetChangeNotifier>(boss)->SetDataBase(database);
    if (const auto target = Query<ILayoutTarget>(boss)) target->Initialize(database);
    return WithExtensions(boss);
}

/// The session's workspace is the root of its database.
InterfacePtr<IVoUnknown> WorkspaceOf(IDataBase* database) {
    const auto document = QueryDocument(database);
    return Query<IVoUnknown>(document ? document->GetDocWorkSpace() : GetRootRef(database), IID_IWORKSPACE);
}

}  // namespace

// The order has to follow SelectionKind, since Of uses the enum value as index: kText is 2 and
// must find the text boss third.
DocumentSelections::DocumentSelections(IDataBase* database)
    : database_(database),
      concretes_{WithExtensions(WorkspaceOf(database)), NewSelection(kLayoutSelectionBoss, database),
                 NewSelection(kTextSelectionBoss, database), NewSelection(kSpreadSelectionBoss, database)} {}

void DocumentSelections::Startup(IObserver& observer) {
    for (Concrete& concrete : concretes_) {
        for (ISelectionExtension* extension : concrete.extensions) {
            extension->Startup();
            for (const VoIID protocol : extension->CreateObservedProtocolList()) {
                concrete.observedProtocols.insert(protocol);
            }
        }
    }
    for (const auto& subject : Subjects()) subject->AttachObserver(observer, IID_IVOUNKNOWN);
}

void DocumentSelections::Shutdown(IObserver& observer) {
    for (const auto& subject : Subjects()) subject->DetachObserver(observer);
    for (const Concrete& concrete : concretes_) {
        for (ISelectionExtension* extension : concrete.extensions) extension->Shutdown();
    }
}

std::array<InterfacePtr<ISubject>, 2> DocumentSelections::Subjects() const {
    return {Query<ISubject>(GetRootRef(database_)), Query<ISubject>(Of(SelectionKind::kDefault).boss)};
}
