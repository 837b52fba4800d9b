#include "host/commands/CmdUtils.h"
#include "host/styles/IFindChangeObjectOptions.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Keeps the criteria. The stand-in never searches.
class FindChangeObjectOptions final : public CVoUnknown<IFindChangeObjectOptions> {
public:
    using CVoUnknown::CVoUnknown;

    /// The stand-in has one kind of search.
    int32_t GetSearchKind() const override { return 0; }

    const AttributeBossList& GetGraphicAttributes(List list) const override {
        return list == List::kFind ? find_ : change_;
    }

    ErrorCode SetGraphicAttributes(List list, const AttributeBossList& attributes) override {
        CmdUtils::SequenceContext sequence("Set Find/Change Options");
        Store(list == List::kFind ? find_ : change_, attributes);
        return sequence.End();
    }

    /// The criteria live on the session's workspace and name its objects.
    IDataBase* GetDataBase() const override { return ::GetDataBase(this); }

    void ReadWrite(IVoStream& stream) {
        find_.ReadWrite(stream);
        change_.ReadWrite(stream);
    }

private:
    AttributeBossList find_;
    AttributeBossList change_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(FindChangeObjectOptions);
