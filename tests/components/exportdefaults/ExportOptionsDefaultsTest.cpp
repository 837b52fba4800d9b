/*
 * Tests how an object style's export options reach the workspace defaults through the attribute
 * handler. A suite double added to the workspace boss forwards the supported writes to a record
 * that the test owns and lends through a static pointer. The test calls the handler with a style
 * target and a list of cleared categories, then reads the record. It does so twice with an applied
 * style and once with none, since that decides whether the defaults keep their own values.
 */
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"
#include "pageitems/selection/IObjectExportOptionsSuite.h"
#include "support/SelectionFixture.h"

namespace {

using Categories = std::vector<CategoryID>;
using Options = IObjectExportOptions;

constexpr CategoryID kAltText = kOEOptionsAltTextDataAttributeCategory;
constexpr CategoryID kEPUB = kOEOptionsEPUBAndHTMLDataAttributeCategory;

VoString Text(const char* text) { return VoString::FromUTF8(text); }

/// The export options of a workspace's defaults, which the host does not offer, so every workspace of these tests has
/// it: while `defaults` is nil the suite cannot apply; else it reads and writes that record.
class DefaultsExportSuite final : public CVoUnknown<IObjectExportOptionsSuite> {
public:
    using CVoUnknown::CVoUnknown;

    bool CanApplyExportOptions() const override { return defaults != nullptr; }
    // Without a lent record nothing is added, so the caller's data stays as it was.
    void GetExportOptions(IObjectExportOptionsData* data) const override {
        if (defaults) data->AddFrom(defaults);
    }
    // Content options are refused here and the getter below leaves its argument untouched, so the
    // defaults offer export options alone.
    bool CanApplyContentExportOptions() const override { return false; }
    void GetContentExportOptions(ISVGExportOptionsData*) const override {}

