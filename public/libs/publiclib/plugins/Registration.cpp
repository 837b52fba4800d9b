#include "libs/publiclib/plugins/Registration.h"

#include <utility>

constinit const ImplementationRegistration* gImplementationRegistrations = nullptr;
constinit const BossFactoryRegistration* gBossFactoryRegistrations = nullptr;

ImplementationRegistration& RegisterImplementation(ImplementationRegistration& record) {
    record.next = std::exchange(gImplementationRegistrations, &record);
    return record;
}

BossFactoryRegistration& RegisterBossFactory(BossFactoryRegistration& record) {
    record.next = std::exchange(gBossFactoryRegistrations, &record);
    return record;
}

// Naming every record in one place fixes their order, which initialisers in many files would not, and keeps the
// linker from dropping any.
[[gnu::constructor]] void RegisterListedRecords() {
#define IMPLEMENTATION(id, name)                  \
    extern ImplementationRegistration id##Record; \
    RegisterImplementation(id##Record);
#include "pageitems/Implementations.inc"

#define BOSS_FACTORY(id)                              \
    extern BossFactoryRegistration id##FactoryRecord; \
    RegisterBossFactory(id##FactoryRecord);
#include "pageitems/BossFactories.inc"
}
