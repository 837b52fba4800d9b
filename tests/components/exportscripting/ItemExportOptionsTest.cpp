/*
 * Checks what a script reads and writes on the export options of a page item. The fixture makes
 * one rectangle and takes its options object once; a test puts a property through that script
 * object and looks at the stored record, or stores a value in the record and reads it back as a
 * script would. Writes straight to the record go through InOneStep, while script puts are wrapped
 * in helpers that expect an undoable step, no change, or a refusal with a given error. Two tests
 * pass by the script calls and hand a request to the provider themselves, to control the request,
 * the object and the error state.
 */
#include "FieldCases.h"
#include "host/metadata/Metadata.h"
#include "host/scripting/IScriptProvider.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/ImplementationIDs.h"
#include "scripting/ScriptCode.h"
#include "scripting/ScriptRequestData.h"
#include "scripting/ScriptTable.h"
#include "support/ScriptFixture.h"

namespace {

class ItemExportOptions : public ScriptFixture {
protected:
    // Queries the item anew at each call, so a check after a put or an undo reads the present
    // state and not a pointer kept from before.
    InterfacePtr<Options> Record() const { return Query<Options>(item); }

    // Must stay above options: members are initialised in the order of their declaration, and the
    // options object is read from this item.
    const UIDRef item = Rectangle({0, 0, 50, 50});
    const ScriptValue options = Get(item, p_ObjectExportOptions);
};

// The cases share one rectangle, so each must end where it began. The undo at the end of a case
// gives the next one an untouched record.
TEST_F(ItemExportOptions, EachPropertyChangesItsFieldInOneStep) {
    for (const auto& [property, value, holds] : kFieldCases) {
        SCOPED_TRACE(CodeOf(property));
        // The field must not hold the wanted value yet, or the check after the put would pass
        // without any change.
        ASSERT_FALSE(holds(*Record()));
        ExpectUndoable([&] { EXPECT_THAT(Set(options, property, value), Succeeds()); });
        EXPECT_TRUE(holds(*Record()));
        EXPECT_THAT(Get(options, property), Gives(value));
        Undo();
        // One undo has to be enough to take the put back, which shows that no part of it landed in
        // a second step.
        EXPECT_FALSE(holds(*Record()));
    }
}

TEST_F(ItemExportOptions, AStepIsNamedAfterItsCommand) {
    // ExpectUndoable answers the name of the step that its action made, so the name can be
    // compared without an undo.
    EXPECT_EQ(ExpectUndoable([&] { Set(options, p_ImagePageBreak, en_PageBreakAfter); }),
              VoString("Set Image Page Break Export Option"));
}

TEST_F(ItemExportOptions, StoredValuesOutsideTheTablesAnswerAFallback) {
    // The casts store numbers for which the scripting tables have no code. A read must still
    // answer something, and what it answers differs from property to property.
    InOneStep([&] {
        Record()->SetCustomLayoutType(static_cast<CustomLayoutType>(7));
        Record()->SetCustomSizeType(static_cast<CustomSizeType>(9));
        Record()->SetEpubARIALabelSourceType(static_cast<ARIALabelSource>(5));
        Record()->SetImagePageBreak(static_cast<ImagePageBreak>(3));
        Record()->SetImageResolution(150.000000001);
    });
    EXPECT_THAT(Get(options, p_CustomLayoutType), Gives(en_CodeAlSp));
    EXPECT_THAT(Get(options, p_CustomSizeType), Gives(en_DefaultSize));
    EXPECT_THAT(Get(options, p_EpubARIALabelSourceType), Gives(en_ARIALabelAutomatic));
    // Page breaks have no default code to fall back on, so the answer is an empty ID, unlike the
    // three enumerations above.
    EXPECT_THAT(Get(options, p_ImagePageBreak), Gives(ScriptID{}));
    // Resolutions are matched with a tolerance: 150.000000001 still reads as the code for 150.
    EXPECT_THAT(Get(options, p_ImageResolution), Gives(en_Ppi150));
    InOneStep([&] { Record()->SetImageResolution(200); });
    // A resolution of 200 lies near none of the codes, and reads as an empty ID and not as the
    // nearest one.
    EXPECT_THAT(Get(options, p_ImageResolution), Gives(ScriptID{}));
}

TEST_F(ItemExportOptions, ACodeOutsideItsTableIsRefused) {
    // Only the search takes the nothing value for a clear.
    for (const ScriptID property : {p_AltTextSourceType, p_ApplyTagType, p_ImagePageBreak, p_CustomSizeType}) {
        // Three ways to be wrong: the value that clears a search criterion, a code that belongs to
        // another property, and a bare number in place of a code.
        for (const ScriptValue& code : {ScriptValue(en_Nothing), ScriptValue(en_FlexRow), ScriptValue(7)}) {
            SCOPED_TRACE(CodeOf(property));
            ExpectRefused(kScriptInvalidValueError, property, [&] { return Set(options, property, code); });
        }
    }
    // The label source has an error of its own, and its refusal is expected with an empty property
    // ID, unlike those in the loop.
    ExpectRefused(kInvalidLabelSourceError, {}, [&] { return Set(options, p_EpubARIALabelSourceType, en_Nothing); });
    ExpectRefused(kScriptInvalidValueError, p_ImageResolution, [&] { return Set(options, p_ImageResolution, en_GIF); });

    // The nothing value is the resolution of 72.
    InOneStep([&] { Record()->SetImageResolution(300); });
    // The record was set to 300 first, so the put has something to change and the 72 below must
    // come from it.
    ExpectUndoable([&] { EXPECT_THAT(Set(options, p_ImageResolution, en_Nothing), Succeeds()); });
    EXPECT_EQ(Record()->GetImageResolution(), 72.0);
}

TEST_F(ItemExportOptions, ValuesOfAnotherFormAreRefused) {
    // Each value has the wrong type or shape for its property: a string for an enumeration or a
    // boolean, an enumeration for a number, a number for a text. Metadata needs two strings, so
    // one string, an empty list and a string with a number are refused alike.
    for (const auto& [property, value] : std::vector<std::pair<ScriptID, ScriptValue>>{
             {p_ImagePageBreak, "Braf"},
             {p_GIFOptionsInterlaced, "yes"},
             {p_ImageSpaceBefore, en_Low},
             {p_AltTextCustomText, 3},
             // A metadata property is a namespace and a name.
             {p_AltTextMetadataProperty, {"dc"}},
             {p_ActualTextMetadataProperty, {}},
             {p_ActualTextMetadataProperty, {"dc", 3}},
             {p_CustomImageAlignment, en_CodeAlSp},
             {p_PreserveAppearanceFromLayout, true},
         }) {
        SCOPED_TRACE(CodeOf(property));
        ExpectRefused(kScriptInvalidValueError, property, [&] { return Set(options, property, value); });
    }
}

TEST_F(ItemExportOptions, CustomImageAlignmentIsCustomLayoutWithAlignmentAndSpacing) {
    // Starting from another layout type makes the put below change two fields, the type and the
    // switch, in a single step.
    EXPECT_THAT(Set(options, p_CustomLayoutType, en_FloatLeft), Succeeds());
    EXPECT_THAT(Get(options, p_CustomImageAlignment), Gives(false));

    EXPECT_EQ(ExpectUndoable([&] { EXPECT_THAT(Set(options, p_CustomImageAlignment, true), Succeeds()); }),
              VoString("Set Custom Layout Export Option"));
    EXPECT_TRUE(Record()->GetCustomLayout());
    EXPECT_EQ(Record()->GetCustomLayoutType(), CustomLayoutType::kAlignmentAndSpacing);
    EXPECT_THAT(Get(options, p_CustomImageAlignment), Gives(true));

    // Off leaves the type.
    EXPECT_THAT(Set(options, p_CustomLayoutType, en_FloatRight), Succeeds());
    // With custom layout on but the type at float right, the property reads false: it needs both
    // the switch and the alignment type.
    EXPECT_THAT(Set(options, p_CustomLayout, true), Succeeds());
    EXPECT_THAT(Get(options, p_CustomImageAlignment), Gives(false));
    EXPECT_THAT(Set(options, p_CustomImageAlignment, false), Succeeds());
    EXPECT_FALSE(Record()->GetCustomLayout());
    // Putting false turned off the switch alone, so the float that was chosen before is still
    // there when custom layout is turned on again.
    EXPECT_EQ(Record()->GetCustomLayoutType(), CustomLayoutType::kFloatRight);
}

TEST_F(ItemExportOptions, PreservedAppearanceIsTheConversionThatWins) {
    // The order is custom conversion, original image, content conversion; the expected vectors
    // below follow it.
    const auto conversions = [&] {
        const auto record = Record();
        return std::vector{record->GetCustomConv(), record->GetUseOriginalImage(), record->GetCustomContentConv()};
    };
    EXPECT_THAT(Get(options, p_PreserveAppearanceFromLayout), Gives(en_CodePrDe));
    // There is no undo between the cases, so each starts with the flag of the one before. After
    // {false, false, true}, the second code must give {false, true, false}: it sets its own flag
    // and clears the old one.
    for (const auto& [code, expected] : {std::pair{en_CodePrRt, std::vector{false, false, true}},
                                         {en_CodePrUe, {false, true, false}},
                                         {en_CodePrRr, {true, false, false}}}) {
        SCOPED_TRACE(CodeOf(code));
        ExpectUndoable([&] { EXPECT_THAT(Set(options, p_PreserveAppearanceFromLayout, code), Succeeds()); });
        EXPECT_EQ(conversions(), expected);
        EXPECT_THAT(Get(options, p_PreserveAppearanceFromLayout), Gives(code));
    }

    // Stored by hand, custom conversion hides the original image. The default turns off only the one that wins.
    InOneStep([&] { Record()->SetUseOriginalImage(true); });
    EXPECT_THAT(Get(options, p_PreserveAppearanceFromLayout), Gives(en_CodePrRr));
    ExpectUndoable([&] { EXPECT_THAT(Set(options, p_PreserveAppearanceFromLayout, en_CodePrDe), Succeeds()); });
    // Custom conversion was still on from the last case, so both flags were set. The default
    // cleared that one, and the original image hidden behind it now shows through.
    EXPECT_THAT(Get(options, p_PreserveAppearanceFromLayout), Gives(en_CodePrUe));

    // Any other code is the default too.
    ExpectUndoable([&] { EXPECT_THAT(Set(options, p_PreserveAppearanceFromLayout, en_Pixels), Succeeds()); });
    // The put of en_Pixels acted as a default and cleared the original image, the last flag that
    // was on.
    EXPECT_THAT(Get(options, p_PreserveAppearanceFromLayout), Gives(en_CodePrDe));
    // With no conversion left on, the default has nothing to turn off and must not leave an empty
    // step.
    ExpectNoChange([&] { EXPECT_THAT(Set(options, p_PreserveAppearanceFromLayout, en_CodePrDe), Succeeds()); });
}

TEST_F(ItemExportOptions, AFailedCommandFailsTheChange) {
    const auto provider =
        CreateObject<IScriptProvider>(ScriptTables::BossOfProvider(kObjectExportOptionsScriptProviderImpl));
    // The cases cover a plain field, a metadata pair, both directions of the alignment and a
    // conversion, since each of these must hand on the error of its command.
    for (const auto& [property, value] : std::vector<std::pair<ScriptID, ScriptValue>>{
             {p_ImagePageBreak, en_PageBreakAfter},
             {p_AltTextMetadataProperty, {"dc", "title"}},
             {p_CustomImageAlignment, true},
             {p_CustomImageAlignment, false},
             {p_PreserveAppearanceFromLayout, en_CodePrUe},
         }) {
        SCOPED_TRACE(CodeOf(property));
        const auto request = ScriptRequestData::Create({.kind = RequestKind::kPropertyPut, .context = engine.context});
        request->InsertRequestData(property, value);
        ExpectNoChange([&] {
            // Once a step has failed, every further command in it answers that error.
            const CmdUtils::SequenceContext step;
            // The error is set while the sequence is open, so the values themselves are valid and
            // the put can fail through its command alone.
            ErrorUtils::VoSetGlobalErrorCode(kTooLargeError);
            EXPECT_EQ(provider->AccessProperty(property, *request, options.QueryObject()), kTooLargeError);
        });
    }
}

TEST_F(ItemExportOptions, SpacesAreInPixelsAndSomeIDsAreNotSupported) {
    EXPECT_THAT(Get(options, p_SpaceUnit), Gives(en_Pixels));
    // The unit can be read but not put, not even with the value that it already has.
    ExpectRefused(kScriptUnsupportedError, {}, [&] { return Set(options, p_SpaceUnit, en_Pixels); });
    for (const ScriptID property :
         {p_CodePISz, p_CodeUoim, p_CodeUeim, p_CodeOcHe, p_CodeOcWi, p_CodeCHeT, p_CodeCWiT, p_CodeCIcv}) {
        SCOPED_TRACE(CodeOf(property));
        EXPECT_THAT(Get(options, property), FailsWith(kScriptUnsupportedError));
        // The value does not matter here: these IDs are turned down before it could be of use,
        // with the same error as for a read.
        ExpectRefused(kScriptUnsupportedError, {}, [&] { return Set(options, property, true); });
    }
}

TEST_F(ItemExportOptions, TheGenerationErrorIsTheItemsFlag) {
    EXPECT_THAT(Get(options, p_AltTextGenerationError), Gives(false));
    ExpectUndoable([&] { EXPECT_THAT(Set(options, p_AltTextGenerationError, true), Succeeds()); });
    // The flag lives in an interface of the item itself, apart from the options record, so it is
    // checked there.
    EXPECT_TRUE(Query<IAltTextGenerationError>(item)->Get());
    EXPECT_THAT(Get(options, p_AltTextGenerationError), Gives(true));
    // The refused string must leave the flag at true, which the check after reopening relies on.
    EXPECT_THAT(Set(options, p_AltTextGenerationError, "no"), FailsWith(kScriptInvalidValueError));
    SaveAndOpen();
    EXPECT_TRUE(Query<IAltTextGenerationError>(Reopened(item))->Get());
}

TEST_F(ItemExportOptions, AnItemWithoutOptionsHasNothingToShow) {
    // The graphic inside a frame does give an options object; the failure comes when a property of
    // it is read or a method is called.
    const ScriptValue imageOptions = Get(Graphic(Frame({0, 0, 10, 10}), {0, 0, 5, 5}), p_ObjectExportOptions);
    EXPECT_THAT(Get(imageOptions, p_ImagePageBreak), FailsWith(kFailure));
    // Even the unit, which is the same constant for the rectangle, fails here, so it too depends
    // on the item having options.
    EXPECT_THAT(Get(imageOptions, p_SpaceUnit), FailsWith(kFailure));
    EXPECT_THAT(Get(imageOptions, p_AltTextGenerationError), FailsWith(kScriptMissingObjectError));
    EXPECT_THAT(Call(imageOptions, m_GetAltText), FailsWith(kFailure));
}

TEST_F(ItemExportOptions, ANilObjectOrARequestThatNeitherGetsNorPutsIsRefused) {
    const auto provider =
        CreateObject<IScriptProvider>(ScriptTables::BossOfProvider(kObjectExportOptionsScriptProviderImpl));
    const auto request = CreateObject<IScriptRequestData>(kScriptRequestDataBoss);
    request->SetRequestInfo({.kind = RequestKind::kPropertyGet});
    // The same nil object gives two different errors, kFailure for the options and a missing
    // object for the generation error, and each call raises an assertion under its own name.
    EXPECT_EQ(provider->AccessProperty(p_ImagePageBreak, *request, nullptr), kFailure);
    ExpectAssertion("ObjectExportOptionsScriptProvider::AccessImagePageBreak - script is nil, so we cannot proceed.");
    EXPECT_EQ(provider->AccessProperty(p_AltTextGenerationError, *request, nullptr), kScriptMissingObjectError);
    ExpectAssertion("ObjectExportOptionsScriptProvider::AccessAltTextGenerationError - script is nil");

    // A request that neither gets nor puts.
    request->SetRequestInfo({.kind = RequestKind::kMethod});
    // The object is a good one this time, so the kind of the request alone causes the failure.
    EXPECT_EQ(provider->AccessProperty(p_AltTextGenerationError, *request, options.QueryObject()),
              kScriptMissingObjectError);
    EXPECT_EQ(provider->AccessProperty(p_ImagePageBreak, *request, options.QueryObject()), kFailure);
}

}  // namespace
