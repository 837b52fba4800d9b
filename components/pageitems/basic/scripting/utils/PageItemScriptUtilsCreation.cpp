/*
 * Carries out a script's request to create page items, and works out which parent a new item gets.
 * DoCreatePageItem marks the session as creating items, reads the location from the request and
 * runs a Creator. That finds the targets, calls the provider's callback once for each inside one
 * command sequence, then restacks the item and, for a text or a cell, moves it in.
 * ResolveCreationParent stands apart from that path: it turns an object into a parent for a new
 * item and may convert or group what is there first.
 */
#include <ranges>

#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentLayer.h"
#include "host/document/ILayerList.h"
#include "host/document/ILayerUtils.h"
#include "host/document/ISpread.h"
#include "host/document/ISpreadLayer.h"
#include "host/document/ISpreadList.h"
#include "host/geometry/ITransform.h"
#include "host/items/IGraphicFrameData.h"
#include "host/items/IHierarchy.h"
#include "host/items/StructureCmdData.h"
#include "host/objectmodel/Utils.h"
#include "host/placing/IPlaceGunUtils.h"
#include "host/scripting/IPrivateScriptUtils.h"
#include "host/selection/TextSelection.h"
#include "host/session/SessionState.h"
#include "host/text/ITableTarget.h"
#include "host/text/ITextLookupUtils.h"
#include "host/text/ITextModelCommands.h"
#include "host/values/ScopedValue.h"
#include "pageitems/ErrorIDs.h"
#include "pageitems/basic/scripting/support/ScriptCall.h"
#include "pageitems/basic/scripting/utils/ContainerState.h"
#include "pageitems/basic/scripting/utils/PageItemScriptUtils.h"
#include "pageitems/conversion/PageItemConversionIDs.h"
#include "pageitems/fitting/IFrameContentUtils.h"
#include "pageitems/hierarchy/IHierarchyUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

// Size of the box offered to the provider when it asks for nothing else: an origin of (20, 30)
// gives a box from (20, 30) to (30, 40).
constexpr VoPoint kDefaultSize{10, 10};

using Targets = std::vector<InterfacePtr<IVoUnknown>>;

/// Has a container show one of its states for as long as the scope lasts.
class [[nodiscard]] ShownState {
public:
    // The previous state is read before Show changes it. This relies on container_ being declared
    // ahead of previous_.
    explicit ShownState(const ContainerState& state)
        : container_(state.container), previous_(container_->GetActiveState()) {
        Show(state.index);
    }
    // A copy would switch the state back a second time, and too early.
    ShownState(const ShownState&) = delete;

    /// While a document is rebuilt, the earlier state may be gone.
    ~ShownState() {
        const bool exists = previous_ >= 0 && previous_ < container_->GetStateCount();
        // Outside a rebuild the earlier state is shown again without regard to the range test.
        // During one, a state that no longer exists is skipped.
        if (exists || !Utils<IPrivateScriptUtils>()->IsRebuildingDocument()) Show(previous_);
    }

private:
    void Show(int32_t state) const {
        if (state == container_->GetActiveState()) return;
        const Utils<IMultiStateUtils> states;
        // The utility is preferred when it is available; without it the container is switched
        // directly.
        states ? states->ShowState(GetUIDRef(container_), state) : container_->SetActiveState(state);
    }

    InterfacePtr<IMultiStateObject> container_;
    int32_t previous_;
};

// The child is the target when there is one, since new items go inside it. An empty container
// becomes the target itself.
Targets FirstChildOrItself(const IVoUnknown* container) {
    const UIDRef item = GetUIDRef(container);
    const UIDRef child = GetChildren(item).First();
    return {Query<IHierarchy>(child ? child : item)};
}

/// One call of `m_Create`, from the moment its parent is known.
class Creator {
public:
    // A reference object in the location takes the place of the object the script called.
    // database_ comes from parent_, so their order of declaration matters. The arguments are kept
    // by reference and must outlive the Creator.
    Creator(const IPageItemScriptUtils& utils, ScriptCall& call, const ScriptLocation& location)
        : utils_(utils),
          call_(call),
          location_(location),
          parent_(location.reference ? location.reference.get() : call.Object()),
          database_(parent_->GetDataBase(call.Context())) {}

