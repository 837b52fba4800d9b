/*
 * Makes, queries and destroys bosses: objects that keep one slot for each interface row of their
 * class and fill it when that interface is first asked for. CreateBoss finds the class and lets
 * its factory, or else BossAccess::Make, build the boss. Find then looks up the row and returns
 * what the slot holds, or calls MakeImplementation. A closed slot makes nothing, which guards both
 * a constructor that is still running and a boss that is going away.
 */
#include <memory>
#include <new>

#include "database/DataBase.h"
#include "host/objectmodel/InterfacePtr.h"
#include "objectmodel/ObjectModel.h"

namespace {

int liveBosses = 0;

bool IsBossItself(VoIID iid) { return iid == IID_IVOUNKNOWN || iid == IID_ICONTROLLINGUNKNOWN; }

// An unknown class gets a shared class without rows, so class_ is never null and a boss of an
// unknown class has no slots to fill.
const BossClass& ClassOrEmpty(ClassID id) {
    if (const BossClass* known = ObjectModel::FindClass(id)) return *known;
    static const BossClass kEmpty(kInvalidClass, {}, {});
    return kEmpty;
}

}  // namespace

VoControllingUnknown::VoControllingUnknown(ClassID classID)
    : VoControllingUnknown(classID, ClassOrEmpty(classID), nullptr) {}

VoControllingUnknown::VoControllingUnknown(ClassID classID, const BossClass& bossClass, Slot* slots)
    : class_(&bossClass),
      slots_(slots ? slots : new Slot[bossClass.Rows().size()]),
      classID_(classID),
      slotsApart_(!slots) {
    static_assert(sizeof(Slot) == sizeof(void*), "a slot for each interface of the class, made or not");
    JoinBoss(*this);
    ++liveBosses;
}

VoControllingUnknown::~VoControllingUnknown() {
    // A destructor that queries a sibling must not bring the count to zero a second time.
    references_ = 1;
    const auto rows = class_->Rows();
    // Every slot closes before the first implementation goes, so a destructor that asks for an
    // interface not made yet gets null, not a new object in a dying boss.
    for (std::size_t row = 0; row < rows.size(); ++row) slots_[row].SetClosed(true);
    // The last row goes first; with three rows the loop visits 2, 1 and 0, and with none it does
    // not run. Each slot is emptied before its destroy call, so Find cannot return an object that
    // is half destroyed.
    for (std::size_t row = rows.size(); row-- > 0;) {
        if (IVoUnknown* implementation = slots_[row].Implementation()) {
            slots_[row].SetImplementation(nullptr);
            rows[row].hooks->destroy(implementation);
        }
    }
    // Slots behind the boss go with its allocation.
    if (slotsApart_) delete[] slots_;
    if (database_) DataBase::Of(*database_).Forget(*this);
    --liveBosses;
}

IVoUnknown* VoControllingUnknown::Find(VoIID iid) {
    const int row = class_->FindRow(iid);
    // The class's own rows win; the boss answers for itself only where no row does.
    if (row < 0) return IsBossItself(iid) ? this : nullptr;
    if (IVoUnknown* made = slots_[row].Implementation()) [[likely]] {
        return made;
    }
    return MakeImplementation(row);
}

bool VoControllingUnknown::Carries(VoIID iid) const { return class_->Carries(iid) || IsBossItself(iid); }

void VoControllingUnknown::LastReferenceReleased() { delete this; }

IVoUnknown* VoControllingUnknown::MakeImplementation(std::size_t row) {
    Slot& slot = slots_[row];
    const auto create = class_->Rows()[row].hooks->create;
    // A closed slot also ends a cycle: if the constructor of A asks for B, and that of B asks for
    // A, B gets null for A.
    if (!create || slot.IsClosed()) return nullptr;

    // The constructor may query its siblings, and theirs may query back, before anyone holds the boss.
    slot.SetClosed(true);
    // A sibling that takes and releases a reference now moves a count of 0 through 1, 2, 1 and not
    // back to 0, which would delete the boss during the call.
    ++references_;
    IVoUnknown* made = create(this);
    --references_;
    slot.SetImplementation(made);
    slot.SetClosed(false);
    return made;
}

InterfacePtr<IVoUnknown> CreateBoss(ClassID classID) {
    const BossClass* bossClass = ObjectModel::FindClass(classID);
    if (!bossClass) return nullptr;
    return InterfacePtr<IVoUnknown>(bossClass->factory ? bossClass->factory(classID)
                                                       : BossAccess::Make(classID, *bossClass));
}

VoControllingUnknown* BossAccess::Make(ClassID classID, const BossClass& bossClass) {
    using Slot = VoControllingUnknown::Slot;
    static_assert(sizeof(VoControllingUnknown) % alignof(Slot) == 0, "the slots follow the boss unpadded");
    const std::size_t rows = bossClass.Rows().size();
    // Boss and slots share one block: five rows of 8-byte pointers add 40 bytes behind the boss.
    void* const memory = ::operator new(sizeof(VoControllingUnknown) + rows * sizeof(Slot));
    auto* const slots = reinterpret_cast<Slot*>(static_cast<char*>(memory) + sizeof(VoControllingUnknown));
    std::uninitialized_value_construct_n(slots, rows);
    // Nothing in the making of a boss throws, so the memory cannot be left without it.
    return ::new (memory) VoControllingUnknown(classID, bossClass, slots);
}

// A wrong `likely` costs only the search through all rows; an object that no slot holds gives
// nullopt.
std::optional<std::size_t> BossAccess::RowOf(const IVoUnknown& implementation, std::size_t likely) {
    const VoControllingUnknown& boss = implementation.GetBoss();
    const std::size_t count = boss.class_->Rows().size();
    // An implementation is in one slot only, so the slot that holds it answers.
    if (likely < count && boss.slots_[likely].Implementation() == &implementation) return likely;
    for (std::size_t row = 0; row < count; ++row) {
        if (boss.slots_[row].Implementation() == &implementation) return row;
    }
    return std::nullopt;
}

int ObjectModel::LiveBossCount() { return liveBosses; }
