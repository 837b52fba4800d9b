#include <map>
#include <tuple>
#include <vector>

#include "host/styles/IStyleMappingSession.h"
#include "objectmodel/HostImplementation.h"

namespace {

class StyleMappingSession final : public CVoUnknown<IStyleMappingSession> {
public:
    using CVoUnknown::CVoUnknown;

    void BeginMapping(IDataBase* source, IDataBase* target) override { transfers_.push_back({source, target}); }
    void EndMapping() override {
        if (transfers_.empty()) return;
        transfers_.pop_back();
        if (!transfers_.empty()) return;
        mappings_.clear();
        entries_.clear();
    }

    IDataBase* GetSourceDataBase() const override { return Innermost().source; }
    IDataBase* GetTargetDataBase() const override { return Innermost().target; }

    UID GetMappedStyle(IDataBase* source, IDataBase* target, UID uid) const override {
        const auto found = mappings_.find({source, target, uid});
        return found == mappings_.end() ? kInvalidUID : found->second;
    }

    void RecordMapping(IDataBase* source, IDataBase* target, UID sourceUID, UID targetUID) override {
        if (!transfers_.empty()) mappings_[{source, target, sourceUID}] = targetUID;
    }

    ICommand* FindEntry(IDataBase* source, IDataBase* target, UID sourceUID) const override {
        const auto found = entries_.find({source, target, sourceUID});
        return found == entries_.end() ? nullptr : found->second.get();
    }

    void AddEntry(IDataBase* source, IDataBase* target, UID sourceUID, InterfacePtr<ICommand> command) override {
        if (!transfers_.empty() && command) entries_[{source, target, sourceUID}] = std::move(command);
    }

private:
    struct Transfer {
        IDataBase* source = nullptr;
        IDataBase* target = nullptr;
    };
    using Key = std::tuple<IDataBase*, IDataBase*, UID>;

    Transfer Innermost() const { return transfers_.empty() ? Transfer{} : transfers_.back(); }

    std::vector<Transfer> transfers_;
    std::map<Key, UID> mappings_;
    std::map<Key, InterfacePtr<ICommand>> entries_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StyleMappingSession);
