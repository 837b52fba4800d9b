/*
 * Keeps a list of objects and hands them out one by one in the order they were appended, with null
 * at the end.
 */
#include <algorithm>
#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/adornments/IAdornmentIterator.h"

namespace {

class AdornmentIterator final : public CVoUnknown<IAdornmentIterator> {
public:
    using CVoUnknown::CVoUnknown;

    void Append(IVoUnknown* object) override { objects_.emplace_back(object); }
    // The cursor stays put at the end, so an object appended later is still handed out by the next
    // call.
    IVoUnknown* GetNext() override { return next_ < objects_.size() ? objects_[next_++].get() : nullptr; }
    int32_t GetCount() const override { return static_cast<int32_t>(objects_.size()); }

    bool ContainsClass(ClassID classID) const override {
        // Objects already handed out count too.
        return std::ranges::any_of(objects_, [&](const IVoUnknown* object) { return GetClass(object) == classID; });
    }

private:
    std::vector<InterfacePtr<IVoUnknown>> objects_;
    std::size_t next_ = 0;
};

}  // namespace

DEFINE_IMPLEMENTATION(AdornmentIterator, kAdornmentIteratorImpl);