    void SetAltTextSource(TextSource source) override {
        Write([&](IObjectExportOptions& o) { o.SetAltTextSource(source); });
    }
    void SetCustomAltText(const VoString& text) override {
        Write([&](IObjectExportOptions& o) { o.SetCustomAltText(text); });
    }
    void SetAltTextMetadata(const VoString& nameSpace, const VoString& property) override {
        Write([&](IObjectExportOptions& o) { o.SetAltTextMetadata(nameSpace, property); });
    }
    void SetActualTextSource(TextSource source) override {
        Write([&](IObjectExportOptions& o) { o.SetActualTextSource(source); });
    }
    void SetCustomActualText(const VoString& text) override {
        Write([&](IObjectExportOptions& o) { o.SetCustomActualText(text); });
    }
    void SetActualTextMetadata(const VoString& nameSpace, const VoString& property) override {
        Write([&](IObjectExportOptions& o) { o.SetActualTextMetadata(nameSpace, property); });
    }
    void SetTagType(TagType type) override {
        Write([&](IObjectExportOptions& o) { o.SetTagType(type); });
    }
    void SetCustomConversion(bool on) override {
        Write([&](IObjectExportOptions& o) { o.SetCustomConv(on); });
    }
    void SetImageType(ImageType type) override {
        Write([&](IObjectExportOptions& o) { o.SetImageType(type); });
    }
    void SetImageResolution(VoReal resolution) override {
        Write([&](IObjectExportOptions& o) { o.SetImageResolution(resolution); });
    }
    void SetJPEGEncoding(JPEGEncoding encoding) override {
        Write([&](IObjectExportOptions& o) { o.SetJPEGEncoding(encoding); });
    }
    void SetJPEGQuality(JPEGQuality quality) override {
        Write([&](IObjectExportOptions& o) { o.SetJPEGQuality(quality); });
    }
    void SetGIFPaletteType(GIFPalette palette) override {
        Write([&](IObjectExportOptions& o) { o.SetGIFPaletteType(palette); });
    }
    void SetGIFInterlaced(bool interlaced) override {
        Write([&](IObjectExportOptions& o) { o.SetGIFInterlaced(interlaced); });
    }
    void SetCustomLayout(bool on) override {
        Write([&](IObjectExportOptions& o) { o.SetCustomLayout(on); });
    }
    void SetCustomLayoutType(CustomLayoutType type) override {
        Write([&](IObjectExportOptions& o) { o.SetCustomLayoutType(type); });
    }
    void SetImageAlignment(ImageAlignment alignment) override {
        Write([&](IObjectExportOptions& o) { o.SetImageAlignment(alignment); });
    }
    void SetImageSpaceBefore(VoReal space) override {
        Write([&](IObjectExportOptions& o) { o.SetImageSpaceBefore(space); });
    }
    void SetImageSpaceAfter(VoReal space) override {
        Write([&](IObjectExportOptions& o) { o.SetImageSpaceAfter(space); });
    }
    void SetUseImagePageBreak(bool on) override {
        Write([&](IObjectExportOptions& o) { o.SetUseImagePageBreak(on); });
    }
    void SetImagePageBreak(ImagePageBreak pageBreak) override {
        Write([&](IObjectExportOptions& o) { o.SetImagePageBreak(pageBreak); });
    }
    // Both lookups fail and leave the output string unchanged.
    ErrorCode GetStructureAttribute(bool, VoString&) const override { return kFailure; }
    ErrorCode GetXMPMetadataValue(const VoString&, const VoString&, VoString&) const override { return kFailure; }
    // Setters that fail the test when called mark fields the handler must not write to defaults.
    // This one is a live check: the style in the test sets the original image flag and enables the
    // EPUB category, yet the call must not come.
    void SetUseOriginalImage(bool) override { ADD_FAILURE() << "the defaults never take the original image"; }
    void SetEpubType(const VoString&) override { ADD_FAILURE(); }
    void SetAriaRole(const VoString&) override { ADD_FAILURE(); }
    void SetCustomSizeType(CustomSizeType type) override {
        Write([&](IObjectExportOptions& o) { o.SetCustomSizeType(type); });
    }
    void SetEditBoxCustomSize(const VoString& size) override {
        Write([&](IObjectExportOptions& o) { o.SetEditBoxCustomSize(size); });
    }
    void SetCustomContentConversion(bool) override { ADD_FAILURE() << "the defaults never take content conversion"; }
    void SetSVGExportType(SVGExportType) override { ADD_FAILURE(); }
    void SetApplyOnAllSVGs(bool, SVGExportType) override { ADD_FAILURE(); }
    void SetAriaLabelSourceType(const ARIALabelSource*) override { ADD_FAILURE(); }
    void SetAriaLabel(const VoString&) override { ADD_FAILURE(); }

    // Static because the object model creates the suite from the boss table, so a test has no
    // instance to hand the record to. It does not own the record; whoever sets it has to reset it
    // before the record goes away.
    static inline IObjectExportOptions* defaults = nullptr;

private:
    // The supported setters go through here. A write while no record is lent becomes a test
    // failure instead of a null dereference, which also shows that a caller skipped
    // CanApplyExportOptions.
    template <class Change>
    static void Write(const Change& change) {
        if (defaults) {
            change(*defaults);
        } else {
            ADD_FAILURE() << "a write to defaults that cannot take export options";
        }
    }
};

DEFINE_HOST_IMPLEMENTATION(DefaultsExportSuite);

// The addition applies to the workspace boss as a whole, which is why the suite has to report that
// it cannot apply until a test lends it a record.
const BossTable kDefaultsExportSuite{
    AddTo(kWorkspaceBoss, {{IID_IOBJECTEXPORTOPTIONSSUITE, "DefaultsExportSuite"_impl}})};

class ExportOptionsDefaults : public SelectionFixture {
protected:
    /// A target with the built-in options, changed by `change`.
    InterfacePtr<IVoUnknown> Target(const Categories& enabled, const std::function<void(Options&)>& change) {
        // The order matters: the built-in options go in first and `change` then overrides some of
        // them. The categories come last and decide which of these values may be passed on.
        auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        handler->SetTextFrameDefaults(target, workspace.FindBoss());
        change(*Query<Options>(target));
        Query<IObjStylesAttrCategoriesList>(target, IID_IOBJSTYLESATTRCATEGORIESLIST)->SetCategories(enabled);
        return target;
    }

