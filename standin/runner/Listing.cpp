/*
 * Prints one line for each installed implementation, with its ID in hexadecimal, its name and a
 * word for each hook it has, and then one for each boss factory.
 */
#include "runner/Listing.h"

#include <map>
#include <ostream>
#include <sstream>
#include <string_view>

#include "objectmodel/ObjectModel.h"
#include "pageitems/ImplementationIDs.h"

namespace {

// The included list expands to one entry per implementation through the macro above it. The map is
// built on the first call, and an ID it lacks is printed as a question mark.
std::string_view NameOf(ImplementationID implementation) {
    static const std::map<ImplementationID, std::string_view> names{
#define IMPLEMENTATION(id, name) {id, name},
#include "pageitems/Implementations.inc"
    };
    const auto found = names.find(implementation);
    return found == names.end() ? "?" : found->second;
}

std::string Hex(uint32_t number) {
    return (std::ostringstream() << "0x" << std::hex << std::uppercase << number).str();
}

}  // namespace

void ListRegistrations(std::ostream& out) {
    for (const auto& [id, hooks] : ObjectModel::InstalledImplementations()) {
        out << Hex(id.Get()) << ' ' << NameOf(id);
        if (hooks.readWrite) out << " readwrite";
        if (hooks.snapshotReadWrite) out << " snapshot";
        if (hooks.resetState) out << " reset";
        out << '\n';
    }
    for (const ClassID id : ObjectModel::InstalledBossFactories()) out << "boss " << Hex(id.Get()) << '\n';
}
