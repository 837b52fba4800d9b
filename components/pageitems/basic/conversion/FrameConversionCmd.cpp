/*
 * Runs the frame conversions and supplies the steps they share. Do hands each convertible item to
 * the derived class's Convert, which may note new text frames; DoNotify later reports these
 * together with all listed items. The helpers change the document through further commands.
 */
#include "pageitems/basic/conversion/FrameConversionCmd.h"

#include "host/attributes/AttributeCmdData.h"
#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/attributes/IXPUtils.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IScrapItem.h"
#include "host/text/IStandOffRef.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/fitting/FittingIDs.h"

namespace {

void Delete(const UIDRef& object) {
    const auto scrap = Query<IScrapItem>(object);
    if (const auto command = scrap ? scrap->CreateDeleteCommand() : nullptr) CmdUtils::ProcessCommand(command);
}

}  // namespace

void FrameConversionCmd::Do() {
    // Starts afresh, so that running the command again does not announce frames noted in an
    // earlier run.
    newTextFrames_.Clear();
    for (const UIDRef item : Items()) {
        if (!Has(item, IID_IFIXEDCONTENTTYPE)) Convert(item);
    }
}

void FrameConversionCmd::DoNotify() {
    auto details = ChangedItems(Items());
    for (const UID uid : newTextFrames_.UIDs()) details->ItemAdded(uid);
    // Details go with this broadcast alone; they are moved into it and cannot be used afterwards.
    // Items that Do skipped for their fixed content type are listed in them too.
    Broadcast(*this, IID_IGRAPHICFRAMEDATA, std::move(details));
    Broadcast(*this, IID_ISTORYOPTIONS);
}

void FrameConversionCmd::DeleteContent(const UIDRef& frame) { Delete(GetChildren(frame).First()); }

void FrameConversionCmd::DeleteStandOff(const UIDRef& frame) {
    if (const auto standOff = Query<IStandOffRef>(frame)) Delete({frame.database, standOff->GetStandOffUID()});
}

ErrorCode FrameConversionCmd::RemoveContentEffects(const UIDRef& frame) {
    const auto applied = Query<IGraphicStyleAttributeBossList>(frame);
    if (!applied) return kSuccess;

    // The classes are gathered first and removed by one command, so the attribute list is not
    // altered while it is being read. With none to remove the result is success, and no command is
    // made.
    std::vector<ClassID> effects;
    for (const Attribute& attribute : applied->GetAttributes()) {
        const ClassID attributeClass = GetClass(attribute);
        if (Utils<IXPUtils>()->GetEffectTarget(attributeClass) == EffectTarget::kContent) {
            effects.push_back(attributeClass);
        }
    }
    if (effects.empty()) return kSuccess;
    return NewCommand(kRemoveAttributesCmdBoss, frame).Set<IRemoveAttributesCmdData>(std::move(effects)).Process();
}

void FrameConversionCmd::SetGraphicFrame(const UIDRef& frame, bool isGraphicFrame) {
    NewCommand(kSetGraphicFrameDataCmdBoss, frame).Set<IBoolData>(isGraphicFrame).Process();
}