    ErrorCode Run(const IPageItemScriptUtils::CreateCallback& create) {
        // A parent outside a document is refused before a target is looked up or a state is
        // switched.
        if (!Utils<IPrivateScriptUtils>()->QueryDocument(parent_, call_.Context())) return kFailure;
        const auto targets = FindTargets();
        if (!targets) return targets.Error();
        // An empty list is not an error from the lookup: it means that no spread or layer fits,
        // and gets an error of its own.
        if (targets->empty()) return kNoCreationTargetError;

        // Worked out once from the first target and reused for the others; only the target field
        // changes in the loop.
        IPageItemScriptUtils::Creation creation = DefaultGeometry(targets->front());
        UIDList created(database_);
        CmdUtils::SequenceContext sequence;
        for (const auto& target : *targets) {
            creation.target = target;
            const auto item = create(call_.Request(), creation);
            if (!item) return sequence.End(item.Error());
            // The callback can succeed and still name no item, which counts as a failure. Each
            // exit from the loop hands its error to the sequence, so the sequence is ended on
            // failure too.
            if (const ErrorCode error = *item ? Place(*item) : kFailure) return sequence.End(error);
            created.Append(*item);
        }
        if (const ErrorCode error = sequence.End()) return error;

        Verify(!created.IsEmpty(), "No page items created");
        // Items are created in the order of the targets and answered in reverse: for layers A and
        // B, the item on B comes first.
        std::ranges::reverse(created.UIDs());
        return created.Length() == 1 ? call_.AnswerItem(created.First()) : call_.AnswerItems(created);
    }

private:
    bool ParentIs(ScriptID type) const { return parent_->IsObjectType(call_.Context(), type); }
    bool IsBesideReference() const { return location_.position == en_Before || location_.position == en_After; }

    ErrorOr<Targets> FindTargets() {
        if (ParentIs(c_Page) || ParentIs(c_Spread) || ParentIs(c_MasterSpread) || ParentIs(c_Document)) {
            // A page, spread or document has no stacking place among items, so a position before
            // or after it is refused. The beginning and the end remain possible.
            if (IsBesideReference()) return Failure{call_.Invalid(p_ReferenceObjectPosition)};
            return FindSpreadLayers();
        }
        if (ParentIs(c_Layer) || ParentIs(c_CodeCflo)) return Failure{kScriptInvalidParentError};
        if (ParentIs(c_CodeAPrc)) {
            const auto state = StateOf(*parent_, call_.Context());
            if (!state) return Failure{kScriptInvalidParentError};
            // The state must stay shown while the items are created, so the guard lives in a
            // member and not in this function.
            shownState_.emplace(*state);
            return FirstChildOrItself(state->container);
        }
        if (!call_.IsFVX() && Utils<IPageItemTypeUtils>()->IsPushButton(parent_)) return FirstChildOrItself(parent_);

        // Texts and cells are not in the hierarchy, yet they can take an item: it is made first
        // and moved in by Place.
        if (!Has<IHierarchy>(parent_) && !ParentIs(c_Text) && !ParentIs(c_Cell))
            return Failure{kScriptInvalidParentError};
        // Comes before the next two tests because they concern a parent that takes the item in.
        // Beside a reference, the item goes into the layer of that reference, so a text frame is a
        // valid neighbour although it is no valid parent.
        if (IsBesideReference()) return FindLayerOfReference();
        if (Utils<ITextLookupUtils>()->IsTextContainer(parent_)) return Failure{kScriptInvalidParentError};
        // The lock is respected from kRk3ScriptVersion on; for older scripts this path creates in
        // a locked parent as well.
        if (call_.IsAtLeast(kRk3ScriptVersion) && !utils_.IsItemUnlocked(parent_)) return Failure{kLayerLockedError};
        return Targets{InterfacePtr<IScript>(parent_)};
    }

