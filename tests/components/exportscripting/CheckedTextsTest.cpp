/*
 * Tests the script properties whose text is checked or resolved: custom size, EPUB type, and the
 * alternative and actual texts. Each test writes through the script object of a rectangle's export
 * options. It then compares what the script returns, and in places what the underlying record
 * stores.
 */
#include "pageitems/ErrorIDs.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "support/ScriptFixture.h"

namespace {

class CheckedTexts : public ScriptFixture {
protected:
    InterfacePtr<IObjectExportOptions> Record() const { return Query<IObjectExportOptions>(item); }

    const UIDRef item = Rectangle({0, 0, 50, 50});
    // Read from `item`, so it has to be declared after it.
    const ScriptValue options = Get(item, p_ObjectExportOptions);
};

TEST_F(CheckedTexts, ACustomSizeIsStoredAsItsNumberAndUnit) {
    // Outer blanks and the one between number and unit are dropped, and a text of blanks alone is
    // stored as empty.
    for (const auto& [typed, stored] : {std::pair{"12.5 px", "12.5px"}, {" 3in ", "3in"}, {"   ", ""}}) {
        SCOPED_TRACE(typed);
        EXPECT_THAT(Set(options, p_CustomSize, typed), Succeeds());
        EXPECT_EQ(Record()->GetEditBoxCustomSize().ToUTF8(), stored);
        EXPECT_THAT(Get(options, p_CustomSize), Gives(stored));
    }
    // A valid size is stored first, so the last check can show that the refused ones left it
    // alone.
    EXPECT_THAT(Set(options, p_CustomSize, "50%"), Succeeds());
    // Three ways to fail: no number, no unit, and a unit that is not accepted.
    for (const auto& [typed, error] :
         {std::pair{"px", kInvalidSizeNumberError}, {"12", kInvalidSizeUnitError}, {"12em", kInvalidSizeUnitError}}) {
        SCOPED_TRACE(typed);
        ExpectRefused(error, {}, [&] { return Set(options, p_CustomSize, typed); });
    }
    EXPECT_EQ(Record()->GetEditBoxCustomSize().ToUTF8(), "50%");
}

TEST_F(CheckedTexts, AnEpubTypeIsAListOfKnownTerms) {
    // Commas and blanks both separate terms, and empty pieces vanish: this input leaves two terms
    // joined by one blank.
    EXPECT_THAT(Set(options, p_EpubType, ", chapter,  footnote "), Succeeds());
    EXPECT_EQ(Record()->GetEpubType().ToUTF8(), "chapter footnote");
    // Terms are case-sensitive, and the next line shows that a repeated term is refused as well.
    ExpectRefused(kInvalidEpubTypeError, {}, [&] { return Set(options, p_EpubType, "Chapter"); });
    ExpectRefused(kInvalidEpubTypeError, {}, [&] { return Set(options, p_EpubType, "toc toc"); });
    EXPECT_THAT(Set(options, p_EpubType, ""), Succeeds());
    EXPECT_THAT(Get(options, p_EpubType), Gives(""));
}

TEST_F(CheckedTexts, TheTextsAreResolvedAsTheirSourcesSay) {
    EXPECT_THAT(Set(options, {{p_AltTextSourceType, en_SourceCustom},
                              {p_AltTextCustomText, "An owl"},
                              {p_ActualTextSourceType, en_SourceCustom},
                              {p_ActualTextCustomText, "Owl"}}),
                Succeeds());
    EXPECT_THAT(Call(options, m_GetAltText), Gives("An owl"));
    EXPECT_THAT(Call(options, m_GetActualText), Gives("Owl"));

    // A failed generation drops the custom alternative text.
    EXPECT_THAT(Set(options, p_AltTextGenerationError, true), Succeeds());
    // The error flag affects the alternative text alone; the actual text still resolves.
    EXPECT_THAT(Call(options, m_GetAltText), Gives(""));
    EXPECT_THAT(Call(options, m_GetActualText), Gives("Owl"));

    // One that cannot be resolved is empty.
    EXPECT_THAT(Set(options, p_ActualTextSourceType, en_SourceXMPTitle), Succeeds());
    EXPECT_THAT(Call(options, m_GetActualText), Gives(""));
}

}  // namespace
