#include <optional>

#include "host/commands/CmdUtils.h"
#include "host/metadata/Metadata.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/export/SVGContent.h"
#include "pageitems/basic/selection/LayoutSuite.h"
#include "pageitems/basic/selection/SelectionExt.h"
#include "pageitems/export/IExportOptionsUtils.h"
#include "pageitems/export/IObjectExportOptions.h"
#include "pageitems/hierarchy/HierarchyIDs.h"
#include "pageitems/hierarchy/IProcessPageItemUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"
#include "pageitems/selection/IObjectExportOptionsSuite.h"

namespace {

constexpr std::string_view kInvalidSelection = "Function called for an invalid selection set";
constexpr std::string_view kCannotApply = "Can't apply export options.";

template <class E>
int32_t Stored(E value) {
    return static_cast<int32_t>(value);
}

/// The export options of the selected items. Every change is one command for all of them.
class ObjectExportOptionsSuiteLayoutCSB final : public LayoutSuite<IObjectExportOptionsSuite>, public SuiteHooks {
public:
    using LayoutSuite::LayoutSuite;

    bool CanApplyExportOptions() const override {
        const UIDList items = SelectedItems();
        return !items.IsEmpty() && items.GetDataBase() &&
               std::ranges::all_of(items, [](const UIDRef& item) { return Has<IObjectExportOptions>(item); });
    }

    void GetExportOptions(IObjectExportOptionsData* data) const override {
        Verify(CanApplyExportOptions(), kInvalidSelection);
        if (!data) return;  // Nowhere to gather into.
        for (const UIDRef item : SelectedItems()) {
            data->AddFrom(Query<IObjectExportOptions>(item));
            if (const auto flag = Query<IExportOptionsExtraFlag>(item)) data->AddExtraFlag(flag->Get());
        }
    }

    bool CanApplyContentExportOptions() const override {
        const UIDList items = SelectedItems();
        return !items.IsEmpty() &&
               std::ranges::all_of(items, [](const UIDRef& item) { return QuerySVGAttributes(item) != nullptr; });
    }

    void GetContentExportOptions(ISVGExportOptionsData* data) const override {
        if (!data) return;  // Nowhere to gather into.
        const UIDList items = SelectedItems();
        for (const UIDRef item : items) data->AddFrom(QuerySVGAttributes(item));

        const UIDRef document = GetRootRef(items.GetDataBase());
        const auto prefs = Query<ISVGDocumentExportPrefs>(document);
        if (!prefs || !prefs->GetApplyOnAll()) return;
        // The switch holds for the document only while all its SVGs have one type.
        UIDList all(document.database);
        Utils<IProcessPageItemUtils>()->CollectAllItems(all, document);
        const Utils<IPageItemTypeUtils> types;
        std::optional<SVGExportType> first;
        for (const UIDRef item : all) {
            const auto svg = types->IsSVGItem(item) ? Query<ISVGAttributes>(item) : nullptr;
            if (!svg) continue;
            if (!first) {
                first = svg->GetExportType();
                data->AddApplyOnAllSVGs(true);
            } else if (svg->GetExportType() != *first) {
                data->AddApplyOnAllSVGs(false);
                return;
            }
        }
    }

