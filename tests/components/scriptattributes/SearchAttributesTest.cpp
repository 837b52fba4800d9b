#include "host/objectmodel/Utils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/scripting/IScriptEnumProvider.h"
#include "host/styles/IFindChangeObjectOptions.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "support/ScriptFixture.h"

namespace {

constexpr ScriptID en_Barb = "barb"_id;

class SearchOptions final : public CVoUnknown<IFindChangeObjectOptions> {
public:
    using CVoUnknown::CVoUnknown;

    const AttributeBossList& GetGraphicAttributes(List list) const override {
        return list == List::kFind ? find_ : change_;
    }
    ErrorCode SetGraphicAttributes(List list, const AttributeBossList& attributes) override {
        (list == List::kFind ? find_ : change_) = attributes;
        return kSuccess;
    }

private:
    AttributeBossList find_, change_;
};

class BarbEnum final : public CVoUnknown<IScriptEnumProvider> {
public:
    using CVoUnknown::CVoUnknown;
    ScriptID GetScriptEnum() const override { return en_Barb; }
};

DEFINE_HOST_IMPLEMENTATION(SearchOptions);
DEFINE_HOST_IMPLEMENTATION(BarbEnum);

const BossTable kBosses{
    AddTo(kSessionWorkspaceBoss, {{IID_IFINDCHANGEOBJECTOPTIONS, "SearchOptions"_impl}}),
    ServiceBoss("Barb"_class, {kLineEndService}, {{IID_ISCRIPTENUMPROVIDER, "BarbEnum"_impl}}),
};

class SearchAttributes : public ScriptFixture {
protected:
    static ScriptValue Preferences(ScriptID type) {
        const auto scripts = Utils<IPrivateScriptUtils>();
        return scripts->CreateProxyScriptObject(kPreferencesScriptObjectBoss, type, scripts->QueryApplication());
    }

    const ScriptValue find = Preferences(c_FindObjectPreferences);
    const ScriptValue change = Preferences(c_ChangeObjectPreferences);
};

TEST_F(SearchAttributes, CriteriaAreAddedAndRemovedOneByOne) {
    const Parameters criteria{
        {p_LeftLineEnd, en_Barb}, {p_RightLineEnd, en_Barb}, {p_FillTint, 30}, {p_StrokeWeight, 2}, {p_LeftCrop, 4}};
    EXPECT_THAT(Set(find, criteria), Succeeds());
    for (const auto& [property, value] : criteria) {
        EXPECT_THAT(Get(find, property), Gives(value));
        EXPECT_THAT(Get(change, property), Gives(en_Nothing));
        EXPECT_THAT(Set(find, property, en_Nothing), Succeeds());
        EXPECT_THAT(Get(find, property), Gives(en_Nothing));
    }
    EXPECT_THAT(Get(find, p_StrokeType), Gives(en_Nothing));
    EXPECT_THAT(Get(find, p_StrokeDashAndGap), Gives(en_Nothing));
    engine.context.version = kRk3ScriptVersion;
    EXPECT_THAT(Get(find, p_LeftLineEnd), Gives(en_None));
}

}  // namespace
