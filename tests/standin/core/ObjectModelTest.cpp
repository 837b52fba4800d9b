/*
 * Checks the object model underneath the document: how bosses are put together from class tables,
 * make their implementations on demand and live or die with their references. Further tests cover
 * the order of signals, observers that come and go during a notice, streams with false counts, and
 * strings and characters. The boss tests share the table `kBosses`, whose classes extend the
 * counter or serve the signal test.
 */
#include <malloc.h>

#include "Counter.h"
#include "database/MemoryStream.h"
#include "host/notify/Signals.h"
#include "host/values/UnicodeClass.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/ObjectModel.h"

namespace {

constexpr ServiceID kTestService{HashName("TestService")};

/// Looks at its boss while it is being made.
class Curious final : public CValueData<IBoolData> {
public:
    explicit Curious(IVoUnknown* boss) : CValueData(boss) {
        // True only if the constructor can already reach the boss's other interfaces, doesn't find
        // itself yet, and the boss is an object in a database. A boss created without a UID
        // therefore gets false.
        value_ = Query<IIntData>(boss) && !Query<IBoolData>(boss) && GetUIDRef(boss).Exists();
    }
};

// Outlives a single test, so a test that reads it has to clear it first.
std::vector<uint32_t> responded;

// One implementation behind three responder bosses. It fails on the second call, whichever boss
// that is.
class SecondFails final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr*) override {
        // Takes off the bit that `Responder` added, which leaves the rank.
        responded.push_back(GetClass(this).Get() - kNamedIDBit);
        if (responded.size() == 2) ErrorUtils::VoSetGlobalErrorCode(kFailure);
    }
};

/// A boss of a class that extends the host's, which keeps itself for another use when the last reference goes.
class KeptBoss final : public VoControllingUnknown {
public:
    KeptBoss() : VoControllingUnknown("Derived"_class) {}

    bool isKept = true;
    int uses = 0;

private:
    void LastReferenceReleased() override {
        ++uses;
        // Nothing may touch the object after this, so the count goes up before it.
        if (!isKept) delete this;
    }
};

BossEntry Responder(uint32_t rank) {
    return ServiceBoss(ClassID(kNamedIDBit + rank), {kTestService}, {{IID_IRESPONDER, "SecondFails"_impl}});
}