    // Several handlers can answer to the same service, so the one for export options is picked by
    // its class. The result is null if none matches, and the tests use it without a check.
    static InterfacePtr<IObjStylesAttrHandler> ExportHandler() {
        for (const auto& found : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
            if (GetClass(found) == kOEObjectStylesAttrsHandlerBoss) return found;
        }
        return nullptr;
    }

    const InterfacePtr<IObjStylesAttrHandler> handler = ExportHandler();
    // An ordinary frame, whose UID later serves as a default style that is no style.
    const UIDRef first = Frame({0, 0, 100, 100});
};

TEST_F(ExportOptionsDefaults, TheDefaultsKeepWhatTheyChangedFromTheirStyle) {
    const auto record = CreateObject<Options>(kObjectExportOptionsTempBoss);
    // Puts the record back to built-in options with its own alt text and a chosen resolution. The
    // callers pass 300 and 72, both different from the style's 150, so a taken resolution is
    // always visible.
    const auto resetDefaults = [&](VoReal resolution) {
        handler->SetTextFrameDefaults(record, workspace.FindBoss());
        record->SetCustomAltText(Text("mine"));
        record->SetImageResolution(resolution);
    };
    // Lends the record for the length of the test. The destructor takes it back even when an
    // ASSERT leaves early, and since `offer` is declared after `record` it is destroyed first, so
    // the static pointer never outlives the record.
    struct Offer {
        explicit Offer(Options* record) { DefaultsExportSuite::defaults = record; }
        ~Offer() { DefaultsExportSuite::defaults = nullptr; }
    } offer(record.get());
    // The tag type is set although its category is not enabled, so it must not reach the defaults.
    const auto style = Target({kAltText, kEPUB}, [](Options& o) {
        o.SetAltTextSource(TextSource::kCustom);
        o.SetCustomAltText(Text("new"));
        o.SetImageResolution(150);
        o.SetTagType(TagType::kArtifact);
        o.SetUseOriginalImage(true);
    });
    const auto appliedNames = [&] {
        std::vector<VoString> names;
        Query<IObjectStylesSuite>(workspace)->GetAppliedObjectStyleNames(names);
        return names;
    };

    // The defaults' style holds the built-in options: the defaults keep their own alt text.
    ASSERT_EQ(appliedNames().size(), 1u);
    resetDefaults(300);
    // With no category cleared, the decision falls field by field: within alt text the source
    // becomes kCustom while the text stays "mine", and the resolution goes from 300 to 150.
    handler->SetStyleAttrsInDefaultSelection(style, workspace.FindBoss(), {});
    EXPECT_EQ(record->GetCustomAltText(), Text("mine"));
    EXPECT_EQ(record->GetAltTextSource(), TextSource::kCustom);
    EXPECT_EQ(record->GetImageResolution(), 150.0);
    EXPECT_EQ(record->GetTagType(), TagType::kFromStructure) << "a category the style leaves off";
    // Naming alt text as cleared overrules the defaults' own value, so "mine" gives way to "new".
    handler->SetStyleAttrsInDefaultSelection(style, workspace.FindBoss(), {kAltText});
    EXPECT_EQ(record->GetCustomAltText(), Text("new")) << "a cleared category";

    // Defaults without an applied style take every field of the categories the style enables. A default that is no
    // style names none.
    InOneStep(
        [&] { Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER)->SetDefaultStyleUID(first.uid); });
    // The default style was changed directly in the group manager, so the cached selection is
    // dropped before the applied names are read again.
    Query<IObjectStylesSelectionCache>(workspace)->Invalidate();
    ASSERT_TRUE(appliedNames().empty());
    resetDefaults(72);
    // The same call as the first, with an empty list of cleared categories. Now "mine" is replaced
    // too, because there is no applied style to measure the defaults' own changes against.
    handler->SetStyleAttrsInDefaultSelection(style, workspace.FindBoss(), {});
    EXPECT_EQ(record->GetCustomAltText(), Text("new"));
    EXPECT_EQ(record->GetImageResolution(), 150.0);
    EXPECT_EQ(record->GetTagType(), TagType::kFromStructure);
    Undo();  // The document may not keep a default that is no style.
}

}  // namespace
