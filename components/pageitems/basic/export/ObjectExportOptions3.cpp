/*
 * Keeps the ARIA label of an item and the choice of its source, and reads and writes both as keyed
 * text. The first record passes its label calls on to this one. The two fields are independent:
 * setting a label does not switch the source to custom.
 */
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/export/KeyedFields.h"
#include "pageitems/export/ExportOptionTexts.h"
#include "pageitems/export/IObjectExportOptions.h"

namespace {

/// The ARIA label and where it comes from, stored by key.
class ObjectExportOptions3 final : public CVoUnknown<IObjectExportOptions_3> {
public:
    using CVoUnknown::CVoUnknown;

    void SetEpubARIALabelSourceType(ARIALabelSource source) override { Store(labelSource_, source); }
    ARIALabelSource GetEpubARIALabelSourceType() const override { return labelSource_; }
    void SetEpubARIALabel(VoString label) override { Store(label_, label); }
    VoString GetEpubARIALabel() const override { return label_; }

    void ReadWrite(IVoStream& stream) {
        using namespace ExportOptionTexts;
        // A read finds each field by its key, so a record without the source key leaves
        // labelSource_ as it was. The number read is cast without a range check.
        const KeyedField fields[] = {
            {kARIALabelKey, [&] { return label_; }, [&](const VoString& text) { label_ = text; }},
            {kARIALabelSourceTypeKey, [&] { return DecimalText(static_cast<int32_t>(labelSource_)); },
             [&](const VoString& text) { labelSource_ = static_cast<ARIALabelSource>(ParseDecimal(text)); }},
        };
        XferKeyedFields(stream, fields);
    }

private:
    ARIALabelSource labelSource_ = ARIALabelSource::kAutomaticARIALabel;
    VoString label_;
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectExportOptions3, kObjectExportOptions3Impl);