    void SetAltTextSource(TextSource source) override {
        SetIntOption(kSetAltTextSourceExportOptionCmdBoss, Stored(source));
    }
    void SetCustomAltText(const VoString& text) override {
        SetStringOption(kSetCustomAltTextExportOptionCmdBoss, text);
    }
    void SetAltTextMetadata(const VoString& nameSpace, const VoString& property) override {
        SetMetadataOption(kSetAltTextMetadataExportOptionCmdBoss, nameSpace, property);
    }
    void SetActualTextSource(TextSource source) override {
        SetIntOption(kSetActualTextSourceExportOptionCmdBoss, Stored(source));
    }
    void SetCustomActualText(const VoString& text) override {
        SetStringOption(kSetCustomActualTextExportOptionCmdBoss, text);
    }
    void SetActualTextMetadata(const VoString& nameSpace, const VoString& property) override {
        SetMetadataOption(kSetActualTextMetadataExportOptionCmdBoss, nameSpace, property);
    }
    void SetTagType(TagType type) override { SetIntOption(kSetTagTypeExportOptionCmdBoss, Stored(type)); }
    void SetCustomConversion(bool on) override { SetBoolOption(kSetCustomConvExportOptionCmdBoss, on); }
    void SetImageType(ImageType type) override { SetIntOption(kSetImageTypeExportOptionCmdBoss, Stored(type)); }
    void SetImageResolution(VoReal resolution) override {
        SetRealOption(kSetImageResolutionExportOptionCmdBoss, resolution);
    }
    void SetJPEGEncoding(JPEGEncoding encoding) override {
        SetIntOption(kSetJPEGEncodingExportOptionCmdBoss, Stored(encoding));
    }
    void SetJPEGQuality(JPEGQuality quality) override {
        SetIntOption(kSetJPEGQualityExportOptionCmdBoss, Stored(quality));
    }
    void SetGIFPaletteType(GIFPalette palette) override {
        SetIntOption(kSetGIFPaletteTypeExportOptionCmdBoss, Stored(palette));
    }
    void SetGIFInterlaced(bool interlaced) override { SetBoolOption(kSetGIFInterlacedExportOptionCmdBoss, interlaced); }
    void SetCustomLayout(bool on) override { SetBoolOption(kSetCustomLayoutExportOptionCmdBoss, on); }
    void SetCustomLayoutType(CustomLayoutType type) override {
        SetIntOption(kSetCustomLayoutTypeExportOptiomCmdBoss, Stored(type));
    }
    void SetImageAlignment(ImageAlignment alignment) override {
        SetIntOption(kSetImageAlignmentExportOptionCmdBoss, Stored(alignment));
    }
    void SetImageSpaceBefore(VoReal space) override { SetRealOption(kSetImageSpaceBeforeExportOptionCmdBoss, space); }
    void SetImageSpaceAfter(VoReal space) override { SetRealOption(kSetImageSpaceAfterExportOptionCmdBoss, space); }
    void SetUseImagePageBreak(bool on) override { SetBoolOption(kSetUseImagePageBreakExportOptionCmdBoss, on); }
    void SetImagePageBreak(ImagePageBreak pageBreak) override {
        SetIntOption(kSetImagePageBreakExportOptionCmdBoss, Stored(pageBreak));
    }

    ErrorCode GetStructureAttribute(bool altText, VoString& value) const override {
        return CommonValue(value, kMixedXMLAttributesError, [&](const UIDRef& item, VoString& found) {
            return Utils<IExportOptionsUtils>()->GetStructureAttribute(item, altText, found);
        });
    }

    ErrorCode GetXMPMetadataValue(const VoString& nameSpace, const VoString& property, VoString& value) const override {
        return CommonValue(value, kMixedMetadataError, [&](const UIDRef& item, VoString& found) {
            return Utils<IExportOptionsUtils>()->GetXMPMetadataValue(item, nameSpace, property, found);
        });
    }

    void SetUseOriginalImage(bool on) override { SetBoolOption(kSetUseOriginalImageOptionCmdBoss, on); }
    void SetEpubType(const VoString& types) override { SetStringOption(kSetEpubTypeExportOptionCmdBoss, types); }
    void SetAriaRole(const VoString& role) override { SetStringOption(kSetEpubARIARoleExportOptionCmdBoss, role); }
    void SetCustomSizeType(CustomSizeType type) override {
        SetIntOption(kSetCustomSizeTypeExportOptiomCmdBoss, Stored(type));
    }
    void SetEditBoxCustomSize(const VoString& size) override {
        SetStringOption(kSetEditBoxCustomSizeExportOptionCmdBoss, size);
    }
    void SetCustomContentConversion(bool on) override { SetBoolOption(kSetCustomContentConvOptionCmdBoss, on); }
    void SetSVGExportType(SVGExportType type) override { SetIntOption(kSetSVGExportTypeCmdBoss, Stored(type)); }

    void SetApplyOnAllSVGs(bool applyOnAll, SVGExportType type) override {
        Apply(kSetApplyOnAllSVGsOptionCmdBoss, [&](ICommand& command) {
            return SetData<IBoolData>(command, applyOnAll) && SetData<IIntData>(command, Stored(type));
        });
    }

    void SetAriaLabelSourceType(const ARIALabelSource* source) override {
        if (!Verify(source, "nil ARIA label source")) return;  // Nothing to read the value from.
        SetIntOption(kSetEpubARIALabelSourceTypeExportOptionCmdBoss, Stored(*source));
    }
    void SetAriaLabel(const VoString& label) override { SetStringOption(kSetEpubARIALabelExportOptionCmdBoss, label); }

