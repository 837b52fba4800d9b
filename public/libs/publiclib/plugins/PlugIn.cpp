#include "libs/publiclib/plugins/PlugIn.h"

#include "host/objectmodel/Assert.h"
#include "host/objectmodel/IObjectModelRegistry.h"
#include "host/objectmodel/ISession.h"
#include "libs/publiclib/files/WResourceAccess.h"
#include "libs/publiclib/plugins/Registration.h"

bool PlugIn::Load(ISession* theSession) {
    Verify(theSession, "PlugIn::Load - theSession != nil");
    return true;
}

FvFile PlugIn::GetResourceFile() const { return *WResourceAccess().GetResourceFile(); }

void PlugIn::LoadFactories(PluginID id, ISession* theSession) {
    Verify(theSession, "PlugIn::LoadFactories - theSession != nil");
    const auto registry = QuerySession<IObjectModelRegistry>();
    if (!registry) return;

    for (const auto* record = gBossFactoryRegistrations; record; record = record->next) {
        if (record->createBoss) registry->InstallBossFactory(id, record->classID, record->createBoss);
    }
    for (const auto* record = gImplementationRegistrations; record; record = record->next) {
        registry->InstallImplementation(id, record->implementationID, record->hooks);
    }
}
