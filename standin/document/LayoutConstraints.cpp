/*
 * Keeps layout constraints on items and changes them through a command. `SetConstraints` puts the
 * wanted change on the command as its own `ILayoutConstraints` data, and `Do` merges it into what
 * each item holds, entry by entry. Reading needs no command: it goes straight to the item.
 */
#include "document/LayoutConstraints.h"

#include "host/commands/Command.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

using enum LayoutConstraint;

// Both the value a new item starts with and the answer for an item that has no constraints, so a
// caller of `GetConstraints` cannot tell the two apart.
constexpr LayoutConstraints kKeepsSize{{kFlexible, kFixed, kFlexible}, {kFlexible, kFixed, kFlexible}};

class ItemLayoutConstraints final : public CVoUnknown<ILayoutConstraints> {
public:
    using CVoUnknown::CVoUnknown;

    void Set(LayoutConstraints constraints) override { Store(constraints_, constraints); }
    const LayoutConstraints& Get() const override { return constraints_; }

    // The order of the entries is the stored format: horizontal before vertical, each as a 32-bit
    // integer. Reading and writing share this code, so a change of order would misread data
    // already stored.
    void ReadWrite(IVoStream& stream) {
        for (LayoutConstraint& entry : constraints_.horizontal) stream.XferAs<int32_t>(entry);
        for (LayoutConstraint& entry : constraints_.vertical) stream.XferAs<int32_t>(entry);
    }

private:
    LayoutConstraints constraints_ = kKeepsSize;
};

using LayoutConstraintsCmdData = CValueData<ILayoutConstraints>;

// Works on its own copy of `axis`, where `kUnchanged` keeps the present entry. For example,
// {kFlexible, kFixed, kFlexible} changed by {kFixed, kUnchanged, kUnchanged} gives {kFixed,
// kFixed, kFlexible}.
LayoutConstraints::Axis Changed(LayoutConstraints::Axis axis, const LayoutConstraints::Axis& change) {
    std::ranges::transform(axis, change, axis.begin(), [](LayoutConstraint present, LayoutConstraint wanted) {
        return wanted == kUnchanged ? present : wanted;
    });
    return axis;
}

class SetLayoutConstraintsCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const LayoutConstraints& change = Data<ILayoutConstraints>().Get();
        for (const auto& item : ItemsWith<ILayoutConstraints>()) {
            // These names refer to the item's own value. Both axes are merged into a new value
            // before `Set` replaces it.
            const auto& [horizontal, vertical] = item->Get();
            item->Set({Changed(horizontal, change.horizontal), Changed(vertical, change.vertical)});
        }
    }
    VoString CreateName() const override { return "Set Layout Constraints"; }
};

class LayoutConstraintUtils final : public CVoUnknown<ILayoutConstraintUtils> {
public:
    using CVoUnknown::CVoUnknown;

    LayoutConstraints GetConstraints(const UIDRef& item) const override {
        const auto constraints = Query<ILayoutConstraints>(item);
        return constraints ? constraints->Get() : kKeepsSize;
    }

    ErrorCode SetConstraints(const UIDList& items, const LayoutConstraints& change) const override {
        return NewCommand(kSetLayoutConstraintsCmdBoss, items).Set<ILayoutConstraints>(change).Process();
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ItemLayoutConstraints);
DEFINE_HOST_IMPLEMENTATION(LayoutConstraintsCmdData);
DEFINE_HOST_IMPLEMENTATION(SetLayoutConstraintsCmd);
DEFINE_HOST_IMPLEMENTATION(LayoutConstraintUtils);
