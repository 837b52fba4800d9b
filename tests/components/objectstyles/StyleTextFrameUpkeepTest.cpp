#include "host/attributes/ISwatchUtils.h"
#include "host/attributes/SwatchReferences.h"
#include "host/commands/CmdUtils.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/StyleIDs.h"
#include "host/text/ITextFrameOptionsData.h"
#include "host/text/ITextFramePrefs.h"
#include "host/text/ITextLookupUtils.h"
#include "host/text/TextFrameOptionData.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "support/TextFixture.h"

namespace {

/// What keeps a style's text-frame options sound, and compares them with frames.
class StyleTextFrameUpkeep : public TextFixture {
protected:
    UIDRef NewStyle() const {
        UIDRef style;
        InOneStep([&] { style = {database, database->NewUID(kObjectStyleBoss)}; });
        return style;
    }

    static InterfacePtr<ITextFrameOptionsData> Options(const UIDRef& style) {
        return Query<ITextFrameOptionsData>(style);
    }

    UID RuleColorOf(const UIDRef& style) const { return Options(style)->GetVerticalRuleStrokeColor(); }

    ErrorCode DeleteSwatch(UID swatch, UID replacement = kInvalidUID) const {
        return NewCommand(kDeleteSwatchesCmdBoss, UIDList(database, swatch))
            .Set<ISwatchReplacementData>(SwatchReplacement{replacement ? UIDRef{database, replacement} : UIDRef{}})
            .Process();
    }

    static UIDRef ContentOf(const UIDRef& frame) {
        return GetUIDRef(Utils<ITextLookupUtils>()->QueryTextContent(frame.FindBoss()));
    }
};

TEST_F(StyleTextFrameUpkeep, AStylesColumnRuleFollowsTheDeletionOfItsSwatch) {
    const Utils<ISwatchUtils> swatches;
    const UID red = swatches->CreateColorSwatch(database, {1, 0, 0});
    const UID blue = swatches->CreateColorSwatch(database, {0, 0, 1});
    const UIDRef style = NewStyle();
    InOneStep([&] { Options(style)->UpdateVerticalRuleStrokeColor(red); });

    ExpectUndoable([&] { EXPECT_EQ(DeleteSwatch(red, blue), kSuccess); });
    EXPECT_EQ(RuleColorOf(style), blue);
    EXPECT_FALSE(database->IsValidUID(red));

    const UID green = swatches->CreateColorSwatch(database, {0, 1, 0});
    InOneStep([&] { Options(style)->UpdateVerticalRuleStrokeColor(green); });
    EXPECT_EQ(DeleteSwatch(green), kSuccess);
    EXPECT_NE(RuleColorOf(style), green);
    EXPECT_TRUE(database->IsValidUID(RuleColorOf(style))) << "a swatch of the same colour takes its place";
}

}  // namespace
