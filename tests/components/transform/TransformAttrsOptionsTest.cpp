#include "pageitems/transform/ITransformAttrsOptionsData.h"
#include "support/SessionFixture.h"

namespace {

using TransformAttrsOptions = SessionFixture;
using enum ITransformAttrsOptionsData::State;

TEST_F(TransformAttrsOptions, EachValueIsMixedOnceTheOffersDisagree) {
    const auto options = CreateObject<ITransformAttrsOptionsData>(kTransformAttrsOptionsDataBoss);
    for (const auto& [offer, state] : {std::pair{10.0, kSet}, {10.000000001, kSet}, {10.1, kMixed}, {10.0, kMixed}}) {
        options->SetValue(3, offer);
        EXPECT_EQ(options->GetState(3), state);
        EXPECT_EQ(options->GetValue(3), 10);
    }
    EXPECT_EQ(options->GetState(0), kUnset);

    for (const int32_t stranger : {-1, 4}) {
        options->SetValue(stranger, 5);
        EXPECT_EQ(options->GetState(stranger), kMixed);
        EXPECT_EQ(options->GetValue(stranger), 0);
    }
}

}  // namespace
