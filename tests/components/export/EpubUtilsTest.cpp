/*
 * Table-driven checks of the text parsing behind EPUB options: lists of types, labels and custom
 * sizes. The functions write into strings owned by the caller, so the tests pin down what those
 * hold after a failure as well as after a success.
 */
#include "pageitems/export/IOEOptionsEpubUtils.h"
#include "support/SessionFixture.h"

namespace {

using SizeParse = IOEOptionsEpubUtils::SizeParse;

VoString Text(std::u16string_view text) { return VoString(WideString(text)); }

class EpubUtils : public SessionFixture {
protected:
    const Utils<IOEOptionsEpubUtils> epub;
};

TEST_F(EpubUtils, TypesAreKnownTermsNamedOnce) {
    struct Case {
        std::u16string_view types;
        bool isValid;
        std::u16string_view valid, unlisted, repeated;
    };
    // Spaces, commas, the control character and the wide space all separate terms, and case
    // counts, so "Chapter" is unlisted. Of the seven unknown terms a to g, five are named before
    // the dots, yet the toc behind them is still found. Three times toc reports two repeats.
    for (const auto& [types, isValid, valid, unlisted, repeated] : {
             Case{u"chapter footnote", true, u"chapter footnote", u"", u""},
             Case{u"chapter, chapter", false, u"chapter", u"", u"chapter"},
             Case{u"Chapter", false, u"", u"Chapter", u""},
             Case{u" ,, , ", true, u"", u"", u""},
             Case{u"a b c d e f g toc", false, u"toc", u"a,b,c,d,e,...", u""},
             Case{u"toc\u0007index\u3000toc toc", false, u"toc index", u"", u"toc,toc"},
             Case{u"x\U0001F600y", false, u"", u"x\U0001F600y", u""},
         }) {
        SCOPED_TRACE(Text(types));
        VoString validOut, unlistedOut, repeatedOut;
        EXPECT_EQ(epub->ValidateEpubTypes(Text(types), validOut, unlistedOut, repeatedOut), isValid);
        EXPECT_EQ(validOut, Text(valid));
        EXPECT_EQ(unlistedOut, Text(unlisted));
        EXPECT_EQ(repeatedOut, Text(repeated));
    }
}

TEST_F(EpubUtils, OutputsAreAppendedTo) {
    // Earlier contents are kept and joined on, with a space for valid terms and a comma for
    // unlisted ones. A caller that reuses its strings must clear them first.
    VoString valid(u"cover"), unlisted(u"old"), repeated;
    EXPECT_FALSE(epub->ValidateEpubTypes(Text(u"toc nope"), valid, unlisted, repeated));
    EXPECT_EQ(valid, Text(u"cover toc"));
    EXPECT_EQ(unlisted, Text(u"old,nope"));
}

TEST_F(EpubUtils, ALabelLosesTheSeparatorsAtItsEnds) {
    // Zero-width and no-break spaces count as separators too, but the double comma inside a label
    // stays.
    for (const auto& [text, normal] : std::initializer_list<std::pair<std::u16string_view, std::u16string_view>>{
             {u" ,toc index,", u"toc index"},
             {u"\u200B\u00A0toc,,index", u"toc,,index"},
             {u" , ", u""},
             {u"", u""},
         }) {
        VoString label = Text(text);
        label.SetTranslatable(true);
        epub->NormalizeLabel(label);
        EXPECT_EQ(label, Text(normal)) << Text(text);
        EXPECT_FALSE(label.IsTranslatable());
    }
}

TEST_F(EpubUtils, ASizeIsANumberAndAUnitOfStyleSheets) {
    struct Case {
        std::u16string_view text;
        SizeParse result;
        std::u16string_view number, unit;
        std::optional<bool> isPercent;  ///< None: left alone.
    };
    using enum SizeParse;
    // At most two decimals are kept, so 1.234 becomes 1.23, and a bare trailing point goes. An
    // unknown unit is handed back with its number, whereas a number without a unit leaves both
    // outputs empty. Empty text is well formed but leaves the percent flag alone.
    for (const auto& [text, result, number, unit, isPercent] : {
             Case{u"50%", kWellFormed, u"50", u"%", true},
             Case{u"12.5 PX", kWellFormed, u"12.5", u"PX", false},
             Case{u"1.234vw", kWellFormed, u"1.23", u"vw", false},
             Case{u"12.px", kWellFormed, u"12", u"px", false},
             Case{u"0.50vmin ", kWellFormed, u"0.50", u"vmin", false},
             Case{u"\u0661\u0662pt", kWellFormed, u"\u0661\u0662", u"pt", false},
             Case{u"12em", kBadUnit, u"12", u"em", std::nullopt},
             Case{u"px", kNoNumber, u"", u"", std::nullopt},
             Case{u"12", kBadUnit, u"", u"", std::nullopt},
             Case{u".px", kBadUnit, u"", u"", std::nullopt},
             Case{u"", kWellFormed, u"", u"", std::nullopt},
         }) {
        SCOPED_TRACE(Text(text));
        VoString numberOut, unitOut;
        // Both starting values are tried, since a single run could not tell an untouched flag from
        // one set to the same value.
        for (const bool before : {false, true}) {
            numberOut = unitOut = VoString();
            bool percent = before;
            EXPECT_EQ(epub->ParseCustomSizeValue(Text(text), numberOut, unitOut, percent), result);
            EXPECT_EQ(percent, isPercent.value_or(before));
        }
        EXPECT_EQ(numberOut, Text(number));
        EXPECT_EQ(unitOut, Text(unit));
    }
}

}  // namespace
