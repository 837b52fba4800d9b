/*
 * Creates one page item from the command's data and hooks it into the document. Do makes or takes
 * over the object, gives it adornments, first bounds and the frame flag, and puts it in the
 * command's item list; then a sequence styles it, signals the responders and adds it to its
 * parent. Failures stop this chain early, so a later step can rely on the earlier ones. DoNotify
 * afterwards announces the hierarchy change from the parent.
 */
#include "host/commands/Command.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/IGraphicBounds.h"
#include "host/items/IGraphicFrameData.h"
#include "host/notify/Signals.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/creation/NewItemDefaults.h"
#include "pageitems/basic/creation/StandardAdornments.h"
#include "pageitems/basic/support/Broadcast.h"
#include "pageitems/creation/INewPISignalData.h"
#include "pageitems/creation/INewPageItemCmdData.h"
#include "pageitems/hierarchy/AddToParent.h"

namespace {

/// Gives a dead reference for an unknown class.
UIDRef MakeObject(const INewPageItemCmdData& data) {
    IDataBase* database = data.GetDataBase();
    // The empty reference fails the Exists test in Do, so a request without a database ends in
    // Fail instead of a null dereference.
    if (!database) return {};
    // A preset UID wins over the class ID. No UID is allocated then, and Do goes on only if the
    // preset reference exists.
    return {database, data.GetPresetUID() ? data.GetPresetUID() : database->NewUID(data.GetClassID())};
}

// Uses the first two points and ignores further ones; with fewer than two the bounds stay as they
// were. IGraphicBounds is optional, while a missing IGeometry is reported.
void SetFirstBounds(const UIDRef& item, const INewPageItemCmdData::Points& points) {
    if (points.size() < 2) return;
    const VoRect bounds = VoRect::Spanning(points[0], points[1]);
    if (const auto graphic = Query<IGraphicBounds>(item)) graphic->SetBounds(bounds);
    const auto geometry = Query<IGeometry>(item);
    if (Verify(geometry, "Page item must support IGeometry!")) geometry->SetStrokeBoundingBox(bounds);
}

void MarkAsGraphicFrame(const UIDRef& item) {
    if (const auto frame = Query<IGraphicFrameData>(item)) frame->SetGraphicFrame(true);
}

/// Makes a page item as `INewPageItemCmdData` describes it. After a failure, the rollback takes the item away.
class NewPageItemCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override { SetTarget(Request().GetDataBase()); }

    void Do() override {
        if (IsDone()) return;
        const INewPageItemCmdData& data = Request();
        const UIDRef item = MakeObject(data);
        if (!item.Exists()) return Fail();

        AddAdornments(item);
        if (data.HasPoints()) SetFirstBounds(item, data.GetPoints());
        if (data.IsGraphicFrameMode()) MarkAsGraphicFrame(item);
        SetItemList(item);

        // The sequence lives until Do returns, by either way out, so styling, responders and
        // parenting all run inside it.
        const CmdUtils::SequenceContext sequence(GetName());
        if (data.HasGraphicAttributes()) {
            AddGraphicDefaults(item, data.GetGraphicAttrMode(), data.GetStylePolicy());
            // AddGraphicDefaults is judged by the error state, not by a result. Leaving here keeps
            // a half-styled item from the responders and the parent.
            if (ErrorUtils::HasFailed()) return;
        } else {
            AddRootStyle(item);
        }
        // Responders are signalled before this command adds the item to its parent, and a result
        // other than kSuccess keeps it out of the hierarchy.
        if (SignalResponders(item) == kSuccess && data.HasParent()) AddToParent(item, Parent());
    }

    void DoNotify() override {
        if (Request().HasParent()) BroadcastFrom(Parent(), *this, kNewPageItemCmdBoss, IID_IHIERARCHY_CHANGE);
    }

    VoString CreateName() const override { return "Add New Item"; }

    const INewPageItemCmdData& Request() const { return Data<INewPageItemCmdData>(); }
    UIDRef Parent() const { return {Request().GetDataBase(), Request().GetParent()}; }

    ErrorCode SignalResponders(const UIDRef& item) {
        const auto signal = CreateObject<ISignalMgr>(kNewPISignalBoss);
        Query<INewPISignalData>(signal)->Set(this, item);
        return signal->Signal(kNewPISignalService);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(NewPageItemCmd, kNewPageItemCmdImpl);
