/*
 * Checks the export options as criteria for finding and changing objects. Scripts put them on two
 * preference objects of the application, and each put adds an attribute to the find list or the
 * change list that the session preferences hold. A read is made from that attribute; where there
 * is none it answers en_Nothing, and putting en_Nothing takes the attribute out again. The tests
 * therefore compare three things: the script's answer, the attribute in the list, and the other
 * list, which must stay untouched.
 */
#include "host/objectmodel/ISession.h"
#include "host/styles/IFindChangeObjectOptions.h"
#include "pageitems/export/ExportIDs.h"
#include "scripting/ScriptCode.h"
#include "support/ScriptFixture.h"

namespace {

using List = IFindChangeObjectOptions::List;

class SearchExportOptions : public ScriptFixture {
protected:
    // Reads the list from the session preferences and not through a script object, so a put and
    // its check do not share the same scripting code.
    static const AttributeBossList& Criteria(List list) {
        return QuerySessionPreferences<IFindChangeObjectOptions>()->GetGraphicAttributes(list);
    }

    const ScriptValue find = Get(Application(), p_FindObjectPreferences);
    const ScriptValue change = Get(Application(), p_ChangeObjectPreferences);
};

// One property with the value a script puts, the class of the attribute that must appear in the
// list, and the raw value which that attribute must hold.
struct CriterionCase {
    ScriptID property;
    ScriptValue value;
    ClassID attributeClass;
    AttributeValue held;
};

// Enumerations are held as the values that the record stores.
const CriterionCase kCriterionCases[] = {
    {p_AltTextSourceType, en_SourceXMPTitle, kOEAltTextSourceAttrBoss, 1},
    {p_ActualTextSourceType, en_CodeSTXo, kOEActualTextSourceAttrBoss, 4},
    {p_ApplyTagType, en_CodeTgBo, kOETagTypeAttrBoss, 2},
    {p_ImageConversionType, en_GIF, kOEImageTypeAttrBoss, 2},
    {p_ImageResolution, en_Ppi150, kOEImageResolutionAttrBoss, 150.0},
    {p_JPEGOptionsFormat, en_ProgressiveEncoding, kOEJPEGEncodingAttrBoss, 1},
    {p_JPEGOptionsQuality, en_Low, kOEJPEGQualityAttrBoss, 0},
    {p_GIFOptionsPalette, en_CodePlwp, kOEGIFPaletteTypeAttrBoss, 2},
    {p_GIFOptionsInterlaced, false, kOEGIFInterlacedAttrBoss, false},
    {p_CustomLayout, true, kOECustomLayoutAttrBoss, true},
    {p_CustomLayoutType, en_FloatRight, kOECustomLayoutTypeAttrBoss, 1},
    {p_ImageAlignment, en_AlignCenter, kOEImageAlignmentAttrBoss, 1},
    {p_ImageSpaceBefore, 3.5, kOEImageSpaceBeforeAttrBoss, 3.5},
    {p_ImageSpaceAfter, 7.0, kOEImageSpaceAfterAttrBoss, 7.0},
    {p_UseImagePageBreak, true, kOEUseImagePageBreakAttrBoss, true},
    {p_ImagePageBreak, en_PageBreakAfter, kOEImagePageBreakAttrBoss, 1},
};

// Each case adds one criterion to the find list and removes it again, so the cases do not depend
// on one another and both lists end empty.
TEST_F(SearchExportOptions, CriteriaAreAddedToOneListAndCleared) {
    for (const auto& [property, value, attributeClass, held] : kCriterionCases) {
        SCOPED_TRACE(CodeOf(property));
        // An absent criterion has a value of its own. That keeps it apart from a criterion that is
        // false, such as the interlacing case, which reads false once it is put.
        EXPECT_THAT(Get(find, property), Gives(en_Nothing));
        ExpectUndoable([&] { EXPECT_THAT(Set(find, property, value), Succeeds()); });
        const AttributeValue* found = Criteria(List::kFind).FindValue(attributeClass);
        // FindValue answers a pointer that is null when the attribute is missing, so the test has
        // to stop here before it is dereferenced.
        ASSERT_TRUE(found);
        // Codes are turned into stored values on the way in: en_Ppi150 is held as the number 150.0
        // and en_GIF as 2.
        EXPECT_EQ(*found, held);
        EXPECT_THAT(Get(find, property), Gives(value));
        // The same property read from the other preferences still answers nothing, which would
        // fail if both objects wrote to one list.
        EXPECT_THAT(Get(change, property), Gives(en_Nothing));

        ExpectUndoable([&] { EXPECT_THAT(Set(find, property, en_Nothing), Succeeds()); });
        // Clearing removes the attribute altogether; one left behind with an empty or false value
        // would still count as a criterion.
        EXPECT_FALSE(Criteria(List::kFind).ContainsAttribute(attributeClass));
    }
    EXPECT_TRUE(Criteria(List::kFind).IsEmpty());
    EXPECT_TRUE(Criteria(List::kChange).IsEmpty());
}

TEST_F(SearchExportOptions, TextsAndMetadataAreStrings) {
    // Four properties go in with one call, and each must arrive as an attribute of its own.
    EXPECT_THAT(Set(change, {{p_AltTextCustomText, "An owl"},
                             {p_ActualTextCustomText, "Owl"},
                             {p_AltTextMetadataProperty, {"dc", "title"}},
                             {p_ActualTextMetadataProperty, {"rastrel", "Head:line"}}}),
                Succeeds());
    const AttributeBossList& criteria = Criteria(List::kChange);
    // Answers "none" for a missing attribute, so a lost criterion shows up as a failed comparison
    // and not as a null dereference.
    const auto text = [&](ClassID attributeClass) {
        const auto held = criteria.QueryByClassID<IAttrStringData>(attributeClass);
        return held ? held->Get().ToUTF8() : "none";
    };
    EXPECT_EQ(text(kOECustomAltTextAttrBoss), "An owl");
    EXPECT_EQ(text(kOECustomActualTextAttrBoss), "Owl");
    // The pair is joined into one string with a colon, {"dc", "title"} becoming "dc:title". A name
    // may hold colons itself, so "rastrel:Head:line" has two, and reading must know which of them
    // separates.
    EXPECT_EQ(text(kOEAltTextMetadataAttrBoss), "dc:title");
    EXPECT_EQ(text(kOEActualTextMetadataAttrBoss), "rastrel:Head:line");

    // The namespace ends at the first colon.
    EXPECT_THAT(Get(change, p_ActualTextMetadataProperty), Gives({"rastrel", "Head:line"}));
    EXPECT_THAT(Get(change, p_AltTextCustomText), Gives("An owl"));
    EXPECT_THAT(Get(find, p_AltTextMetadataProperty), Gives(en_Nothing));
}

TEST_F(SearchExportOptions, AMetadataCriterionWithoutAColonIsANamespace) {
    const auto options = QuerySessionPreferences<IFindChangeObjectOptions>();
    // The attribute is built by hand and given to the list directly, since joining a namespace and
    // a name would put a colon into the string.
    const auto criterion = CreateObject<IAttrStringData>(kOEAltTextMetadataAttrBoss);
    criterion->Set(VoString::FromUTF8("dc"));
    EXPECT_EQ(options->SetGraphicAttributes(List::kFind, {Query<IGraphicAttributeInfo>(criterion)}), kSuccess);
    // The whole string is taken as the namespace, and the name comes back empty; the answer is
    // still a pair.
    EXPECT_THAT(Get(find, p_AltTextMetadataProperty), Gives({"dc", ""}));
}

TEST_F(SearchExportOptions, PreservedAppearanceKeepsOneConversion) {
    // Get answers an empty optional where the list has no such attribute, so a conversion without
    // a criterion can be told from one that is false.
    const auto conversions = [&] {
        const AttributeBossList& criteria = Criteria(List::kFind);
        return std::vector{criteria.Get<bool>(kOECustomConvAttrBoss), criteria.Get<bool>(kOEUseOriginalImageAttrBoss),
                           criteria.Get<bool>(kOECustomContentConvAttrBoss)};
    };
    using Held = std::optional<bool>;
    EXPECT_THAT(Get(find, p_PreserveAppearanceFromLayout), Gives(en_Nothing));
    // The criteria are not cleared between the cases. Each code must remove the conversion of the
    // one before: after {none, true, none}, the second gives {none, none, true}. An item stores
    // false for the others, while a search drops them.
    for (const auto& [code, expected] : {std::pair{en_CodePrUe, std::vector<Held>{{}, true, {}}},
                                         {en_CodePrRt, {{}, {}, true}},
                                         {en_CodePrRr, {true, {}, {}}}}) {
        SCOPED_TRACE(CodeOf(code));
        EXPECT_THAT(Set(find, p_PreserveAppearanceFromLayout, code), Succeeds());
        EXPECT_EQ(conversions(), expected);
        EXPECT_THAT(Get(find, p_PreserveAppearanceFromLayout), Gives(code));
    }

    // The default names no conversion, and leaves the criteria as they are.
    EXPECT_THAT(Set(find, p_PreserveAppearanceFromLayout, en_CodePrDe), Succeeds());
    // Custom conversion is still there from the last case. For an item the same put would have
    // turned it off.
    EXPECT_EQ(conversions(), (std::vector<Held>{true, {}, {}}));
    EXPECT_THAT(Set(find, p_PreserveAppearanceFromLayout, en_Nothing), Succeeds());
    // Nothing, unlike the default, does clear the conversion, and no attribute with a false value
    // stays behind.
    EXPECT_TRUE(Criteria(List::kFind).IsEmpty());
}

TEST_F(SearchExportOptions, OptionsWithoutACriterionAreRefused) {
    // The export record has these options, but a search has no attribute for them, so reading must
    // fail instead of answering en_Nothing as for a criterion that is not set.
    for (const ScriptID property : {p_CustomSizeType, p_CustomSize, p_EpubType, p_EpubARIARole, p_EpubARIALabel,
                                    p_EpubARIALabelSourceType, p_CustomImageAlignment, p_SpaceUnit}) {
        SCOPED_TRACE(CodeOf(property));
        EXPECT_THAT(Get(find, property), FailsWith(kFailure));
        // Even en_Nothing, which clears other criteria, is refused, as there is no criterion that
        // it could clear.
        ExpectRefused(kFailure, {}, [&] { return Set(change, property, en_Nothing); });
    }
    // The generation error goes by a path of its own and reports a missing object, not the general
    // failure of the options above.
    EXPECT_THAT(Get(find, p_AltTextGenerationError), FailsWith(kScriptMissingObjectError));
}

}  // namespace
