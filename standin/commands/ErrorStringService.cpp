#include <map>

#include "commands/ErrorTable.h"
#include "host/objectmodel/Services.h"
#include "objectmodel/HostImplementation.h"

namespace {

using Sentences = std::map<ErrorCode, std::string_view>;

Sentences& SentencesOf(PluginID plugIn, ErrorTableID table) {
    static std::map<std::pair<PluginID, ErrorTableID>, Sentences> tables;
    return tables[{plugIn, table}];
}

class HostErrorStringService final : public CErrorStringService {
public:
    explicit HostErrorStringService(IVoUnknown* boss) : CErrorStringService(boss, kHostPluginID, kHostErrorTable) {}
};

}  // namespace

ErrorTable::ErrorTable(PluginID plugIn, ErrorTableID table, std::initializer_list<Sentences::value_type> rows) {
    SentencesOf(plugIn, table).insert(rows);
}

bool CErrorStringService::HasUserErrorString(ErrorCode code, const IVoUnknown*) const {
    return SentencesOf(plugIn_, table_).contains(code);
}

VoString CErrorStringService::GetUserErrorString(ErrorCode code, const IVoUnknown* context) const {
    return HasUserErrorString(code, context) ? VoString::FromUTF8(SentencesOf(plugIn_, table_).at(code)) : VoString();
}

VoString ErrorUtils::VoGetErrorString(ErrorCode code) {
    for (const auto& service : QueryServices<IErrorStringService>(kErrorStringService)) {
        if (service->HasUserErrorString(code, nullptr)) return service->GetUserErrorString(code, nullptr);
    }
    return VoString::FromUTF8("Error " + std::to_string(code) + " occurred.");
}

DEFINE_HOST_IMPLEMENTATION(HostErrorStringService);
