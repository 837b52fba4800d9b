#include "host/commands/CmdUtils.h"
#include "host/commands/Command.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/StructureCmdData.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/ICopyUtils.h"
#include "host/placing/IPastedContentUtils.h"
#include "host/session/IClassNameUtils.h"
#include "host/session/IUsageLogger.h"
#include "host/styles/IStyleMappingSession.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/placing/GraphicFrames.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/creation/CreationIDs.h"
#include "pageitems/hierarchy/AddToParent.h"
#include "pageitems/state/IDrawOptionOverrides.h"

namespace {

/// A new frame starts out so, before it takes the bounds of its content.
constexpr VoRect kInitialFrameBounds{0, 0, 10, 10};

/// An override that the item stores has come along with the copy; this is for one that its document keeps.
ErrorCode CopyDrawOptionOverride(const UIDRef& from, const UIDRef& to) {
    const auto prefs = QuerySessionPreferences<IDisplayPrefs>();
    const auto source = Query<IDrawOptionOverrides>(from);
    if (!prefs || prefs->UsesObjectLevel() || !source) return kSuccess;
    const DisplaySetting setting = source->GetDrawOptionOverride(OverrideLocation::kUseDisplayPreferences);
    if (setting == DisplaySetting::kNone) return kSuccess;
    return NewCommand(kSetDrawOptionOverrideCmdBoss, to)
        .With<ISetDrawOptionOverrideCmdData>([&](auto& data) { data.SetDrawOption(setting); })
        .Process();
}

void CarryOverDocumentData(const UIDRef& original, const UIDRef& copy) {
    const Utils<IXMLUtils> xml;
    if (xml && xml->CopyElement(original, copy, IXMLUtils::kAsLastElement) != kSuccess) return;
    if (const Utils<ISwatchImportUtils> swatches; swatches) swatches->AdoptSwatches(copy);
    CopyDrawOptionOverride(original, copy);
}

void CarryOverImageProfile(const UIDRef& original, const UIDRef& copy) {
    const Utils<IImageProfileUtils> profiles;
    if (profiles && GetClass(copy) == kImageItemBoss && Has(copy, IID_IIMAGEITEM))
        profiles->CopyProfile(original, copy);
}

/// The frame takes the content's bounds and matrix, so that the content stays where it was.
ErrorCode WrapInFrame(const UIDRef& content, const UIDRef& frame) {
    const auto transform = Query<ITransform>(content);
    if (!transform) return kFailure;
    Query<IGeometry>(frame)->SetPathBoundingBox(ClippedBounds(content));
    Query<ITransform>(frame)->SetInnerToParentMatrix(transform->GetInnerToParentMatrix());
    transform->SetInnerToParentMatrix({});
    return Query<IHierarchy>(frame)->Add(Query<IHierarchy>(content));
}

void PositionFrame(ITransform& frame, const CopyRequest& request) {
    if (!request.matrix.IsIdentity()) frame.SetInnerToParentMatrix(request.matrix);
    if (IsZero(request.offset.x) && IsZero(request.offset.y)) return;
    frame.PreConcat(VoMatrix::Translation(request.offset).PermuteLeftPast(InnerToPasteboardMatrix(&frame)));
}

void AddClassOf(const UIDRef& item, const std::string& key, UsageEvent& event) {
    const Utils<IClassNameUtils> names;
    event.Add(key + "ClassID", std::to_string(GetClass(item).Get()));
    event.Add(key + "ClassName", names ? names->GetClassName(GetClass(item)) : "");
}

void LogPaste(const UIDRef& pasted, const UIDRef& frame, ErrorCode result) {
    const auto logger = QuerySession<IUsageLogger>();
    if (!logger || !logger->IsEnabled()) return;
    UsageEvent event{{"ClipboardActions", "ClipboardActionsInfo", "ClipboardActions"}};
    event.Add("PasteType", "PasteGraphicItemCmd");
    AddClassOf(pasted, "PastedItem", event);
    event.Add("IsScrapDB", Utils<ICopyUtils>()->IsScrapDataBase(pasted.database) ? "1" : "0");
    AddClassOf(frame, "PastedItemDestination", event);
    event.Add("PasteStatus", std::to_string(result));
    logger->LogEvent(std::move(event));
}

/// Copies one graphic from the clipboard into a frame: the target, or else a new one under the target. Its item list
/// is then the copy or the new frame, and one invalid UID when there is neither.
class PasteGraphicItemCmd final : public Command {
public:
    using Command::Command;

private:
    const CopyRequest& Request() const { return Data<IDuplicateCmdData>().Get(); }
    UIDRef Original() const { return Request().items.First(); }

    void Do() override {
        const UIDRef& target = Request().target;
        const StyleTransferScope transfer(Original().database, target.database);
        Verify(Request().items.Length() == 1, "PasteGraphicItemCmd bad item list (should be just one)!");

        const UIDList copies = Utils<ICopyUtils>()->CopyItems(Request().items, target.database);
        if (ErrorUtils::HasFailed()) return GiveUp();
        Verify(copies.Length() == 1, "PasteGraphicItemCmd can only handle one object at a time!");
        if (copies.IsEmpty()) return GiveUp();
        pasted_ = copies.First();
        SetItemList(copies);
        CarryOverDocumentData(Original(), pasted_);

        if (Has<IGraphicFrameData>(target)) return LogPaste(pasted_, target, PasteInto(target));
        const UIDRef frame = CreateGraphicFrame(target, kInitialFrameBounds, true);
        if (!frame) return GiveUp();
        LogPaste(pasted_, frame, PasteIntoNew(frame));
        SetItemList(frame);
    }

    ErrorCode PasteInto(const UIDRef& frame) const {
        if (const ErrorCode error = AddToParent(pasted_, frame)) return error;
        CarryOverImageProfile(Original(), pasted_);
        Query<IGraphicFrameData>(frame)->SetGraphicFrame(true);
        return kSuccess;
    }

    ErrorCode PasteIntoNew(const UIDRef& frame) const {
        const ErrorCode result = CopyDrawOptionOverride(pasted_, frame);
        CarryOverImageProfile(Original(), pasted_);
        if (const ErrorCode error = WrapInFrame(pasted_, frame)) return ErrorUtils::PassOn(error);
        PositionFrame(*Query<ITransform>(frame), Request());
        return result;
    }

    void GiveUp() {
        pasted_ = {};
        SetItemList(UIDList(Request().target.database, kInvalidUID));
        if (!ErrorUtils::HasFailed()) Fail();
    }

    void DoNotify() override {
        if (!pasted_) return;
        BroadcastFrom(Request().target, *this, kNewPageItemCmdBoss, IID_IHIERARCHY_CHANGE);
        BroadcastIn(pasted_.database, *this, kAddToHierarchyCmdBoss, IID_IHIERARCHY_CHANGE);
    }

    VoString CreateName() const override { return "Paste Image Item"; }
    void SetUpTarget() override { SetTarget(Request().target.database); }

    UIDRef pasted_;
};

}  // namespace

DEFINE_IMPLEMENTATION(PasteGraphicItemCmd, kPasteGraphicItemCmdImpl);