    ErrorOr<Targets> FindLayerOfReference() const {
        // Text is composed if needed, so a reference anchored in text leads to the layer of its
        // outermost frame.
        const UID uid = utils_.GetItemLayerUID(Query<IHierarchy>(parent_), call_.Context(), true);
        const auto layer = Query<ISpreadLayer>(database_, uid);
        if (!layer) return Failure{kFailure};
        if (call_.IsAtLeast(kRk3ScriptVersion) && !call_.IsFVX() && layer->IsLocked())
            return Failure{kLayerLockedError};
        return Targets{layer};
    }

    ErrorOr<Targets> FindSpreadLayers() const {
        Targets targets;
        const auto spread = Query<ISpread>(database_, FindSpread());
        // No spread gives an empty list, which Run turns into kNoCreationTargetError.
        if (!spread) return targets;
        const bool isGuide = Utils<IPrivateScriptUtils>()->IsKindOf(call_.Request().GetObjectClass(), c_Guide);
        for (const UIDRef requested : RequestedLayers()) {
            // A document layer has separate spread layers for guides and for items on each spread,
            // so the class being created picks which one is used.
            const UID uid =
                spread->GetSpreadLayerUID(requested.uid, isGuide ? LayerContent::kGuides : LayerContent::kItems);
            const auto layer = Query<ISpreadLayer>(database_, uid);
            if (!layer) continue;
            // One locked layer among those requested fails the whole call, even when others are
            // open. This happens before the callback runs, so no item has been made yet.
            if (layer->IsLocked() && !call_.IsFVX()) return Failure{kLayerLockedError};
            targets.push_back(layer);
        }
        return targets;
    }

    UIDList RequestedLayers() const {
        // The choice falls from the layer parameter to the layer property, then to the active
        // layer and at last to the first user layer.
        auto objects = call_.IfReadable(c_Layer, As::kObjects);
        if (!objects) objects = call_.IfReadable(p_ItemLayer, As::kObjects);
        if (!objects) {
            const auto document = QueryDocument(database_);
            if (const auto active = Utils<ILayerUtils>()->QueryActiveLayer(document)) return GetUIDRef(active);
            return {database_, Query<ILayerList>(document)->GetLayerUID(ILayerList::kFirstUserLayer)};
        }
        UIDList layers(database_);
        for (const auto& layer : *objects) {
            // Layers of another document are dropped. If none are left, the list is empty and the
            // call ends without a target.
            if (GetDataBase(layer) == database_) layers.Append(GetUID(layer));
        }
        return layers;
    }

    /// In a document, a group goes where its first member is, and all else to the first spread.
    UID FindSpread() const {
        if (!ParentIs(c_Document)) return Query<IHierarchy>(parent_)->GetSpreadUID();
        if (call_.Request().GetObjectClass() != c_Group || !call_.IsAtLeast(kRk5ScriptVersion) || call_.IsFVX()) {
            return GetSpreads(database_)[0];
        }
        const auto members = call_.IfReadable(p_GroupItems, As::kObjects);
        const auto first = members && !members->empty() ? Query<IHierarchy>(members->front()) : nullptr;
        // A group without a readable first member has no place to go: the invalid UID finds no
        // spread, and so no target.
        if (!first) return kInvalidUID;

        // A member of another document names no spread of this one, and is the provider's to refuse.
        return GetDataBase(first) == database_ ? first->GetSpreadUID() : GetSpreads(database_)[0];
    }

    /// A parent without an origin, such as a text, measures from (0, 0).
    IPageItemScriptUtils::Creation DefaultGeometry(const IVoUnknown* target) const {
        // Inside a spline or group the box is given in the coordinates of that item, from (0, 0)
        // to (10, 10). Elsewhere it starts at the parent's origin in pasteboard coordinates, so
        // read the box together with its space.
        if (GetClass(target) == kSplineItemBoss || GetClass(target) == kGroupItemBoss) {
            return {parent_, nullptr, {{0, 0}, kDefaultSize}, Transform::CoordinateSpace::Inner()};
        }
        const auto found = utils_.GetParentOrigin(parent_, call_.Request());
        const VoPoint origin = found ? *found : VoPoint{};
        return {parent_, nullptr, {origin, origin + kDefaultSize}, Transform::CoordinateSpace::Pasteboard()};
    }

