/*
 * Checks the layout attributes of a style: position and size, each with a value and a flag that
 * enables it. The tests change them in undoable steps and read them back through a fresh query,
 * and one compares the stored bytes with a stream written by hand. Together they fix the defaults,
 * the tolerance for a change and the order of the stored fields.
 */
#include "database/MemoryStream.h"
#include "host/values/IVoStream.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/state/IGfxLayoutAttributeOptions.h"
#include "support/DocumentFixture.h"

namespace {

using enum LayoutAttribute;
using Setting = IGfxLayoutAttributeOptions::Setting;

const BossTable kTestBosses{
    Boss("LayoutStyle"_class, {{IID_IGFXLAYOUTATTRIBUTEOPTIONS, kGfxLayoutAttributeOptionsImpl}}),
};

class LayoutAttributes : public DocumentFixture {
protected:
    // The style is created within a step, and its UID then completes styleRef, which starts out
    // with just the database.
    LayoutAttributes() {
        InOneStep([&] { styleRef.uid = database->NewUID("LayoutStyle"_class); });
    }

    // Queried anew on each call, so it also works after SaveAndOpen().
    InterfacePtr<IGfxLayoutAttributeOptions> Style() const {
        return Query<IGfxLayoutAttributeOptions>(Reopened(styleRef));
    }

    UIDRef styleRef{database, {}};
};

TEST_F(LayoutAttributes, OnlyARealChangeIsStored) {
    EXPECT_EQ(Style()->GetAttribute(kY), (Setting{0, false}));
    EXPECT_EQ(Style()->GetAttribute(kHeight), (Setting{120, false}));
    // A difference of 5e-9 alone is too small to be stored. When the flag changes too, as below,
    // the value is stored with it exactly as given.
    ExpectNoChange([&] { InOneStep([&] { Style()->SetAttribute(120 + 5e-9, false, kWidth); }); });

    ExpectUndoable([&] { InOneStep([&] { Style()->SetAttribute(120 + 5e-9, true, kWidth); }); });
    EXPECT_EQ(Style()->GetAttribute(kWidth), (Setting{120 + 5e-9, true}));
    // Disabling keeps the value, so enabling the attribute again would bring 120 + 5e-9 back.
    ExpectUndoable([&] { InOneStep([&] { Style()->DisableAttribute(kWidth); }); });
    EXPECT_EQ(Style()->GetAttribute(kWidth), (Setting{120 + 5e-9, false}));
}

TEST_F(LayoutAttributes, AnUnknownTypeIsReported) {
    // Neither number is an attribute. The calls must report this and leave the style as it was,
    // and the queries must return an empty or false result.
    for (const auto type : {LayoutAttribute{4}, LayoutAttribute{-1}}) {
        ExpectNoChange([&] {
            Style()->SetAttribute(1, true, type);
            Style()->EnableAttribute(type);
            Style()->DisableAttribute(type);
        });
        EXPECT_FALSE(Style()->GetAttribute(type));
        EXPECT_FALSE(Style()->IsAttributeEnabled(type));
        for (const char* text : {"to set?", "to query?", "to be enabled", "to be disabled"}) ExpectAssertion(text);
    }
}

TEST_F(LayoutAttributes, HeightIsStoredBeforeWidth) {
    InOneStep([&] {
        Style()->SetYReference(PositionReference::kPageMargin);
        Style()->SetAttribute(1, true, kX);
        Style()->SetAttribute(2, false, kY);
        Style()->SetAttribute(3, false, kWidth);
        Style()->SetAttribute(4, true, kHeight);
        Style()->SetReferencePoint(ReferencePoint::kBottomRight);
    });
    std::string expected;
    WriteStream stream(expected);
    // The horizontal reference comes first and was left at 0. The vertical one was set and is
    // stored as 1.
    for (int32_t reference : {0, 1}) stream.XferInt32(reference);
    for (bool enabled : {true, false, true, false}) stream.XferBool(enabled);
    // Flags and values follow the order x, y, height, width, so 4 comes before 3. Swapping them in
    // the code would exchange the width and height of styles that are already saved.
    for (VoReal value : {1, 2, 4, 3}) stream.XferReal(value);
    for (int32_t point : {8}) stream.XferInt32(point);
    EXPECT_EQ(StoredBytesOf(database).at({styleRef.uid, IID_IGFXLAYOUTATTRIBUTEOPTIONS}), expected);

    SaveAndOpen();
    EXPECT_EQ(Style()->GetAttribute(kHeight), (Setting{4, true}));
}

}  // namespace
