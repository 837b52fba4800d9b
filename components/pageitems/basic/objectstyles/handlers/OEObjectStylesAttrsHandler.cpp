/*
 * Reads, compares, describes and writes the object export options that an object style carries:
 * alternative text, tagged PDF tagging and image conversion for EPUB and HTML. One table,
 * `kFields`, holds for each field its category, override bit, item command, built-in value and
 * accessors, and the operations are loops over that table in fixed orders. Values travel as
 * `FieldValue` variants between style records, the values gathered from a selection, the defaults
 * suite and page items. Applying a style compares the target with the previous style field by
 * field, so that local changes survive, while whole-category copies skip that comparison. Override
 * checks turn the differences between selection and style into a bit mask, from which
 * `BuildDescription` makes the user-visible lines.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <variant>

#include "host/commands/CmdUtils.h"
#include "host/commands/CommandData.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleIDs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/handlers/PreviousStyles.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "pageitems/export/IObjectExportOptionsData.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/selection/IObjectExportOptionsSuite.h"

namespace {

using Options = IObjectExportOptions;
using Holder = IObjectExportOptionsData;
using ExportSuite = IObjectExportOptionsSuite;

/// The value of one field, whatever its type; enumerations as their stored numbers.
using FieldValue = std::variant<int32_t, bool, VoReal, VoString, XMPPropertyName>;

// An absolute tolerance, not a relative one. 300.0 and 300.000000001 count as equal, since they
// differ by about 1e-9, while 300.0 and 300.00001 do not.
constexpr VoReal kRealTolerance = 1e-8;

// Decides whether a target still holds what a style gave it, so every override and apply decision
// rests on it. Two values of different types are unequal and do not raise an error.
bool Equal(const FieldValue& a, const FieldValue& b) {
    if (const auto* real = std::get_if<VoReal>(&a)) {
        const auto* other = std::get_if<VoReal>(&b);
        // Spacing and resolution are reals, and an exact comparison could report a rounding
        // difference as a local change. A difference of exactly the tolerance already counts as
        // unequal.
        return other && std::abs(*real - *other) < kRealTolerance;
    }
    // The variant's own comparison checks the held type first and the value second, so the number
    // 0 never equals `false`.
    return a == b;
}

// Enumerations collapse to `int32_t` here so that the table, the comparison and the commands need
// no knowledge of the individual enumeration types. Any other type has to be one that `FieldValue`
// can hold.
template <class T>
FieldValue ToValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int32_t>(value);
    } else {
        return FieldValue(value);
    }
}

// The inverse of `ToValue`, with the wanted type named by the caller. `std::get` throws
// `std::bad_variant_access` when the variant holds another type, so a value has to come from the
// same field, or from a table entry written with the matching type.
template <class T>
T FromValue(const FieldValue& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(std::get<int32_t>(value));
    } else {
        return std::get<T>(value);
    }
}

/// The value type that a setter takes; the two strings of a metadata pair as one.
template <class Member>
struct SetterOf;
// Matches setters with a single argument. Stripping reference and const lets a setter that takes
// `const VoString&` yield `VoString`, which is the type the variant stores.
template <class Object, class Argument>
struct SetterOf<void (Object::*)(Argument)> {
    using Value = std::remove_cvref_t<Argument>;
};
// Matches setters that take two strings, so that a namespace and property travel as one
// `XMPPropertyName` and are compared and copied together.
template <class Object>
struct SetterOf<void (Object::*)(const VoString&, const VoString&)> {
    using Value = XMPPropertyName;
};

// The getter is a template argument, not a run-time one, so each instantiation is an ordinary
// function. Its address fits the plain function pointers in `ExportField`, whatever the getter
// returns.
template <auto Get, class Object>
FieldValue Read(const Object& object) {
    return ToValue((object.*Get)());
}

// The counterpart of `Read`: it derives the expected type from the setter's signature and unpacks
// the variant accordingly. The type that the field's getter produces therefore has to agree with
// the type that its setter takes.
template <auto Set, class Object>
void Write(Object& object, const FieldValue& value) {
    using Value = typename SetterOf<decltype(Set)>::Value;
    // Metadata setters take two arguments, so the pair is split here. `if constexpr` is needed
    // because the one-argument call below would not compile for them.
    if constexpr (std::is_same_v<Value, XMPPropertyName>) {
        const auto& pair = std::get<XMPPropertyName>(value);
        (object.*Set)(pair.nameSpace, pair.property);
    } else {
        (object.*Set)(FromValue<Value>(value));
    }
}

/// The fields that styles carry, in the order of their apply targets.
enum Field : uint8_t {
    // The enumerators are positions in `kFields`, whose rows are matched by position alone. A new
    // field needs its row at the same place there, and an entry in each walking order that should
    // cover it.
    kAltTextSource,
    kCustomAltText,
    kAltTextMetadata,
    kTagType,
    kActualTextSource,
    kCustomActualText,
    kActualTextMetadata,
    kCustomConv,
    kUseOriginalImage,
    kCustomContentConv,
    kImageType,
    kImageResolution,
    kJPEGEncoding,
    kJPEGQuality,
    kGIFPaletteType,
    kGIFInterlaced,
    kCustomLayout,
    kCustomLayoutType,
    kImageAlignment,
    kImageSpaceBefore,
    kImageSpaceAfter,
    kUseImagePageBreak,
    kImagePageBreak,
    kCustomSizeType,
    kEditBoxCustomSize,
    // Gives the size of `kFields` and `FillOrder`. If it grows without a new row, the code still
    // compiles, but the last row is value-initialised with null function pointers, and the first
    // loop that reaches it calls through them.
    kFieldCount
};

/// The three categories, in the handler's order.
enum Group : uint8_t { kAltText, kTaggedPDF, kEPUB, kGroupCount };

// Indexed by `Group`, so the two have to keep the same order. `EnabledGroups`, the clear lists and
// the accepted categories all translate between group and category through this array.
constexpr std::array<CategoryID, kGroupCount> kGroupCategories{kOEOptionsAltTextDataAttributeCategory,
                                                               kOEOptionsTaggedPDFDataAttributeCategory,
                                                               kOEOptionsEPUBAndHTMLDataAttributeCategory};

/// How the handler reads, compares and writes one field: in records, in gathered values, in the defaults and in items.
struct ExportField {
    // The category that switches the field on or off. Applying to the defaults reads it from here,
    // while the other operations take it from the walking order that they loop over.
    Group group;
    // One bit of the override mask, different for each field. `BuildDescription` repeats the same
    // bits as literals, so a change here has to be made there too. The bits do not follow the
    // table order: `kUseOriginalImage` has 0x400000, although its neighbour `kCustomConv` has
    // 0x80.
    int32_t overrideFlag;
    // The command that `ApplyToUid` runs for this field. It has to carry a data interface that
    // fits the type of the field's value, or `ProcessOptionCmd` drops the change.
    ClassID itemCommand;
    // Has to hold the type that the setter expects, with enumerations as `int32_t`. That is why
    // the table writes `int32_t{5}` and `VoReal{300.0}` explicitly: a mismatch would compile and
    // throw when the defaults are set.
    FieldValue builtIn;
    FieldValue (*read)(const Options&);
    void (*write)(Options&, const FieldValue&);
    // The value gathered from a selection. It stands for the whole selection only when `state`
    // reports `kOneValue`.
    FieldValue (*gathered)(const Holder&);
    GatheredState (*state)(const Holder&);
    void (*toDefaults)(ExportSuite&, const FieldValue&);  ///< Nil: the defaults never take the field.
};

// Builds one row from five member functions, known at compile time, and four run-time values. The
// accessors of a row should all name the same field, because nothing checks that a getter and its
// setter belong together.
template <auto Get, auto Set, auto Gathered, auto State, auto ToDefaults>
ExportField MakeField(Group group, int32_t flag, ClassID command, FieldValue builtIn) {
    ExportField field{group,
                      flag,
                      command,
                      std::move(builtIn),
                      &Read<Get, Options>,
                      &Write<Set, Options>,
                      &Read<Gathered, Holder>,
                      [](const Holder& holder) { return (holder.*State)(); },
                      nullptr};
    // Passing `nullptr` for `ToDefaults` leaves the pointer null. The test has to be `if
    // constexpr`, since `SetterOf` has no definition for a null pointer and `Write` could not be
    // instantiated.
    if constexpr (!std::is_same_v<decltype(ToDefaults), std::nullptr_t>)
        field.toDefaults = &Write<ToDefaults, ExportSuite>;
    return field;
}

// Defined ahead of `kFields`, which copies it into its rows while static objects are initialised.
// Within one source file that happens in order of definition, so this and the next constant must
// stay above the table.
const VoString kNoText;
const XMPPropertyName kNoProperty;

/// Indexed by `Field`.
const std::array<ExportField, kFieldCount> kFields{
    MakeField<&Options::GetAltTextSource, &Options::SetAltTextSource, &Holder::GetAltTextSource,
              &Holder::GetAltTextSourceState, &ExportSuite::SetAltTextSource>(
        kAltText, 0x1, kSetAltTextSourceExportOptionCmdBoss, int32_t{5}),
    MakeField<&Options::GetCustomAltText, &Options::SetCustomAltText, &Holder::GetCustomAltText,
              &Holder::GetCustomAltTextState, &ExportSuite::SetCustomAltText>(
        kAltText, 0x2, kSetCustomAltTextExportOptionCmdBoss, kNoText),
    MakeField<&Options::GetAltTextMetadata, &Options::SetAltTextMetadata, &Holder::GetAltTextMetadata,
              &Holder::GetAltTextMetadataState, &ExportSuite::SetAltTextMetadata>(
        kAltText, 0x4, kSetAltTextMetadataExportOptionCmdBoss, kNoProperty),
    MakeField<&Options::GetTagType, &Options::SetTagType, &Holder::GetTagType, &Holder::GetTagTypeState,
              &ExportSuite::SetTagType>(kTaggedPDF, 0x8, kSetTagTypeExportOptionCmdBoss, int32_t{0}),
    MakeField<&Options::GetActualTextSource, &Options::SetActualTextSource, &Holder::GetActualTextSource,
              &Holder::GetActualTextSourceState, &ExportSuite::SetActualTextSource>(
        kTaggedPDF, 0x10, kSetActualTextSourceExportOptionCmdBoss, int32_t{5}),
    MakeField<&Options::GetCustomActualText, &Options::SetCustomActualText, &Holder::GetCustomActualText,
              &Holder::GetCustomActualTextState, &ExportSuite::SetCustomActualText>(
        kTaggedPDF, 0x20, kSetCustomActualTextExportOptionCmdBoss, kNoText),
    MakeField<&Options::GetActualTextMetadata, &Options::SetActualTextMetadata, &Holder::GetActualTextMetadata,
              &Holder::GetActualTextMetadataState, &ExportSuite::SetActualTextMetadata>(
        kTaggedPDF, 0x40, kSetActualTextMetadataExportOptionCmdBoss, kNoProperty),
    MakeField<&Options::GetCustomConv, &Options::SetCustomConv, &Holder::GetCustomConv, &Holder::GetCustomConvState,
              &ExportSuite::SetCustomConversion>(kEPUB, 0x80, kSetCustomConvExportOptionCmdBoss, false),
    MakeField<&Options::GetUseOriginalImage, &Options::SetUseOriginalImage, &Holder::GetUseOriginalImage,
              &Holder::GetUseOriginalImageState, nullptr>(kEPUB, 0x400000, kSetUseOriginalImageOptionCmdBoss, false),
    MakeField<&Options::GetCustomContentConv, &Options::SetCustomContentConv, &Holder::GetCustomContentConv,
              &Holder::GetCustomContentConvState, nullptr>(kEPUB, 0x2000000, kSetCustomContentConvOptionCmdBoss, false),
    MakeField<&Options::GetImageType, &Options::SetImageType, &Holder::GetImageType, &Holder::GetImageTypeState,
              &ExportSuite::SetImageType>(kEPUB, 0x100, kSetImageTypeExportOptionCmdBoss, int32_t{1}),
    MakeField<&Options::GetImageResolution, &Options::SetImageResolution, &Holder::GetImageResolution,
              &Holder::GetImageResolutionState, &ExportSuite::SetImageResolution>(
        kEPUB, 0x400, kSetImageResolutionExportOptionCmdBoss, VoReal{300.0}),
    MakeField<&Options::GetJPEGEncoding, &Options::SetJPEGEncoding, &Holder::GetJPEGEncoding,
              &Holder::GetJPEGEncodingState, &ExportSuite::SetJPEGEncoding>(
        kEPUB, 0x800, kSetJPEGEncodingExportOptionCmdBoss, int32_t{0}),
    MakeField<&Options::GetJPEGQuality, &Options::SetJPEGQuality, &Holder::GetJPEGQuality, &Holder::GetJPEGQualityState,
              &ExportSuite::SetJPEGQuality>(kEPUB, 0x1000, kSetJPEGQualityExportOptionCmdBoss, int32_t{2}),
    MakeField<&Options::GetGIFPaletteType, &Options::SetGIFPaletteType, &Holder::GetGIFPaletteType,
              &Holder::GetGIFPaletteTypeState, &ExportSuite::SetGIFPaletteType>(
        kEPUB, 0x2000, kSetGIFPaletteTypeExportOptionCmdBoss, int32_t{0}),
    MakeField<&Options::GetGIFInterlaced, &Options::SetGIFInterlaced, &Holder::GetGIFInterlaced,
              &Holder::GetGIFInterlacedState, &ExportSuite::SetGIFInterlaced>(
        kEPUB, 0x4000, kSetGIFInterlacedExportOptionCmdBoss, true),
    MakeField<&Options::GetCustomLayout, &Options::SetCustomLayout, &Holder::GetCustomLayout,
              &Holder::GetCustomLayoutState, &ExportSuite::SetCustomLayout>(kEPUB, 0x8000,
                                                                            kSetCustomLayoutExportOptionCmdBoss, false),
    MakeField<&Options::GetCustomLayoutType, &Options::SetCustomLayoutType, &Holder::GetCustomLayoutType,
              &Holder::GetCustomLayoutTypeState, &ExportSuite::SetCustomLayoutType>(
        kEPUB, 0x10000, kSetCustomLayoutTypeExportOptiomCmdBoss, int32_t{2}),
    MakeField<&Options::GetImageAlignment, &Options::SetImageAlignment, &Holder::GetImageAlignment,
              &Holder::GetImageAlignmentState, &ExportSuite::SetImageAlignment>(
        kEPUB, 0x20000, kSetImageAlignmentExportOptionCmdBoss, int32_t{0}),
    MakeField<&Options::GetImageSpaceBefore, &Options::SetImageSpaceBefore, &Holder::GetImageSpaceBefore,
              &Holder::GetImageSpaceBeforeState, &ExportSuite::SetImageSpaceBefore>(
        kEPUB, 0x40000, kSetImageSpaceBeforeExportOptionCmdBoss, VoReal{0.0}),
    MakeField<&Options::GetImageSpaceAfter, &Options::SetImageSpaceAfter, &Holder::GetImageSpaceAfter,
              &Holder::GetImageSpaceAfterState, &ExportSuite::SetImageSpaceAfter>(
        kEPUB, 0x80000, kSetImageSpaceAfterExportOptionCmdBoss, VoReal{0.0}),
    MakeField<&Options::GetUseImagePageBreak, &Options::SetUseImagePageBreak, &Holder::GetUseImagePageBreak,
              &Holder::GetUseImagePageBreakState, &ExportSuite::SetUseImagePageBreak>(
        kEPUB, 0x100000, kSetUseImagePageBreakExportOptionCmdBoss, false),
    MakeField<&Options::GetImagePageBreak, &Options::SetImagePageBreak, &Holder::GetImagePageBreak,
              &Holder::GetImagePageBreakState, &ExportSuite::SetImagePageBreak>(
        kEPUB, 0x200000, kSetImagePageBreakExportOptionCmdBoss, int32_t{0}),
    MakeField<&Options::GetCustomSizeType, &Options::SetCustomSizeType, &Holder::GetCustomSizeType,
              &Holder::GetCustomSizeTypeState, &ExportSuite::SetCustomSizeType>(
        kEPUB, 0x800000, kSetCustomSizeTypeExportOptiomCmdBoss, int32_t{1}),
    MakeField<&Options::GetEditBoxCustomSize, &Options::SetEditBoxCustomSize, &Holder::GetEditBoxCustomSize,
              &Holder::GetEditBoxCustomSizeState, &ExportSuite::SetEditBoxCustomSize>(
        kEPUB, 0x1000000, kSetEditBoxCustomSizeExportOptionCmdBoss, kNoText),
};

/// The selection uses none of the three conversions while the style uses one.
constexpr int32_t kDefaultConversionFlag = 0x4000000;
// Has every bit set, so each `line` call in `BuildDescription` passes. `ConversionWords` also
// compares with it to recognise a full description. An override mask can't be mistaken for it,
// because the field bits and the conversion bit leave several bits, such as 0x200, unset.
constexpr int32_t kAllFlags = -1;

// The orders in which the operations walk the fields.
constexpr std::array kApplyAltText{kAltTextSource, kCustomAltText, kAltTextMetadata};
// Used to apply a style and to collect override bits. Order matters for applying, since each field
// is set in turn; for the bits it has no effect, because they are combined with OR.
constexpr std::array kApplyTaggedPDF{kActualTextSource, kTagType, kCustomActualText, kActualTextMetadata};
// Holds the same four fields as the apply order, but with the tag type first. A new tagged PDF
// field has to be added to both lists.
constexpr std::array kCopyTaggedPDF{kTagType, kActualTextSource, kCustomActualText, kActualTextMetadata};
// All eighteen image fields. `kCopyEPUB` has to hold the same set in its own order, and
// `kCompareEPUB` the set without the three conversions, which `ConversionFlags` handles.
constexpr std::array kApplyEPUB{
    kCustomConv,       kUseOriginalImage, kCustomContentConv, kImageType,      kImageResolution,  kJPEGEncoding,
    kJPEGQuality,      kGIFPaletteType,   kGIFInterlaced,     kCustomLayout,   kCustomLayoutType, kImageAlignment,
    kImageSpaceBefore, kImageSpaceAfter,  kUseImagePageBreak, kImagePageBreak, kCustomSizeType,   kEditBoxCustomSize};
/// The image options as copies and the built-in styles set them: the layout type after the page break.
constexpr std::array kCopyEPUB{
    kCustomConv,      kUseOriginalImage,  kCustomContentConv, kImageType,        kImageResolution, kJPEGEncoding,
    kJPEGQuality,     kGIFPaletteType,    kGIFInterlaced,     kCustomLayout,     kImageAlignment,  kImageSpaceBefore,
    kImageSpaceAfter, kUseImagePageBreak, kImagePageBreak,    kCustomLayoutType, kCustomSizeType,  kEditBoxCustomSize};
/// The image options that overrides compare one by one, after the conversions.
constexpr std::array kCompareEPUB{kImageType,      kImageResolution,  kJPEGEncoding,     kJPEGQuality,
                                  kGIFPaletteType, kGIFInterlaced,    kCustomLayout,     kCustomLayoutType,
                                  kImageAlignment, kImageSpaceBefore, kImageSpaceAfter,  kUseImagePageBreak,
                                  kImagePageBreak, kCustomSizeType,   kEditBoxCustomSize};
// Leaves out `kUseOriginalImage` and `kCustomContentConv`, the two rows without a defaults setter.
// The other twenty-three fields are listed.
constexpr std::array kDefaultsOrder{
    kAltTextSource,      kCustomAltText,     kAltTextMetadata, kActualTextSource, kTagType,          kCustomActualText,
    kActualTextMetadata, kCustomConv,        kImageType,       kImageResolution,  kJPEGEncoding,     kJPEGQuality,
    kGIFPaletteType,     kGIFInterlaced,     kCustomLayout,    kCustomLayoutType, kImageAlignment,   kImageSpaceBefore,
    kImageSpaceAfter,    kUseImagePageBreak, kImagePageBreak,  kCustomSizeType,   kEditBoxCustomSize};
/// The fields whose mixed values make a selection mixed; the tag type, two conversions and the page break do not.
constexpr std::array kMixedFields{
    kAltTextSource,     kCustomAltText,  kAltTextMetadata,  kActualTextMetadata, kCustomActualText, kActualTextSource,
    kCustomConv,        kImageType,      kImageResolution,  kJPEGEncoding,       kJPEGQuality,      kGIFPaletteType,
    kGIFInterlaced,     kCustomLayout,   kCustomLayoutType, kImageAlignment,     kImageSpaceBefore, kImageSpaceAfter,
    kUseImagePageBreak, kCustomSizeType, kEditBoxCustomSize};

// Indexed by `Group`. Spans allow lists of different lengths in one array; they only point at the
// constants above, which live as long as the program.
const std::array<std::span<const Field>, kGroupCount> kApplyOrder{kApplyAltText, kApplyTaggedPDF, kApplyEPUB};
// Alternative text has the same order for applying and copying, so it shares one list. The other
// two categories have a copy order of their own.
const std::array<std::span<const Field>, kGroupCount> kCopyOrder{kApplyAltText, kCopyTaggedPDF, kCopyEPUB};

/// The order in which a selection's values and the built-in values are given to a record.
std::array<Field, kFieldCount> FillOrder() {
    // The value-initialised entries are all 0, which is `kAltTextSource`. If the copy orders held
    // fewer fields than `kFieldCount`, the rest of the array would repeat that field instead of
    // naming the ones left out.
    std::array<Field, kFieldCount> order{};
    auto out = order.begin();
    // `copy` returns the position after the last field written, where the next category continues:
    // 3 fields, then 4, then 18, which fills the 25 entries exactly. Nothing checks the bound, so
    // a field listed twice in a copy order would write past the end.
    for (const auto& group : kCopyOrder) out = std::ranges::copy(group, out).out;
    return order;
}
// Computed once at start-up, and placed below `kCopyOrder` because `FillOrder` reads that array.
const std::array<Field, kFieldCount> kFillOrder = FillOrder();

using Flags = std::array<bool, kGroupCount>;

/// Which of the three categories the owner of a record enables; none when it keeps no list.
Flags EnabledGroups(const IVoUnknown* owner) {
    // Starts with all flags false, so an owner without a category list counts as enabling nothing.
    // For an apply that has an old record this means that no field is written.
    Flags enabled{};
    if (const auto categories = QueryEnabledCategories(owner)) {
        for (std::size_t group = 0; group < kGroupCount; ++group) {
            enabled[group] = categories->HasCategory(kGroupCategories[group]);
        }
    }
    return enabled;
}

// Works on its own copy, so the caller's flags stay as they are. Applied to the previous style's
// categories, it gives those that the style did not control: {true, false, true} becomes {false,
// true, false}, and the tagged PDF fields are then forced.
Flags Negated(Flags flags) {
    for (bool& flag : flags) flag = !flag;
    return flags;
}

// An empty list names nothing. Callers for which an absent list means "no restriction" have to
// test for that themselves, as `GetOverrideFlags` does.
bool Names(const std::vector<CategoryID>& categories, CategoryID category) {
    return std::ranges::find(categories, category) != categories.end();
}

// Gives an empty holder for a suite to fill with a selection's values. Callers test the result for
// nil before they use it.
InterfacePtr<Holder> NewHolder() { return CreateObject<Holder>(kObjStylesOEOptionsHolderBoss); }

/// The record that an apply writes, with the test whether it still holds a given record's value.
class ApplyToTgt {
public:
    // Reads the target's record at the moment of the call. For any one field it has to run before
    // `Set`, or it would compare the new value and not the one the target had.
    bool IsEqual(Field field, const Options& other) const {
        return Equal(kFields[field].read(Record()), kFields[field].read(other));
    }
    /// Gives the target the field's value in `source`.
    virtual void Set(Field field, const Options& source) = 0;

protected:
    // Constructor and destructor are protected, and the destructor is not virtual, because the
    // targets are created on the stack as their final types and never deleted through this base.
    ApplyToTgt() = default;
    ~ApplyToTgt() = default;
    virtual const Options& Record() const = 0;
};

/// A style's or attribute target's record, set directly.
class ApplyToStyleTgt final : public ApplyToTgt {
public:
    // Keeps a reference only. The caller has to hold the record for as long as the target is in
    // use, as `FillStyleAttrsForApply` does with its interface pointer.
    explicit ApplyToStyleTgt(Options& record) : record_(record) {}
    void Set(Field field, const Options& source) override {
        kFields[field].write(record_, kFields[field].read(source));
    }

private:
    const Options& Record() const override { return record_; }
    Options& record_;
};

/// Gives one item one field through that field's undoable command.
void ProcessOptionCmd(ClassID commandClass, const FieldValue& value, const UIDRef& item) {
    // Each early return leaves the item unchanged. The order after that is fixed: create the
    // command, give it its value, name the item, then process it.
    if (!Verify(commandClass != kInvalidClass, "Invalid command class id.")) return;
    const auto command = CmdUtils::CreateCommand(commandClass);
    if (!command) return;
    // The type held by the variant selects the data interface that receives the value. The lambda
    // returns false when the command lacks that interface, and nothing is processed then.
    const bool filled = std::visit(
        [&]<class T>(const T& v) {
            // A metadata property needs two string interfaces, told apart by their IDs. Both are
            // fetched before either is set, so the command never ends up with half a pair.
            if constexpr (std::is_same_v<T, XMPPropertyName>) {
                const auto nameSpace = Query<IStringData>(command, IID_IMETADATAFIRSTSTRINGDATA);
                const auto property = Query<IStringData>(command, IID_IMETADATASECONDSTRINGDATA);
                if (!nameSpace || !property) return false;
                nameSpace->Set(v.nameSpace);
                property->Set(v.property);
                return true;
            } else {
                using Data = std::conditional_t<
                    std::is_same_v<T, int32_t>, IIntData,
                    std::conditional_t<std::is_same_v<T, bool>, IBoolData,
                                       std::conditional_t<std::is_same_v<T, VoReal>, IRealData, IStringData>>>;
                // The text is chosen at compile time by the same tests that choose `Data`. In both
                // chains the last branch stands for `VoString`, so a new type in `FieldValue`
                // would land there and needs a branch of its own.
                constexpr const char* missing =
                    std::is_same_v<T, int32_t>  ? "Missing IID_IINTDATA interface on command."
                    : std::is_same_v<T, bool>   ? "Missing IID_IBOOLDATA interface on command."
                    : std::is_same_v<T, VoReal> ? "Missing IID_IREALNUMBERDATA interface on command."
                                                : "Missing IID_ISTRINGDATA interface on command.";
                const auto data = Query<Data>(command);
                if (!Verify(data, missing)) return false;
                data->Set(v);
                return true;
            }
        },
        value);
    // A command without its value would store the command's initial value in the item.
    if (!filled) return;
    // The list holds just this item, so a style applied to ten items with three changed fields
    // each runs thirty commands.
    command->SetItemList(UIDList(item));
    CmdUtils::ProcessCommand(command);
}

/// A page item's record, changed one field and one command at a time.
class ApplyToUid final : public ApplyToTgt {
public:
    // Takes over the interface pointer, which keeps the record alive while the fields are
    // compared. The record itself is only read: changes go through commands on `item_`.
    ApplyToUid(const UIDRef& item, InterfacePtr<Options> record) : item_(item), record_(std::move(record)) {}
    void Set(Field field, const Options& source) override {
        ProcessOptionCmd(kFields[field].itemCommand, kFields[field].read(source), item_);
    }

private:
    const Options& Record() const override { return *record_; }
    UIDRef item_;
    InterfacePtr<Options> record_;
};

/// Value words of the enumerated fields, by value; a value that is not listed has no words.
using Words = std::vector<std::pair<int32_t, const char*>>;

// The numbers are the stored values of the source enumeration and match the `int32_t` form in the
// table. The built-in value 5 therefore reads as the XML structure source.
const Words kAltTextSourceWords{{0, "ObjStylesObjectExportCustomAltTextSourceType"},
                                {1, "ObjStylesObjectExportXMPTitleAltTextSourceType"},
                                {2, "ObjStylesObjectExportXMPDescriptionAltTextSourceType"},
                                {3, "ObjStylesObjectExportXMPHeadlineAltTextSourceType"},
                                {4, "ObjStylesObjectExportXMPOtherAltTextSourceType"},
                                {5, "ObjStylesObjectExportXMLStructureAltTextSourceType"},
                                {6, "ObjStylesObjectExportXMPAltTextAltTextSourceType"},
                                {7, "ObjStylesObjectExportXMPExtendedDescriptionAltTextSourceType"}};
const Words kActualTextSourceWords{{0, "ObjStylesObjectExportCustomActualTextSourceType"},
                                   {1, "ObjStylesObjectExportXMPTitleActualTextSourceType"},
                                   {2, "ObjStylesObjectExportXMPDescriptionActualTextSourceType"},
                                   {3, "ObjStylesObjectExportXMPHeadlineActualTextSourceType"},
                                   {4, "ObjStylesObjectExportXMPOtherActualTextSourceType"},
                                   {5, "ObjStylesObjectExportXMLStructureActualTextSourceType"},
                                   {6, "ObjStylesObjectExportXMPAltTextActualTextSourceType"},
                                   {7, "ObjStylesObjectExportXMPExtendedDescriptionActualTextSourceType"}};
const Words kTagTypeWords{{0, "ObjStylesObjectExportStructureTagType"},
                          {1, "ObjStylesObjectExportArtifactTagType"},
                          {2, "ObjStylesObjectExportBasedOnObjectType"}};
// Starts at 1, so a stored image type of 0 yields an empty string from `Key`.
const Words kImageTypeWords{{1, "ObjStylesObjectExportImageTypeJPEG"},
                            {2, "ObjStylesObjectExportImageTypeGIF"},
                            {3, "ObjStylesObjectExportImageTypePNG"}};
const Words kJPEGEncodingWords{{0, "ObjStylesObjectExportJPEGEncodingBaseline"},
                               {1, "ObjStylesObjectExportJPEGEncodingProgressive"}};
const Words kJPEGQualityWords{{0, "ObjStylesObjectExportJPEGQualityLow"},
                              {1, "ObjStylesObjectExportJPEGQualityMedium"},
                              {2, "ObjStylesObjectExportJPEGQualityHigh"},
                              {3, "ObjStylesObjectExportJPEGQualityMax"}};
const Words kGIFPaletteWords{{0, "ObjStylesObjectExportGIFPaletteTypeAdaptive"},
                             {1, "ObjStylesObjectExportGIFPaletteTypeMac"},
                             {2, "ObjStylesObjectExportGIFPaletteTypeWeb"},
                             {3, "ObjStylesObjectExportGIFPaletteTypeWin"}};
const Words kCustomLayoutTypeWords{{0, "ObjStylesObjectExportCustomLayoutTypeLeft"},
                                   {1, "ObjStylesObjectExportCustomLayoutTypeRight"},
                                   {2, "ObjStylesObjectExportCustomLayoutTypeAlignmentAndSpacing"}};
const Words kImageAlignmentWords{{0, "ObjStylesObjectExportImageAlignmentLeft"},
                                 {1, "ObjStylesObjectExportImageAlignmentCenter"},
                                 {2, "ObjStylesObjectExportImageAlignmentRight"}};
const Words kImagePageBreakWords{{0, "ObjStylesObjectExportImagePageBreakBefore"},
                                 {1, "ObjStylesObjectExportImagePageBreakAfter"},
                                 {2, "ObjStylesObjectExportImagePageBreakBeforeAndAfter"}};
const Words kCustomSizeTypeWords{{0, "ObjStylesObjectExportCustomSizeTypeNone"},
                                 {1, "ObjStylesObjectExportCustomSizeTypeDefault"},
                                 {2, "ObjStylesObjectExportCustomSizeTypeFixed"},
                                 {3, "ObjStylesObjectExportCustomSizeTypeRelativeToTextFlow"},
                                 {4, "ObjStylesObjectExportCustomSizeTypeRelativeToTextSize"},
                                 {5, "ObjStylesObjectExportCustomSizeTypeWidthValue"},
                                 {6, "ObjStylesObjectExportCustomSizeTypeHeightValue"}};

// Searches by the pair's number, not by position, so the word lists may have gaps or start above
// 0. An image type of 2 gives the GIF key, and an unlisted value gives an empty string.
template <class Enum>
VoString Key(const Words& words, Enum value) {
    const auto found = std::ranges::find(words, static_cast<int32_t>(value), &std::pair<int32_t, const char*>::first);
    return found == words.end() ? VoString() : VoString(found->second);
}

// Joins the two parts with a colon, so namespace "a" and property "b" read "a:b". It works on a
// copy of the namespace because `Append` changes its string, then hands the text to the overload
// for strings.
VoString Untranslated(const XMPPropertyName& property) {
    VoString text = property.nameSpace;
    text.Append(VoString::FromUTF8(":")).Append(property.property);
    return Untranslated(std::move(text));
}

/// The export options of a style: alternative text, tagged PDF and the conversion of images for EPUB and HTML. Items
/// keep the fields in which they differ from the style they had before.
class OEObjectStylesAttrsHandler final : public CVoUnknown<IObjStylesAttrHandler> {
public:
    using CVoUnknown::CVoUnknown;

    // Fills a style record from whatever is selected. A model with an export options suite
    // supplies the values itself; otherwise the record is copied from an applied style. A failed
    // check leaves the target as it was.
    void FillStyleAttrsFromModel(IVoUnknown* model, IVoUnknown* target, IVoUnknown* workspace) override {
        const auto options = Query<Options>(target);
        if (!Verify(options, "iObjExpOpts")) return;
        const auto holder = NewHolder();
        if (const auto suite = Query<ExportSuite>(model)) {
            if (!holder) return;
            suite->GetExportOptions(holder);
            // Takes each gathered value without looking at its state, so a mixed field also
            // receives whatever the holder has for it.
            for (const Field field : kFillOrder) kFields[field].write(*options, kFields[field].gathered(*holder));
            return;
        }

        const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
        const auto styleSuite = Query<IObjectStylesSuite>(model);
        if (!Verify(styleSuite, "objStyleSuite")) return;
        std::vector<VoString> applied;
        styleSuite->GetAppliedObjectStyleNames(applied);
        UID baseStyle;
        // Exactly one applied style gives the base. With no style or several there is no single
        // answer, and the root style is used instead.
        if (styles) baseStyle = applied.size() == 1 ? styles->FindByName(applied.front()) : styles->GetRootStyleUID();
        if (!Verify(baseStyle != kInvalidUID, "baseStyle != kInvalidUID")) return;
        IDataBase* database = GetDataBase(workspace);
        if (!Verify(database, "baseStyleRef")) return;
        // A style identifier is only meaningful within its own database, so it is paired with the
        // workspace's database before the lookup. The record is copied whole here, not field by
        // field.
        options->CopyFrom(Query<Options>(UIDRef{database, baseStyle}));
    }

    // Applies a style to the defaults, which have no item and therefore go through the export
    // suite. A field is written when its category is being cleared, or when the style enables its
    // category and the default still has the old style's value. With no single old style, the
    // enabled categories are written in full.
    void SetStyleAttrsInDefaultSelection(IVoUnknown* target, IVoUnknown* workspace,
                                         const std::vector<CategoryID>& clearCategories) override {
        if (!Verify(workspace, "ws")) return;
        if (!CheckCategories()) return;
        if (!clearCategories.empty() && !CheckCategories()) return;
        // Worked out once per category, so the field loop only looks up its group. An empty clear
        // list leaves all three flags false.
        Flags inClear{};
        for (std::size_t group = 0; group < kGroupCount; ++group) {
            inClear[group] = Names(clearCategories, kGroupCategories[group]);
        }

        std::vector<VoString> applied;
        if (const auto styleSuite = Query<IObjectStylesSuite>(workspace)) {
            styleSuite->GetAppliedObjectStyleNames(applied);
        }
        // The result is not used: with two or more names the method goes on, and as the count is
        // not 1 it finds no old record.
        Verify(applied.size() < 2,
               "Precondition failed -- this cannot be the default selection since we have a mixed selection!");

        const auto source = Query<Options>(target);
        if (!Verify(source, "iObjExpOpts")) return;
        const Flags enabled = EnabledGroups(target);
        // A style that enables no category leaves the defaults alone, even for categories named in
        // the clear list.
        if (std::ranges::none_of(enabled, std::identity{})) return;

        InterfacePtr<Options> old;
        if (applied.size() == 1) {
            if (const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER)) {
                const UID style = styles->FindByName(applied.front());
                if (style != kInvalidUID) old = Query<Options>(UIDRef{GetDataBase(workspace), style});
            }
        }

        const auto suite = Query<ExportSuite>(workspace);
        if (!suite || !suite->CanApplyExportOptions()) return;
        const auto current = NewHolder();
        if (!current) return;
        // Gathered once before the loop, so each comparison uses the defaults as they were before
        // this apply.
        suite->GetExportOptions(current);
        // Say the old style has a resolution of 300 and the new one 150. A default of 300 becomes
        // 150; a default of 72 was changed locally and stays, unless the EPUB category is being
        // cleared.
        for (const Field field : kDefaultsOrder) {
            const ExportField& row = kFields[field];
            bool write = inClear[row.group];
            if (!write && enabled[row.group]) {
                // Defaults without one applied style have no old record: they take the style like an item without
                // a style does, rather than keeping what no style set.
                write = !old || Equal(row.gathered(*current), row.read(*old));
            }
            // Rows without a defaults setter are passed over, so a field without one can't cause a
            // call through a null pointer even if it is added to the order.
            if (write && row.toDefaults) row.toDefaults(*suite, row.read(*source));
        }
    }

    // Applies a style to page items with one command per changed field. Each item is compared with
    // the style it had before, so items in one call can keep different local changes.
    void SetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown*,
                                const std::vector<CategoryID>& clearCategories) override {
        // Becomes true only when the list names all three categories. A list that names one or two
        // leaves it false, and so does an empty list.
        bool clearAll = false;
        if (!clearCategories.empty() && CheckCategories()) {
            clearAll = clearsAll_.Of(clearCategories, [&] {
                return std::ranges::all_of(kGroupCategories,
                                           [&](CategoryID category) { return Names(clearCategories, category); });
            });
        }
        // `targets` is a reference, so `expanded` has to be declared in this scope and outlive the
        // loop that walks the targets.
        UIDList expanded;
        const UIDList& targets = StyledItemsOf(items, expanded);
        const auto source = Query<Options>(target);
        if (!Verify(source, "iObjExpOptsData")) return;
        const Flags enabled = EnabledGroups(target);

        using Previous = PreviousStyles<Options, Flags>;
        // Pairs each previous style with the categories that it did not enable. An item's values
        // there can't be deviations from that style, so they are forced: moving from a style
        // without the EPUB category to one with it writes all eighteen image fields.
        Previous previous([](const IVoUnknown* style) { return Negated(EnabledGroups(style)); });
        ForEachItemRecord<Options>(targets, previous, clearAll,
                                   [&](const UIDRef& item, InterfacePtr<Options> record, const Previous::Entry* old) {
                                       // Without an entry for a previous style, the old record is
                                       // nil and every field of the source is written. The record
                                       // moves into `apply`, which reads it for the comparison
                                       // with the old style.
                                       ApplyToUid apply(item, std::move(record));
                                       ApplyOptionsToTarget(*source, enabled, old ? old->record.get() : nullptr, apply,
                                                            old ? old->force : Flags{});
                                   });
    }

    // Graphic frames, text frames and frame grids share one set of built-in values, so all three
    // methods end in the same loop.
    void SetGraphicFrameDefaults(IVoUnknown* target, IVoUnknown* workspace, bool) override {
        SetTextFrameDefaults(target, workspace);
    }

    void SetTextFrameDefaults(IVoUnknown* target, IVoUnknown*) override {
        const auto options = Query<Options>(target);
        if (!Verify(options, "iObjectExptOpts")) return;
        // Writes every field and not just those of enabled categories, so nothing from an earlier
        // state remains. The resolution becomes 300.0, for example, and both text sources become
        // 5.
        for (const Field field : kFillOrder) kFields[field].write(*options, kFields[field].builtIn);
    }

    void SetFrameGridDefaults(IVoUnknown* target, IVoUnknown* workspace) override {
        SetTextFrameDefaults(target, workspace);
    }

    // Runs the same rules as an apply to items, but writes straight into the `fill` record without
    // commands. `apply` is the source, and `old` is the style that `fill` is compared with.
    void FillStyleAttrsForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, bool ignoreOld) override {
        const auto fillOptions = Query<Options>(fill);
        const auto applyOptions = Query<Options>(apply);
        if (!Verify(fillOptions, "styleToFillObjectExpData")) return;
        if (!Verify(applyOptions, "applyObjExptOptsData")) return;
        // Ignoring the old style, or finding no options in it, gives a nil record. Every field is
        // then taken from `apply`, whatever categories it enables.
        const auto oldOptions = ignoreOld ? nullptr : Query<Options>(old);
        ApplyToStyleTgt target(*fillOptions);
        // The forced categories are read from `old` only when its record exists. Without one the
        // flags play no part, since everything is written anyway.
        ApplyOptionsToTarget(*applyOptions, EnabledGroups(apply), oldOptions.get(), target,
                             oldOptions ? Negated(EnabledGroups(old)) : Flags{});
    }

    // Copies from a style to a target without comparing values: `mode` alone selects the
    // categories. `CopyTargetAttrsToStyle` is the same step in the other direction.
    void CopyStyleAttrsToTarget(const UIDRef& style, IVoUnknown* target, CopyMode mode) override {
        const auto source = Query<Options>(style);
        const auto destination = Query<Options>(target);
        if (!Verify(source && destination, "iSourceObjectAttributes && iTargetObjectAttributes")) return;
        CopyOptionsByMode(source, destination, mode);
    }

    void CopyTargetAttrsToStyle(const UIDRef& style, IVoUnknown* source, CopyMode mode) override {
        const auto from = Query<Options>(source);
        const auto destination = Query<Options>(style);
        if (!Verify(from && destination, "iSourceObjectAttributes && iTargetObjectAttributes")) return;
        CopyOptionsByMode(from, destination, mode);
    }

    // Copies all three categories, enabled or not, between styles that may live in different
    // documents. Each style identifier is therefore paired with the database of its own workspace.
    void CopyStyleAttrsToStyle(IVoUnknown* sourceWorkspace, UID sourceStyle, IVoUnknown* targetWorkspace,
                               UID targetStyle) override {
        const auto source = Query<Options>(UIDRef{GetDataBase(sourceWorkspace), sourceStyle});
        const auto destination = Query<Options>(UIDRef{GetDataBase(targetWorkspace), targetStyle});
        // The records are tested inside `CopyGroup`, so when either is nil, all three calls report
        // it and nothing is written.
        for (std::size_t group = 0; group < kGroupCount; ++group) CopyGroup(source, destination, group);
    }

    void AddMissingStyleAttrs(IVoUnknown*, IVoUnknown*, UID) override {}

    // Asks only whether any override bit is set. A style without options, or a selection that
    // can't take them, has no overrides.
    bool HasOverrides(IVoUnknown* model, IVoUnknown*, IVoUnknown* style,
                      const std::vector<CategoryID>* categories) override {
        const auto options = Query<Options>(style);
        if (!Verify(options, "currentObjExpOptsData")) return false;
        return GetOverrideFlags(model, *options, categories) != 0;
    }

    // Ignores the category list and looks only at `kMixedFields`. Items that differ just in their
    // tag type do not make the selection mixed, although `GetOverrideFlags` reports the tag type
    // as an override. Without gathered options the answer is false.
    bool IsSelectionMixed(IVoUnknown* model, IVoUnknown*, const std::vector<CategoryID>*) override {
        const auto gathered = Gather(model);
        return gathered && std::ranges::any_of(kMixedFields, [&](Field field) {
                   return kFields[field].state(*gathered) == GatheredState::kMixed;
               });
    }

    void AddAcceptedCategories(IVoUnknown* target) override { EnableCategories(target, fAcceptedAttrCategories); }

    const std::vector<CategoryID>& GetAcceptedAttrCategories() const override { return fAcceptedAttrCategories; }

    // The selection decides which lines appear, but the values in them are the style's. `names` is
    // cleared on failure too, so a caller never sees names from an earlier call beside an empty
    // result.
    CategoryAttrMap GetOverridesDescription(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                                            const std::vector<CategoryID>* categories,
                                            CategoryNameMap& names) override {
        const auto options = Query<Options>(style);
        if (!Verify(options && QueryEnabledCategories(style), "objectExptOpts && categoryList")) {
            names.clear();
            return {};
        }
        return BuildDescription(*options, workspace, GetOverrideFlags(model, *options, categories), names);
    }

    // Describes all three categories, including those that the style does not enable, because
    // `BuildDescription` filters by flags alone.
    CategoryAttrMap GetStyleDescription(IVoUnknown* style, IVoUnknown* workspace, CategoryNameMap& names) override {
        const auto options = Query<Options>(style);
        if (!Verify(options, "iObjectExptOpts")) {
            names.clear();
            return {};
        }
        return BuildDescription(*options, workspace, kAllFlags, names);
    }

    // Each field of the handler lives in this one interface, so it is the only one to report.
    std::vector<VoIID> GetAttrDataIIDs() const override { return {IID_IOBJECTEXPORTOPTIONS}; }
    void ConvertUIDAttrs(IDataBase*, IVoUnknown*, IVoUnknown*, IDataBase*) override {}
    void RemoveForeignAttrs(const UIDRef&) override {}
    std::vector<CategoryID> GetTextDefaultsCategories() const override { return fAcceptedAttrCategories; }
    std::vector<CategoryID> GetGraphicDefaultsCategories() const override { return fAcceptedAttrCategories; }
    void GetAttrCategory(ClassID, CategoryID&) const override {}
    void PostSetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {
    }

private:
    bool CheckCategories() const {
        return Verify(fAcceptedAttrCategories.size() == 3, "fAcceptedAttrCategories.size() == 3");
    }

    /// Writes the source's fields into the target: all of them without an old record; else, in each category that
    /// the source enables, those that the target still holds as the old record has them, or all when forced.
    static void ApplyOptionsToTarget(const Options& source, const Flags& sourceEnables, const Options* old,
                                     ApplyToTgt& target, const Flags& force) {
        for (std::size_t group = 0; group < kGroupCount; ++group) {
            // Only an apply with an old record respects the source's categories. Without one the
            // target has no earlier style to fall back on, so disabled categories are written as
            // well.
            if (old && !sourceEnables[group]) continue;
            for (const Field field : kApplyOrder[group]) {
                // With an old value of 300 and a source value of 72, a target at 300 becomes 72,
                // while a target at 150 keeps its 150 unless the category is forced. The
                // comparison comes last, so it runs only when an old record exists.
                if (!old || force[group] || target.IsEqual(field, *old)) target.Set(field, source);
            }
        }
    }

    // Writes the destination record directly, with no command and no comparison. It takes a plain
    // index so that loops over the categories can pass their counter.
    static void CopyGroup(const Options* source, Options* destination, std::size_t group) {
        if (!Verify(source && destination, "iSourceAttributes && iTargetAttributes")) return;
        for (const Field field : kCopyOrder[group]) kFields[field].write(*destination, kFields[field].read(*source));
    }

    static void CopyOptionsByMode(const Options* source, Options* destination, CopyMode mode) {
        if (!Verify(source && destination, "iSourceAttributes && iTargetAttributes")) return;
        // Both sets of flags are read before the first category is copied, so the choice rests on
        // the state at entry.
        const Flags sourceEnables = EnabledGroups(source);
        const Flags destinationEnables = EnabledGroups(destination);
        for (std::size_t group = 0; group < kGroupCount; ++group) {
            // If the destination enables only alternative text, `kDestinationDisabled` copies
            // tagged PDF and EPUB and keeps its alternative text. Any mode other than the three
            // named copies nothing.
            const bool copy = mode == CopyMode::kReplaceAll            ? true
                              : mode == CopyMode::kSourceEnabled       ? sourceEnables[group]
                              : mode == CopyMode::kDestinationDisabled ? !destinationEnables[group]
                                                                       : false;
            if (copy) CopyGroup(source, destination, group);
        }
    }

    /// The selection's export options, or nil when it has none.
    static InterfacePtr<Holder> Gather(const IVoUnknown* model) {
        // A suite may exist for a selection that can't take export options, so both are tested.
        // Nil is also returned when no holder can be created, and callers treat these cases alike.
        const auto suite = Query<ExportSuite>(model);
        if (!suite || !suite->CanApplyExportOptions()) return nullptr;
        auto holder = NewHolder();
        if (holder) suite->GetExportOptions(holder);
        return holder;
    }

    /// The fields in which the selection differs from the style, in the categories that both the style enables and
    /// `categories` names.
    int32_t GetOverrideFlags(const IVoUnknown* model, const Options& style,
                             const std::vector<CategoryID>* categories) const {
        // Starts from the style's categories and only removes from them. A nil list removes
        // nothing, while an empty list removes all three and gives 0.
        Flags counted = EnabledGroups(&style);
        for (std::size_t group = 0; group < kGroupCount; ++group) {
            if (categories && !Names(*categories, kGroupCategories[group])) counted[group] = false;
        }
        if (!CheckCategories()) return 0;
        const auto gathered = Gather(model);
        if (!gathered) return 0;

        int32_t flags = 0;
        // Any state other than `kOneValue` counts as a difference, because a selection without a
        // single value can't match the style. The value itself is then not looked at.
        const auto differs = [&](Field field) {
            const ExportField& row = kFields[field];
            return row.state(*gathered) != GatheredState::kOneValue || !Equal(row.gathered(*gathered), row.read(style));
        };
        if (counted[kAltText]) {
            for (const Field field : kApplyAltText) {
                if (differs(field)) flags |= kFields[field].overrideFlag;
            }
        }
        if (counted[kTaggedPDF]) {
            for (const Field field : kApplyTaggedPDF) {
                if (differs(field)) flags |= kFields[field].overrideFlag;
            }
        }
        if (counted[kEPUB]) {
            // The conversions are judged together and not through `differs`, because switching
            // from one to another changes two fields but should show as one choice.
            flags |= ConversionFlags(*gathered, style);
            for (const Field field : kCompareEPUB) {
                if (differs(field)) flags |= kFields[field].overrideFlag;
            }
        }
        return flags;
    }

    /// The three conversions act as one choice: a selection differs in the conversion it uses and the style does
    /// not, or in using none while the style uses one.
    static int32_t ConversionFlags(const Holder& gathered, const Options& style) {
        // True when the whole selection has this conversion on and the style has it off. The
        // opposite case is not reported here, but as the conversion that took its place or as the
        // default conversion.
        const auto uses = [&](Field field) {
            return kFields[field].state(gathered) == GatheredState::kOneValue &&
                   std::get<bool>(kFields[field].gathered(gathered)) && !std::get<bool>(kFields[field].read(style));
        };
        const auto unsure = [&](Field field) { return kFields[field].state(gathered) != GatheredState::kOneValue; };
        int32_t flags = 0;
        // Custom conversion takes precedence over the original image, so at most one of their bits
        // is set. If the style uses custom conversion and the selection the original image,
        // `uses(kCustomConv)` is false and the result is 0x400000.
        if (unsure(kCustomConv) || uses(kCustomConv)) {
            flags |= kFields[kCustomConv].overrideFlag;
        } else if (unsure(kUseOriginalImage) || uses(kUseOriginalImage)) {
            flags |= kFields[kUseOriginalImage].overrideFlag;
        }
        // Tested apart from the first two, so its bit can join one of theirs. `ConversionWords`
        // then picks a single line by its own order.
        if (unsure(kCustomContentConv) || uses(kCustomContentConv)) {
            flags |= kFields[kCustomContentConv].overrideFlag;
        } else if (!gathered.GetCustomConv() && !gathered.GetUseOriginalImage() && !gathered.GetCustomContentConv() &&
                   (style.GetCustomConv() || style.GetUseOriginalImage() || style.GetCustomContentConv())) {
            // Stands for a choice that no field of its own records. A selection with all three
            // off, under a style with custom conversion on, gives 0x4000000.
            flags |= kDefaultConversionFlag;
        }
        return flags;
    }

    /// The style's fields in words, a line for each field whose bit `flags` sets; -1 describes them all.
    static CategoryAttrMap BuildDescription(const Options& style, IVoUnknown* workspace, int32_t flags,
                                            CategoryNameMap& names) {
        // `names` and the result grow together in `close`, so `names` has to start empty for their
        // entries to correspond.
        names.clear();
        CategoryAttrMap described;
        std::vector<AttributeDescription> lines;
        // Only the adding is conditional: a value is worked out before the call, even when its bit
        // is not set and the text is thrown away.
        const auto line = [&](int32_t flag, const char* name, VoString value) {
            if (flags & flag) lines.push_back({name, std::move(value)});
        };
        // Ends a category and leaves `lines` empty for the next one, so it has to be called after
        // a category's last line and before the first line of the next. A category without lines
        // gets no entry in either list.
        const auto close = [&](CategoryID category, const char* name) {
            if (lines.empty()) return;
            described.push_back({category, std::exchange(lines, {})});
            names.push_back({category, name});
        };
        const Utils<IObjectStylesUtils> styleUtils;
        // Converts a stored length to the units of the workspace. Without the utility the text
        // stays empty, but the line is still added.
        const auto length = [&](VoReal points) {
            VoString text;
            if (styleUtils) styleUtils->ConvertToDisplayUnits(points, true, workspace, text);
            return text;
        };

        const TextSource altSource = style.GetAltTextSource();
        line(0x1, "ObjStylesObjectExportAltTextSourceType", Key(kAltTextSourceWords, altSource));
        // The custom text and the metadata property are shown only when the source in use reads
        // them. An override bit for a custom text under another source adds no line.
        if (altSource == TextSource::kCustom) {
            line(0x2, "ObjStylesObjectExportCustomAltText", Untranslated(style.GetCustomAltText()));
        } else if (altSource == TextSource::kXMPOther) {
            line(0x4, "ObjStylesObjectExportAltTextMetaData", Untranslated(style.GetAltTextMetadata()));
        }
        close(kOEOptionsAltTextDataAttributeCategory, "kOEOptionsAltTextDataAttributeCategory");

        const TextSource actualSource = style.GetActualTextSource();
        line(0x10, "ObjStylesObjectExportActualTextSourceType", Key(kActualTextSourceWords, actualSource));
        line(0x8, "ObjStylesObjectExportTagType", Key(kTagTypeWords, style.GetTagType()));
        // The same dependence on the source as for alternative text, with the metadata before the
        // custom text.
        if (actualSource == TextSource::kXMPOther) {
            line(0x40, "ObjStylesObjectExportActualTextMetaData", Untranslated(style.GetActualTextMetadata()));
        }
        if (actualSource == TextSource::kCustom) {
            line(0x20, "ObjStylesObjectExportCustomActualText", Untranslated(style.GetCustomActualText()));
        }
        close(kOEOptionsTaggedPDFDataAttributeCategory, "kOEOptionsTaggedPDFDataAttributeCategory");

        // Does not go through `line`, because the wording depends on four bits and on the style's
        // own values. When present, it comes first in the EPUB category.
        if (const char* conversion = ConversionWords(style, flags)) {
            lines.push_back({"ObjStylesObjectExportPAFL", conversion});
        }
        line(0x100, "ObjStylesObjectExportImageType", Key(kImageTypeWords, style.GetImageType()));
        line(0x400, "ObjStylesObjectExportImageResolution", length(style.GetImageResolution()));
        line(0x800, "ObjStylesObjectExportJPEGEncoding", Key(kJPEGEncodingWords, style.GetJPEGEncoding()));
        line(0x1000, "ObjStylesObjectExportJPEGQuality", Key(kJPEGQualityWords, style.GetJPEGQuality()));
        line(0x2000, "ObjStylesObjectExportGIFPaletteType", Key(kGIFPaletteWords, style.GetGIFPaletteType()));
        line(0x4000, "ObjStylesObjectExportGIFInterlaced", YesNoText(style.GetGIFInterlaced()));
        line(0x8000, "ObjStylesObjectExportCustomLayout", YesNoText(style.GetCustomLayout()));
        line(0x10000, "ObjStylesObjectExportCustomLayoutType",
             Key(kCustomLayoutTypeWords, style.GetCustomLayoutType()));
        line(0x20000, "ObjStylesObjectExportImageAlignment", Key(kImageAlignmentWords, style.GetImageAlignment()));
        line(0x40000, "ObjStylesObjectExportImageSpaceBefore", length(style.GetImageSpaceBefore()));
        line(0x80000, "ObjStylesObjectExportImageSpaceAfter", length(style.GetImageSpaceAfter()));
        line(0x100000, "ObjStylesObjectExportUseImagePageBreak", YesNoText(style.GetUseImagePageBreak()));
        line(0x200000, "ObjStylesObjectExportImagePageBreak", Key(kImagePageBreakWords, style.GetImagePageBreak()));
        const CustomSizeType sizeType = style.GetCustomSizeType();
        line(0x800000, "ObjStylesObjectExportCustomSizeType", Key(kCustomSizeTypeWords, sizeType));
        // The entered size has a meaning only for the two value types, so its line is left out for
        // the others even in a full description.
        if (sizeType == CustomSizeType::kWidthValue || sizeType == CustomSizeType::kHeightValue) {
            line(0x1000000, "ObjStylesObjectExportCustomSizeValue", Untranslated(style.GetEditBoxCustomSize()));
        }
        close(kOEOptionsEPUBAndHTMLDataAttributeCategory, "kOEOptionsEPUBAndHTMLDataAttributeCategory");
        return described;
    }

    /// A full description names the style's conversion; an overrides description the one the selection differs in.
    static const char* ConversionWords(const Options& style, int32_t flags) {
        const bool customConv = style.GetCustomConv();
        const bool originalImage = style.GetUseOriginalImage();
        const bool contentConv = style.GetCustomContentConv();
        // This test has to come first: with every bit set, the bit tests below would always answer
        // custom image conversion, whatever the style uses.
        if (flags == kAllFlags) {
            if (customConv) return "ObjStylesObjectExportCustomImageConversion";
            if (originalImage) return "ObjStylesObjectExportUseOriginalImage";
            if (contentConv) return "ObjStylesObjectExportContentConversion";
            return "ObjStylesObjectExportDefaultConversion";
        }
        // The first matching bit wins. A mask of 0x2000080 gives the custom image conversion, and
        // the content conversion gets no line of its own.
        if (flags & kFields[kCustomConv].overrideFlag) return "ObjStylesObjectExportCustomImageConversion";
        if (flags & kFields[kUseOriginalImage].overrideFlag) return "ObjStylesObjectExportUseOriginalImage";
        if (flags & kFields[kCustomContentConv].overrideFlag) return "ObjStylesObjectExportContentConversion";
        // The default conversion is an override only against a style that uses one of the three,
        // which is also the condition under which `ConversionFlags` sets the bit.
        if ((flags & kDefaultConversionFlag) && (customConv || originalImage || contentConv)) {
            return "ObjStylesObjectExportDefaultConversion";
        }
        // No conversion bit is set, so the description gets no conversion line.
        return nullptr;
    }

    // Filled from `kGroupCategories` and in its order, so the accepted list can't drift from the
    // groups. `CheckCategories` confirms the count before the override and defaults operations use
    // the groups.
    std::vector<CategoryID> fAcceptedAttrCategories{kGroupCategories.begin(), kGroupCategories.end()};
    ByClearCategories<bool> clearsAll_;  ///< Whether a list of clear categories names every group's.
};

}  // namespace

// The class is in an unnamed namespace and can't be named from another source file, so its
// registration has to stand here, below the definition.
DEFINE_IMPLEMENTATION(OEObjectStylesAttrsHandler, kOEObjectStylesAttrsHandlerImpl);