    ErrorCode Place(const UIDRef& item) const {
        if (const ErrorCode error = Restack(item)) return error;
        if (ParentIs(c_Text)) return AnchorInText(item);
        return ParentIs(c_Cell) ? PutInCell(item) : kSuccess;
    }

    ErrorCode Restack(const UIDRef& item) const {
        // Without a position in the request, the item stays where the provider put it.
        if (location_.position == en_Unknown) return kSuccess;
        // The front of the stack counts as the beginning, so Before and AtBeginning bring the item
        // forward, and After and AtEnd send it back.
        const bool forward = location_.position == en_Before || location_.position == en_AtBeginning;
        NewCommand restack(forward ? kBringToFrontCmdBoss : kSendToBackCmdBoss, item);
        if (IsBesideReference()) {
            if (!location_.reference) return kFailure;
            // The reference goes along with the command for Before and After only, which tells
            // them from a move to the very front or back.
            restack.Set<IUIDData>(GetUIDRef(location_.reference));
        }
        return restack.Process();
    }

    bool CanReuseAnchor(const ITextModel& story, TextIndex index) const {
        // Verify stands last, so it complains about a missing anchor character only when reuse was
        // asked for. A false answer makes AnchorInText insert a new one.
        return !call_.IsAtLeast(kRk3ScriptVersion) &&
               Utils<IPrivateScriptUtils>()->ReusesAnchorCharacters(call_.Context()) &&
               Verify(story.GetCharacter(index) == kAnchorCharacter,
                      "DoCreatePageItem(): Anchor not found! Cannot use existing.");
    }

    ErrorCode AnchorInText(const UIDRef& item) const {
        const auto target = Query<ITextTarget>(parent_);
        const auto story = target ? target->QueryTextModel() : nullptr;
        const auto editor = Query<ITextModelCommands>(story);
        if (!editor) return kFailure;

        // Read before the insertion, so the same index then names the new anchor character.
        const TextIndex index = target->GetFocus().start;
        if (!CanReuseAnchor(*story, index)) {
            const auto insert = editor->CreateInsertCommand(index, {&kAnchorCharacter, 1});
            if (const ErrorCode error = CmdUtils::ProcessCommand(insert)) return error;
        }
        // The item is moved to the origin before it is anchored, which clears the position it was
        // created at.
        if (const auto transform = Query<ITransform>(item)) transform->TranslateItemTo({0, 0});
        return NewCommand(kAnchorItemCmdBoss, GetUIDRef(story))
            .Set<IRangeData>(TextSpan{index, index})
            .Set<IUIDData>(item)
            .Process();
    }

    ErrorCode PutInCell(const UIDRef& item) const {
        const auto area = Query<ITableTarget>(parent_);
        if (!area) return kFailure;
        const UIDList cells = area->GetCells();
        // An area without cells is no error: the item stays on its layer and the call succeeds.
        if (cells.IsEmpty()) return kSuccess;
        const auto table = Query<ITableCommands>(area->GetTable());
        return table ? table->SetCellContent(cells, item) : kFailure;
    }

    const IPageItemScriptUtils& utils_;
    ScriptCall& call_;
    const ScriptLocation& location_;
    IScript* parent_;
    IDataBase* database_;
    // Empty unless the parent is a state of a container. It is released with the Creator, after
    // the answer has been given, and then shows the earlier state again.
    std::optional<ShownState> shownState_;
};

// Success here means that creation may go on, not that something was converted. Parents that are
// no frames, are graphic frames already or are flex containers stay as they are.
ErrorCode MakeGraphicFrame(const UIDRef& parent, const RequestContext& context) {
    const auto frame = Query<IGraphicFrameData>(parent);
    if (!frame || frame->IsGraphicFrame() || Utils<IPageItemTypeUtils>()->IsFlexLayoutContainer(parent))
        return kSuccess;
    // A frame that cannot become graphic is left alone, also without an error. Under isFVX this
    // test is skipped and the command is run.
    if (!context.isFVX && !Utils<IFrameContentUtils>()->CanConvertToGraphic(parent)) return kSuccess;
    return NewCommand(kConvertItemToFrameCmdBoss, parent).Process();
}

