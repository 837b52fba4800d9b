#include "Counter.h"
#include "database/MemoryStream.h"
#include "host/notify/Signals.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/ObjectModel.h"

namespace {

constexpr ServiceID kTestService{HashName("TestService")};

/// Looks at its boss while it is being made.
class Curious final : public CValueData<IBoolData> {
public:
    explicit Curious(IVoUnknown* boss) : CValueData(boss) {
        value_ = Query<IIntData>(boss) && !Query<IBoolData>(boss) && GetUIDRef(boss).Exists();
    }
};

std::vector<uint32_t> responded;

class SecondFails final : public CResponder {
public:
    using CResponder::CResponder;

    void Respond(ISignalMgr*) override {
        responded.push_back(GetClass(this).Get() - kNamedIDBit);
        if (responded.size() == 2) ErrorUtils::VoSetGlobalErrorCode(kFailure);
    }
};

BossEntry Responder(uint32_t rank) {
    return ServiceBoss(ClassID(kNamedIDBit + rank), {kTestService}, {{IID_IRESPONDER, "SecondFails"_impl}});
}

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
    EXPECT_FALSE(Has<ISubject>(object)) << "its implementation is not installed";
    EXPECT_FALSE(Query<ISubject>(object));
    EXPECT_EQ(Query<VoControllingUnknown>(Query<IIntData>(object)).get(), object.FindBoss());
    EXPECT_TRUE(IsSubclass("Derived"_class, kCounterBoss));
    EXPECT_FALSE(IsSubclass(kCounterBoss, "Derived"_class));
    EXPECT_EQ(database.NewUID("Unknown"_class), kInvalidUID);
    EXPECT_EQ(NewCommand("Unknown"_class).Set<IBoolData>(true).Process(), kCommandNotCreatedError);
}

TEST_F(Bosses, ASignalGoesInOrderAndStopsAtTheFirstError) {
    responded.clear();
    EXPECT_EQ(CreateObject<ISignalMgr>("Signal"_class)->Signal(kTestService), kFailure);
    EXPECT_THAT(responded, testing::ElementsAre(1, 2));
}

TEST(Streams, RefuseCountsThatCannotBeTrue) {
    for (const auto& [count, isSound] : {std::pair{2, true}, {3, false}, {-1, false}, {0x7FFFFFFF, false}}) {
        std::string bytes(reinterpret_cast<const char*>(&count), sizeof count);
        bytes += std::string_view("\1\0\0\0\2\0\0\0", 8);
        ReadStream stream(bytes);
        UIDList list;
        list.ReadWriteXferReference(stream);
        EXPECT_EQ(stream.HasFailed(), !isSound) << count;
        EXPECT_EQ(list.UIDs(), (isSound ? std::vector{UID(1), UID(2)} : std::vector<UID>{})) << count;
    }
}

TEST(Strings, ConvertBetweenEncodings) {
    const std::string text = "a\u00E9\u20AC\U0001F600";
    EXPECT_EQ(VoString::FromUTF8(text), VoString(u"a\u00E9\u20AC\U0001F600"));
    EXPECT_EQ(VoString::FromUTF8(text).ToUTF8(), text);
    EXPECT_EQ(VoString::FromUTF8("\xC0\x80x\xE2\x82"), VoString(u"\uFFFDx\uFFFD"));
    EXPECT_EQ(VoString(WideString{char16_t{0xD800}, u'x'}).ToUTF8(), "\uFFFDx");
}