// The responders are listed as 3, 1, 2, so that calling them in table order would be noticed.
// `ImplementationID(7)` stands in for the subject that the counter has, without being installed.
const BossTable kBosses{
    Boss("Derived"_class, kCounterBoss, {{IID_IBOOLDATA, "Curious"_impl}, {IID_ISUBJECT, ImplementationID(7)}}),
    Boss("Signal"_class, {{IID_ISIGNALMGR, "SignalMgr"_impl}}),
    Responder(3),
    Responder(1),
    Responder(2),
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(Curious);
DEFINE_HOST_IMPLEMENTATION(SecondFails);

using Bosses = CounterFixture;

TEST_F(Bosses, TablesAreSound) { EXPECT_THAT(ObjectModel::FindTableFaults(), testing::IsEmpty()); }

TEST_F(Bosses, InheritReplaceAndMakeImplementationsOnDemand) {
    const UIDRef object{&database, database.NewUID("Derived"_class)};
    EXPECT_TRUE(Query<IBoolData>(object)->Get());
    // The replacement hides the inherited subject even though it can't be made; the lookup doesn't
    // fall back to the parent's.
    EXPECT_FALSE(Has<ISubject>(object)) << "its implementation is not installed";
    EXPECT_FALSE(Query<ISubject>(object));
    // A query from any interface leads back to the one boss that holds them all.
    EXPECT_EQ(Query<VoControllingUnknown>(Query<IIntData>(object)).get(), object.FindBoss());
    EXPECT_TRUE(IsSubclass("Derived"_class, kCounterBoss));
    EXPECT_FALSE(IsSubclass(kCounterBoss, "Derived"_class));
    EXPECT_EQ(database.NewUID("Unknown"_class), kInvalidUID);
    // A command of an unknown class can still be given data; the error comes out only when it is
    // processed.
    EXPECT_EQ(NewCommand("Unknown"_class).Set<IBoolData>(true).Process(), kCommandNotCreatedError);
}

TEST_F(Bosses, TheHostsBossHoldsItsSlotsInItsOwnAllocation) {
    const auto boss = CreateBoss("Derived"_class);
    const VoControllingUnknown& made = boss->GetBoss();
    const auto* begin = reinterpret_cast<const char*>(&made);
    const std::size_t rows = BossAccess::ClassOf(made).Rows().size();
    // Three rows from the counter and one for `IBoolData`. The replaced subject keeps its row and
    // adds none.
    ASSERT_EQ(rows, 4u);
    // The allocator may round a block up, so its size is only a lower bound check: the object plus
    // one pointer for each row.
    ASSERT_GE(malloc_usable_size(const_cast<VoControllingUnknown*>(&made)), sizeof(made) + rows * sizeof(void*));
    for (std::size_t row = 0; row < rows; ++row) {
        const auto* slot = reinterpret_cast<const char*>(&BossAccess::SlotOf(made, row));
        // Each slot has to lie wholly behind the object and within the space for four pointers.
        EXPECT_GE(slot, begin + sizeof(made)) << row;
        EXPECT_LE(slot + sizeof(void*), begin + sizeof(made) + rows * sizeof(void*)) << row;
    }
    EXPECT_FALSE(Query<IBoolData>(boss)->Get()) << "it has no UID";
    EXPECT_TRUE(Query<IIntData>(boss));
}

TEST_F(Bosses, ABossOfAnExtendingClassMakesItsImplementationsOnDemandAndMayOutliveItsLastReference) {
    const int before = ObjectModel::LiveBossCount();
    auto* boss = new KeptBoss;
    // At the end of each pass `number` lets go of the last reference. The boss counts the use and
    // stays, so the next pass finds it alive.
    for (int use = 1; use <= 2; ++use) {
        const InterfacePtr<IIntData> number(static_cast<IIntData*>(boss->Find(IID_IINTDATA)));
        ASSERT_TRUE(number);
        // Set in the first pass only, so the 5 read in the second must have outlived the release
        // between them.
        if (use == 1) number->Set(5);
        EXPECT_EQ(number->Get(), 5) << "the kept boss keeps what its implementations hold";
        EXPECT_TRUE(Query<IBoolData>(number)) << "and makes the others when they are first asked for";
        EXPECT_FALSE(Query<ISubject>(number));
    }
    EXPECT_EQ(boss->uses, 2);
    EXPECT_EQ(ObjectModel::LiveBossCount(), before + 1);
    // From now on the next last release deletes the boss, and the block below takes and drops one
    // reference to cause it.
    boss->isKept = false;
    { const InterfacePtr<IVoUnknown> last(boss); }
    EXPECT_EQ(ObjectModel::LiveBossCount(), before);
}

TEST_F(Bosses, ASignalGoesInOrderAndStopsAtTheFirstError) {
    responded.clear();
    EXPECT_EQ(CreateObject<ISignalMgr>("Signal"_class)->Signal(kTestService), kFailure);
    // By rank, not by place in the table. The second sets the error, so the third is never asked.
    EXPECT_THAT(responded, testing::ElementsAre(1, 2));
}

/// Notes that it was told, and may detach another observer when it is.
struct Listener final : IObserver {
    void Update(const Notification&, const LazyNotificationData*) override {
        ++told;
        // Runs in the middle of the subject's round, which must cope with its list getting
        // shorter.
        if (detaches) subject->DetachObserver(*detaches);
    }

    ISubject* subject = nullptr;
    IObserver* detaches = nullptr;
    int told = 0;
};

TEST_F(Bosses, ASubjectTellsThoseOfTheProtocolAttachedWhenItBeganAndStillAttached) {
    constexpr VoIID kHeard{HashName("IHeard")}, kOther{HashName("IOther")};
    for (const std::size_t count : {std::size_t{3}, std::size_t{8}, std::size_t{9}, std::size_t{20}}) {
        SCOPED_TRACE(count);
        const auto subject = Query<ISubject>(NewCounter());
        // Two more than are heard: one for the other protocol and one attached too late. The
        // vector must not grow later, as the subject refers to its elements.
        std::vector<Listener> listeners(count + 2);
        for (std::size_t at = 0; at < count; ++at) {
            listeners[at].subject = subject.get();
            // Those at even places attach to `IID_IVOUNKNOWN` and are still told of `kHeard`, so
            // that ID stands for every protocol.
            subject->AttachObserver(listeners[at], at % 2 ? kHeard : IID_IVOUNKNOWN);
        }
        subject->AttachObserver(listeners[count], kOther);
        // The first detaches the last one heard, and the second attaches one too late to be told.
        listeners[0].detaches = &listeners[count - 1];
        Listener& late = listeners[count + 1];
        struct Attacher final : IObserver {
            void Update(const Notification&, const LazyNotificationData*) override {
                subject->AttachObserver(*late, IID_IVOUNKNOWN);
            }
            ISubject* subject;
            IObserver* late;
        } attacher;
        attacher.subject = subject.get();
        attacher.late = &late;
        subject->AttachObserver(attacher, kHeard);

        subject->Change({"Changed"_class, kHeard});
        // Leaves out the last one, which the first detached before its turn came.
        for (std::size_t at = 0; at + 1 < count; ++at) EXPECT_EQ(listeners[at].told, 1) << at;
        EXPECT_EQ(listeners[count - 1].told, 0);
        EXPECT_EQ(listeners[count].told, 0);
        EXPECT_EQ(late.told, 0);

        // The observers die at the end of this pass, so all are detached first. That includes the
        // one already detached, so detaching twice has to be harmless.
        for (Listener& listener : listeners) subject->DetachObserver(listener);
        subject->DetachObserver(attacher);
    }
}

TEST(Streams, RefuseCountsThatCannotBeTrue) {
    // After the count come 8 bytes, room for two UIDs of 4 bytes. A count of 3 would need 12, and
    // the last would need far more than the stream holds.
    for (const auto& [count, isSound] : {std::pair{2, true}, {3, false}, {-1, false}, {0x7FFFFFFF, false}}) {
        std::string bytes(reinterpret_cast<const char*>(&count), sizeof count);
        // The length is given because the literal contains zero bytes, at the first of which it
        // would otherwise end.
        bytes += std::string_view("\1\0\0\0\2\0\0\0", 8);
        ReadStream stream(bytes);
        UIDList list;
        list.ReadWriteXferReference(stream);
        EXPECT_EQ(stream.HasFailed(), !isSound) << count;
        // A refused count leaves the list empty, not filled with the UIDs that could be read.
        EXPECT_EQ(list.UIDs(), (isSound ? std::vector{UID(1), UID(2)} : std::vector<UID>{})) << count;
    }
}

TEST(Strings, ConvertBetweenEncodings) {
    const std::string text = "a\u00E9\u20AC\U0001F600";
    EXPECT_EQ(VoString::FromUTF8(text), VoString(u"a\u00E9\u20AC\U0001F600"));
    EXPECT_EQ(VoString::FromUTF8(text).ToUTF8(), text);
    // The overlong pair C0 80 becomes one replacement character, and so does the sequence cut off
    // after E2 82.
    EXPECT_EQ(VoString::FromUTF8("\xC0\x80x\xE2\x82"), VoString(u"\uFFFDx\uFFFD"));
    // Half a surrogate pair has no UTF-8 form, so it is replaced as well.
    EXPECT_EQ(VoString(WideString{char16_t{0xD800}, u'x'}).ToUTF8(), "\uFFFDx");
}

TEST(Strings, ReadNumbersOfAnyScript) {
    // A point may stand at either end as long as there is a digit, so "12." is a number and "." is
    // not. Exponents, units and a second point make the whole text no number.
    for (const auto& [text, number] : std::initializer_list<std::pair<std::u16string_view, std::optional<double>>>{
             {u"12.5", 12.5},
             {u"-3", -3},
             {u".25", 0.25},
             {u"12.", 12},
             {u"\u0661\u0662.\u0665", 12.5},  // Arabic-Indic digits
             {u"\U0001D7CF", 1},              // a mathematical digit, two units
             {u"", std::nullopt},
             {u".", std::nullopt},
             {u"1.2.3", std::nullopt},
             {u"12px", std::nullopt},
             {u"1e5", std::nullopt},
         }) {
        SCOPED_TRACE(VoString(WideString(text)));
        EXPECT_EQ(VoString(WideString(text)).GetAsDouble(), number);
    }
    EXPECT_EQ(VoString(u"x").AppendNumber(12.345, 2), VoString(u"x12.35"));
    // Here the decimals asked for are kept, even when they are zero.
    EXPECT_EQ(VoString().AppendNumber(12.0, 1), VoString(u"12.0"));
}

TEST(Strings, ClassifyCharactersByCodePoint) {
    using enum UnicodeClass::CharacterType;
    for (const auto& [c, type] :
         std::initializer_list<std::pair<char32_t, UnicodeClass::CharacterType>>{{U'a', kPrintable},
                                                                                 {U'\u3000', kWhiteSpace},
                                                                                 {U'\t', kWhiteSpace},
                                                                                 {U'\u0007', kOther},
                                                                                 {U'\u200B', kOther},
                                                                                 {U'\uE000', kOther},
                                                                                 {U'\uFFFF', kOther},
                                                                                 {U'\U0001F600', kPrintable}}) {
        // Prints the code point in hexadecimal on failure, as many of these characters can't be
        // seen.
        EXPECT_EQ(UnicodeClass::GetCharacterType(c), type) << std::hex << uint32_t(c);
    }
    EXPECT_TRUE(UnicodeClass::IsAnyNumber(U'\u0969'));
    EXPECT_EQ(UnicodeClass::DigitValue(U'\uFF19'), 9);
    EXPECT_FALSE(UnicodeClass::IsAnyNumber(U'\u00B2'));  // A superscript is no decimal digit.

    // The escape ends before `x`, which is no hexadecimal digit, so the text is a surrogate pair,
    // a lone surrogate and a letter.
    std::u16string_view rest = u"\U0001F600\xD800x";
    EXPECT_EQ(UnicodeClass::TakeCodePoint(rest), U'\U0001F600');
    // The lone surrogate uses up one unit and no more, so the `x` behind it survives.
    EXPECT_EQ(UnicodeClass::TakeCodePoint(rest), U'\uFFFD');
    EXPECT_EQ(rest, u"x");
}
