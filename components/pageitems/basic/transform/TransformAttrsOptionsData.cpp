/*
 * Folds the values of many sources into four slots, each of which ends as unset, common to all
 * that were given, or mixed.
 */
#include <array>

#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/transform/ITransformAttrsOptionsData.h"

namespace {

class TransformAttrsOptionsData final : public CVoUnknown<ITransformAttrsOptionsData> {
public:
    using CVoUnknown::CVoUnknown;

    VoReal GetValue(int32_t which) const override { return Exists(which) ? gathered_[which].value : 0; }
    // An index outside 0 to 3 reads as mixed with value 0, and a write to it is dropped.
    State GetState(int32_t which) const override { return Exists(which) ? gathered_[which].state : State::kMixed; }

    void SetValue(int32_t which, VoReal value) override {
        if (!Exists(which)) return;
        Gathered& gathered = gathered_[which];
        // The first value stays: 5, 5, 7, 5 leaves value 5 and state `kMixed`, as nothing leads
        // back from mixed.
        if (gathered.state == State::kUnset) {
            gathered = {value, State::kSet};
        } else if (!AreEqual(gathered.value, value)) {
            gathered.state = State::kMixed;
        }
    }

private:
    struct Gathered {
        VoReal value = 0;
        State state = State::kUnset;
    };

    bool Exists(int32_t which) const { return which >= 0 && which < std::ssize(gathered_); }

    std::array<Gathered, 4> gathered_;
};

}  // namespace

DEFINE_IMPLEMENTATION(TransformAttrsOptionsData, kTransformAttrsOptionsDataImpl);