    std::vector<VoIID> CreateObservedProtocolList() const { return {IID_IHIERARCHY_CHANGE}; }

    void SelectionAttributeChanged(SuiteBroadcast* broadcast, ClassID message, const Notification& change) {
        // A nil list is reported and left alone, rather than written to.
        if (!Verify(broadcast, "ObjectExportOptionsSuiteLayoutCSB::SelectionAttributeChanged. broadcastData is nil"))
            return;
        if (message != kSelectionItemsChange || change.protocol != IID_IHIERARCHY_CHANGE || !change.changedBy) return;
        const ClassID command = GetClass(change.changedBy);
        if (command == kAddToHierarchyCmdBoss || command == kRemoveFromHierarchyCmdBoss) broadcast->insert(kIID);
    }

    void SetIntOption(ClassID command, int32_t value) { SetOption<IIntData>(command, value); }
    void SetBoolOption(ClassID command, bool value) { SetOption<IBoolData>(command, value); }
    void SetRealOption(ClassID command, VoReal value) { SetOption<IRealData>(command, value); }
    void SetStringOption(ClassID command, const VoString& value) { SetOption<IStringData>(command, value); }

private:
    template <class Data>
    static std::string_view MissingData() {
        if constexpr (std::is_same_v<Data, IIntData>) return "Missing IID_IINTDATA interface on command.";
        if constexpr (std::is_same_v<Data, IBoolData>) return "Missing IID_IBOOLDATA interface on command.";
        if constexpr (std::is_same_v<Data, IRealData>) return "Missing IID_IREALNUMBERDATA interface on command.";
        if constexpr (std::is_same_v<Data, IStringData>) return "Missing IID_ISTRINGDATA interface on command.";
    }

    template <class Data>
    static bool SetData(ICommand& command, const typename Data::Value& value, VoIID iid = Data::kIID) {
        const auto data = Query<Data>(&command, iid);
        if (!Verify(data, MissingData<Data>())) return false;
        data->Set(value);
        return true;
    }

    template <class Data>
    void SetOption(ClassID command, const typename Data::Value& value) {
        Verify(CanApplyExportOptions(), kCannotApply);
        Apply(command, [&](ICommand& created) { return SetData<Data>(created, value); });
    }

    void SetMetadataOption(ClassID command, const VoString& nameSpace, const VoString& property) {
        Verify(CanApplyExportOptions(), kCannotApply);
        Apply(command, [&](ICommand& created) {
            return SetData<IStringData>(created, nameSpace, IID_IMETADATAFIRSTSTRINGDATA) &&
                   SetData<IStringData>(created, property, IID_IMETADATASECONDSTRINGDATA);
        });
    }

    /// Processes the command for the selected items, once `fill` has given it its value. Its result is not passed on.
    template <class Fill>
    void Apply(ClassID commandClass, Fill fill) const {
        Verify(commandClass != kInvalidClass, "Invalid command class id.");
        const auto command = CmdUtils::CreateCommand(commandClass);
        // A command without its value has nothing to set.
        if (!command || !fill(*command)) return;
        command->SetItemList(SelectedItems());
        CmdUtils::ProcessCommand(command);
    }

    /// The value that every item resolves to. The first error is returned at once.
    template <class Resolve>
    ErrorCode CommonValue(VoString& value, ErrorCode mixed, Resolve resolve) const {
        Verify(CanApplyExportOptions(), kInvalidSelection);
        value = VoString();
        const UIDList items = SelectedItems();
        if (items.IsEmpty()) return kFailure;
        std::optional<VoString> common;
        bool differs = false;
        for (const UIDRef item : items) {
            VoString found;
            if (const ErrorCode error = resolve(item, found)) return error;
            if (!common) {
                common = found;
            } else if (found != *common) {
                differs = true;
            }
        }
        if (differs) return mixed;
        value = *common;
        return kSuccess;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectExportOptionsSuiteLayoutCSB, kObjectExportOptionsSuiteLayoutCSBImpl);
DEFINE_IMPLEMENTATION(SelectionExt<ObjectExportOptionsSuiteLayoutCSB>, kObjectExportOptionsSuiteLayoutCSBExtImpl);
