/*
 * Gathers the flex attributes of several items into one record of each kind, with a state that
 * tells whether they agreed. Records are added one at a time, and the getters give the first one
 * added, even when later ones differ. Nothing here clears what was gathered.
 */
#include "flexlayout/core/attributes/FlexFields.h"
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/IFlexLayoutOptionsData.h"

namespace {

// Records A, B, A, with B different, give kOneValue, kMixed and kMixed, while first stays A: once
// mixed, the state does not go back.
template <class Record>
struct Gathered {
    Record first;
    GatheredState state = GatheredState::kNoValue;

    void Add(const Record& record) {
        if (state == GatheredState::kNoValue) {
            *this = {record, GatheredState::kOneValue};
        } else if (!FieldsAgree(first, record)) {
            // Each record is compared with the first and not with the one before, so small
            // differences within the tolerance cannot add up unnoticed.
            state = GatheredState::kMixed;
        }
    }
};

class FlexLayoutOptionsData final : public CVoUnknown<IFlexLayoutOptionsData> {
public:
    using CVoUnknown::CVoUnknown;

    const FlexContainerAttrs& GetContainerAttributes() const override { return container_.first; }
    void AddContainerAttributes(const FlexContainerAttrs& attributes) override { container_.Add(attributes); }
    GatheredState GetContainerState() const override {
        using enum GatheredState;
        return container_.state == kMixed || content_.state == kMixed ? kMixed : kNoValue;
    }

    const FlexContentAttrs& GetContentAttributes() const override { return content_.first; }
    void AddContentAttributes(const FlexContentAttrs& attributes) override { content_.Add(attributes); }
    GatheredState GetContentState() const override { return content_.state; }

private:
    Gathered<FlexContainerAttrs> container_;
    Gathered<FlexContentAttrs> content_;
};

}  // namespace

DEFINE_IMPLEMENTATION(FlexLayoutOptionsData, kFlexLayoutOptionsDataImpl);
