#pragma once

#include "host/objectmodel/IObjectModelRegistry.h"
#include "host/objectmodel/ImplementationHooks.h"
#include "pageitems/ImplementationIDs.h"

/// What the host is told of one implementation class.
struct ImplementationRegistration {
    ImplementationID implementationID;
    ImplementationHooks hooks;
    const ImplementationRegistration* next = nullptr;
};

/// What the host is told of a boss class whose objects the module makes itself.
struct BossFactoryRegistration {
    ClassID classID;
    BossFactory createBoss = nullptr;
    const BossFactoryRegistration* next = nullptr;
};

/// The heads of the two lists, newest record first. Complete once the library is loaded.
extern const ImplementationRegistration* gImplementationRegistrations;
extern const BossFactoryRegistration* gBossFactoryRegistrations;

/// Each puts `record` at the head of its list, and checks nothing.
ImplementationRegistration& RegisterImplementation(ImplementationRegistration& record);
BossFactoryRegistration& RegisterBossFactory(BossFactoryRegistration& record);

/// Defines the record of `Class`, outside any namespace. A row in "pageitems/Implementations.inc" registers it.
#define DEFINE_IMPLEMENTATION(Class, id) \
    constinit ImplementationRegistration id##Record { id, kHooksOf<Class> }

/// Defines the record of a boss factory, outside any namespace. A row in "pageitems/BossFactories.inc" registers it.
#define DEFINE_BOSS_FACTORY(createBoss, id) \
    constinit BossFactoryRegistration id##FactoryRecord { id, createBoss }
