#include <map>
#include <tuple>
#include <vector>

#include "host/styles/IStyleMappingSession.h"
#include "objectmodel/HostImplementation.h"

namespace {

class StyleMappingSession final : public CVoUnknown<IStyleMappingSession> {
public:
    using CVoUnknown::CVoUnknown;

    void BeginTransfer(IDataBase* source, IDataBase* target) override { transfers_.push_back({source, target}); }
    void EndTransfer() override {
        if (!transfers_.empty()) transfers_.pop_back();
    }

    IDataBase* GetSourceDataBase() const override { return Innermost().source; }
    IDataBase* GetTargetDataBase() const override { return Innermost().target; }

    UID GetMappedStyle(IDataBase* source, IDataBase* target, UID uid) const override {
        const auto found = mappings_.find({source, target, uid});
        return found == mappings_.end() ? kInvalidUID : found->second;
    }

    void AddMappedStyle(IDataBase* source, IDataBase* target, UID sourceUID, UID targetUID) override {
        mappings_[{source, target, sourceUID}] = targetUID;
    }

private:
    struct Transfer {
        IDataBase* source = nullptr;
        IDataBase* target = nullptr;
    };

    Transfer Innermost() const { return transfers_.empty() ? Transfer{} : transfers_.back(); }

    std::vector<Transfer> transfers_;
    std::map<std::tuple<IDataBase*, IDataBase*, UID>, UID> mappings_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleMappingSession);
