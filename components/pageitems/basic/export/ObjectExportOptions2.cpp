/*
 * Keeps the options that were added after the fixed stream of the first record, and stores them as
 * keys with text. The three switches for image conversion are spread over two records, so the
 * getters here ask the first record before they answer. Setters and ReadWrite handle the raw
 * switches, while the getters give what is in force.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/export/KeyedFields.h"
#include "pageitems/export/ExportOptionTexts.h"
#include "pageitems/export/IObjectExportOptions.h"

namespace {

/// The original image, the custom size and custom content conversion, stored by key.
class ObjectExportOptions2 final : public CVoUnknown<IObjectExportOptions_2> {
public:
    using CVoUnknown::CVoUnknown;

    // With both switches on the custom conversion wins and this returns false; the stored switch
    // stays on and counts again once the custom conversion is off.
    bool GetUseOriginalImage() const override { return useOriginalImage_ && !First().GetCustomConv(); }
    void SetUseOriginalImage(bool on) override { Store(useOriginalImage_, on); }
    void SetCustomSizeValue(const VoString& size) override { Store(customSizeValue_, size); }
    VoString GetCustomSizeValue() const override { return customSizeValue_; }
    CustomSizeType GetCustomSizeType() const override { return customSizeType_; }
    void SetCustomSizeType(CustomSizeType type) override { Store(customSizeType_, type); }
    bool GetCustomContentConversion() const override {
        // Lowest in rank of the three. The question about the original image goes to the first
        // record, which passes it back to GetUseOriginalImage above.
        return customContentConversion_ && !First().GetCustomConv() && !First().GetUseOriginalImage();
    }
    void SetCustomContentConversion(bool on) override { Store(customContentConversion_, on); }

    /// The stored switches, not the effective ones.
    void ReadWrite(IVoStream& stream) {
        using namespace ExportOptionTexts;
        // The lambdas refer to the members of this object and are needed only during the call
        // below.
        const KeyedField fields[] = {
            {kUseOriginalImageKey, [&] { return FlagText(useOriginalImage_); },
             [&](const VoString& text) { useOriginalImage_ = ParseFlag(text); }},
            {kCustomSizeTypeKey, [&] { return DecimalText(static_cast<int32_t>(customSizeType_)); },
             [&](const VoString& text) { customSizeType_ = static_cast<CustomSizeType>(ParseDecimal(text)); }},
            {kCustomSizeValueKey, [&] { return customSizeValue_; },
             [&](const VoString& text) { customSizeValue_ = text; }},
            {kCustomContentConversionKey, [&] { return FlagText(customContentConversion_); },
             [&](const VoString& text) { customContentConversion_ = ParseFlag(text); }},
        };
        XferKeyedFields(stream, fields);
    }

private:
    // Every boss that carries this record carries the first one.
    const IObjectExportOptions& First() const { return *Sibling<IObjectExportOptions>(); }

    // Read by the getter together with the custom conversion, so this may be true while the getter
    // returns false.
    bool useOriginalImage_ = false;
    CustomSizeType customSizeType_ = CustomSizeType::kDefault;
    VoString customSizeValue_;
    bool customContentConversion_ = false;
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectExportOptions2, kObjectExportOptions2Impl);