ErrorOr<UIDRef> GroupOf(const UIDList& members) {
    NewCommand group(kGroupCmdBoss);
    group.Set<IGroupCmdData>(members);
    // An empty member list needs this flag, since ParentInContainer also asks for a group before
    // there is something to put in it.
    if (members.IsEmpty()) group.Set<IIntData>(kAllowEmptyGroup);
    if (const ErrorCode error = group.Process()) return Failure{error};
    return group.Get()->GetItemList().First();
}

/// A container with states holds one child, so new items go into a group, unless they are that group.
ErrorOr<UIDRef> ParentInContainer(const UIDRef& container, ScriptID newClass) {
    const UIDList children = GetChildren(container);
    if (!children.IsEmpty()) {
        Verify(children.Length() == 1, "parentHier->GetChildCount() == 1");
        // A lone child that is not a group is wrapped in a new group, which then becomes the
        // parent.
        return GetClass(children.First()) == kGroupItemBoss ? children.First() : GroupOf(children.First());
    }
    // In an empty container, a new group can be the one child itself; another group around it
    // would add a needless level.
    if (newClass == c_Group) return container;
    const auto group = GroupOf(children);
    if (!group) return group;
    // The container is empty at this point, so the new group has no members whose place it could
    // take and must be put into the container by hand.
    if (const ErrorCode error = Utils<IHierarchyUtils>()->AddToHierarchy(*group, container.uid)) return Failure{error};
    return group;
}

}  // namespace

ErrorCode PageItemScriptUtils::DoCreatePageItem(IScriptRequestData& request, IScript* target,
                                                const CreateCallback& create) const {
    const auto state = QuerySession<IScriptingState>();
    // Restores the earlier state on every way out, including the error returns below, and so also
    // supports nested calls.
    const ScopeExit restoreState([&state, saved = state->Get()] { state->Set(saved); });
    state->Set(ScriptingState::kCreatingItems);

    const auto location = Utils<IPrivateScriptUtils>()->GetLocationParameter(request, c_PageItem);
    if (!location) return location.Error();
    ScriptCall call(m_Create, request, target);
    // The Creator keeps references to the call and the location. Both are locals declared before
    // it and outlast this expression.
    return Creator(*this, call, *location).Run(create);
}

ErrorOr<UIDRef> PageItemScriptUtils::ResolveCreationParent(const IScriptRequestData& request,
                                                           IVoUnknown* parent) const {
    const RequestContext& context = request.GetRequestContext();
    const UIDRef item = GetUIDRef(parent);
    const auto script = Query<IScript>(parent);
    // An object held by the place gun cannot take new items. This is tested first, before a frame
    // could be converted for nothing.
    if ((script && script->IsObjectType(context, c_PlaceGun)) || Utils<IPlaceGunUtils>()->IsHeldByPlaceGun(item)) {
        return Failure{kInPlaceGunError};
    }
    // Conversion comes before the check for states, so a container is looked at in its final form.
    // Both steps may change the document, even though the method is const and reads like a lookup.
    if (item) {
        if (const ErrorCode error = MakeGraphicFrame(item, context)) return Failure{error};
        return Has<IMultiStateObject>(item) ? ParentInContainer(item, request.GetObjectClass()) : item;
    }
    // Texts and cells have no UID to act as parent. The database alone tells where the item is to
    // be made; Place moves it in later.
    if (const auto text = Query<ITextTarget>(parent)) return UIDRef{text->GetFocus().story.database, kInvalidUID};
    if (const auto cell = Query<ITableTarget>(parent)) return UIDRef{cell->GetTable().database, kInvalidUID};
    return Failure{kScriptMissingObjectError};
}
