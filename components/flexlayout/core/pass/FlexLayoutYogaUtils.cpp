/*
 * Runs flex layout passes with Yoga. A pass builds a tree of Yoga nodes from a container and its
 * untransformed nested containers, calculates it, and writes the results back to the page items.
 * Transformed nested containers are leaves of that tree and get passes of their own, so `RunPass`,
 * `LayOut` and `RunNestedPass` call each other recursively. Two file-wide variables guard this:
 * one names the root being laid out, the other bars every pass during write-back. A turned
 * container is stood upright while it is measured and laid out, and gets its own matrix back at
 * the end.
 */
#include <optional>
#include "flexlayout/core/pass/FlexItems.h"
#include "flexlayout/core/pass/LayoutResults.h"
#include "flexlayout/core/pass/YogaStyle.h"
#include "flexlayout/core/pass/YogaTree.h"
#include "flexlayout/core/support/FlexNotices.h"
#include "flexlayout/core/support/ScopedSessionFlag.h"
#include "host/drawing/DrawingIDs.h"
#include "host/geometry/IGeometry.h"
#include "host/geometry/ITransform.h"
#include "host/geometry/Spaces.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/ISession.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/ISelectionHitUtils.h"
#include "host/session/ILayoutUpdateStateUtils.h"
#include "host/session/TqlUsageLoggingManager.h"
#include "host/values/ScopedValue.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"
#include "pageitems/flexlayout/IFlexLayoutYogaUtils.h"

namespace {

/// The root whose pass is running, which `YogaLayoutDisabler` keeps from starting another.
const IHierarchy* sRunningRoot = nullptr;
using YogaLayoutDisabler = ScopedValue<const IHierarchy*>;

/// While results are written back, no pass at all may start.
bool sFlexLayoutApplying = false;

/// The matrix that would stand the item upright on the pasteboard, where the layout measures. None when it is upright.
std::optional<VoMatrix> UprightMatrixFor(const IHierarchy& item) {
    const auto parent = item.QueryParent();
    const VoMatrix outer = parent ? InnerToPasteboardMatrix(parent) : VoMatrix{};
    // The inverse cancels all that the ancestors do: under a parent turned by 30 degrees the item
    // gets a turn of -30, and the product is the identity. A matrix with a zero determinant has no
    // inverse, so then only the item's own turn is looked at.
    if (AnalyzeMatrix(outer).IsTurned() && !IsZero(outer.Determinant())) return outer.Inverse();
    // Here the identity is enough: an item with a turn of 90 degrees of its own simply loses it
    // for the time being.
    return AnalyzeTransform(&item).IsTurned() ? std::optional(VoMatrix{}) : std::nullopt;
}

/// Undoes rotation, skew and flips, the item's own or its ancestors', until the scope ends. Its children turn with it.
class [[nodiscard]] RemoveTransform {
public:
    explicit RemoveTransform(const IHierarchy& item) : transform_(Query<ITransform>(&item)) {
        const auto upright = UprightMatrixFor(item);
        // `saved_` stays empty on this path, which tells the destructor that there is nothing to
        // put back.
        if (!transform_ || !upright) return;
        saved_ = transform_->GetInnerToParentMatrix();
        transform_->SetInnerToParentMatrix(*upright);
    }
    RemoveTransform(const RemoveTransform&) = delete;
    ~RemoveTransform() {
        if (saved_) transform_->SetInnerToParentMatrix(*saved_);
    }

private:
    InterfacePtr<ITransform> transform_;
    std::optional<VoMatrix> saved_;
};

void RunPass(const IHierarchy* item, ContainerNode role);

/// A transformed container is a leaf of its parent's tree, and has its own pass within the parent's.
void RunNestedPass(const IHierarchy* container, ContainerNode role) {
    // The nested container can have the same root as the running pass, and `RunPass` would then
    // turn it away. The former root comes back when this scope ends.
    const YogaLayoutDisabler setAside(sRunningRoot, nullptr);
    RunPass(container, role);
}

void BuildYogaTree(YogaTree& tree, YGNodeRef parentNode, const IHierarchy& parent);

/// Styles the node of one child of a container, and builds the tree below it when it is a nested container that joins
/// the same calculation.
void StyleChildNode(YogaTree& tree, YGNodeRef node, const UIDRef& childRef, const ChildReader& siblings) {
    const auto child = Query<IHierarchy>(childRef);
    // The caller has already made the node and inserts it even when this returns early.
    if (!Verify(child, "Child hierarchy is null")) return;

    const auto nested = QueryFlexContainer(child);
    if (!nested) {
        ApplyChildStyle(node, *child, siblings);
    } else if (AnalyzeTransform(child).IsTransformed()) {
        // A hugging container takes its size from its children, so its own pass must run before
        // its node is styled for the parent's calculation. Without hug on either side, no pass is
        // needed at this point.
        if (HasMode(nested->GetAttributes(), FlexSizeMode::kHug)) RunNestedPass(child, ContainerNode::kPassRoot);
        ApplyContainerStyle(node, *child, ContainerNode::kInParentTree);
    } else {
        // Joins the parent's calculation, so its children are added below its node instead of
        // being laid out separately.
        ApplyContainerStyle(node, *child, ContainerNode::kInParentTree);
        BuildYogaTree(tree, node, *child);
    }
}

void BuildYogaTree(YogaTree& tree, YGNodeRef parentNode, const IHierarchy& parent) {
    const UIDList children = parent.GetChildren();
    const ChildReader siblings(parent);
    for (int32_t at = 0; at < children.Length(); ++at) {
        // Each child gets a node, even one that cannot be styled, so that node indexes and child
        // indexes stay the same.
        const YGNodeRef node = tree.AddNode();
        StyleChildNode(tree, node, children.GetRef(at), siblings);
        YGNodeInsertChild(parentNode, node, at);
    }
}

UIDList WriteBack(YGNodeRef node, const IHierarchy& container) {
    const ScopedSessionFlag announced(FolvaneSessionDataStoreKeyType::kFlexLayoutApplyingKey);
    // `RunPass` tests this variable, so changes made by the write-back cannot start a pass. It is
    // reset when the function returns, before `LayOut` goes on to the nested passes, which would
    // otherwise be refused.
    const ScopedValue applying(sFlexLayoutApplying, true);
    return ApplyLayoutResults(node, GetUIDRef(&container));
}

void LayOut(const IHierarchy& container, ContainerNode role) {
    if (container.GetChildCount() == 0) return;
    // Declared first, so that it is undone last: measuring, writing back and the nested passes
    // below all happen while the container stands upright.
    const RemoveTransform upright(container);
    // Counts the container and its direct children; nested containers add further nodes while the
    // tree is built.
    YogaTree tree(1 + static_cast<std::size_t>(container.GetChildCount()));
    const YGNodeRef node = tree.AddNode();
    ApplyContainerStyle(node, container, role);
    BuildYogaTree(tree, node, container);
    // Both available sizes are undefined, so the root node's size follows from its style and its
    // children, not from a surrounding area.
    YGNodeCalculateLayout(node, YGUndefined, YGUndefined, YGDirectionLTR);
    // The write-back returns the nested containers that still need a pass, which start as sized
    // roots because the parent's results are already in place.
    for (const UIDRef nested : WriteBack(node, container)) {
        RunNestedPass(Query<IHierarchy>(nested), ContainerNode::kSizedPassRoot);
    }
}

void TellActiveView(const IHierarchy& container) {
    const auto context = QuerySession<IActiveContext>();
    const auto view = context ? context->QuerySetting(IID_ICONTROLVIEW, false) : nullptr;
    const Utils<ISelectionHitUtils> views;
    // Without an active view there is nobody to tell, and the layout stands as it is.
    if (!view || !views) return;
    UIDList items = GetUIDRef(&container);
    // The descendants are included because a pass can move items on any level, not just the
    // container.
    items.Append(container.GetDescendents(IGeometry::kIID, false));
    views->NoteItemsLaidOut(*view, items);
}

// The root serves only for the checks and the guard; the layout itself starts at `item`. A caller
// that wants the whole tree laid out must therefore pass its root, as the record commands do.
void RunPass(const IHierarchy* item, ContainerNode role) {
    if (sFlexLayoutApplying || Utils<ILayoutUpdateStateUtils>()->IsLayoutUpdateSuspended()) return;
    const Utils<IFlexLayoutUtils> flex;
    const auto root = flex->QueryRootFlexContainer(item);
    if (!Verify(root, "Called FlexLayout without a container")) return;
    if (QueryFlexContainer(item) && flex->SelectionHasTransformedFlexItem()) {
        TqlUsageLoggingManager::LogUsageEvent(FlexOnCanvasEvent("Transform", 1));
    }
    // The second test stops a pass that was set off from within a pass on the same root. A pass on
    // a different root may still run inside it.
    if (root->GetChildCount() == 0 || sRunningRoot == root) return;

    const YogaLayoutDisabler running(sRunningRoot, root);
    LayOut(*item, role);
    TellActiveView(*item);
}

class FlexLayoutYogaUtils final : public CVoUnknown<IFlexLayoutYogaUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // Outside callers start as a plain pass root; the sized role is reserved for nested passes
    // after a write-back.
    void RunFlexLayout(IHierarchy* container) const override { RunPass(container, ContainerNode::kPassRoot); }
    bool IsTransformed(const IHierarchy* item) const override { return AnalyzeTransform(item).IsTransformed(); }
};

}  // namespace

DEFINE_IMPLEMENTATION(FlexLayoutYogaUtils, kFlexLayoutYogaUtilsImpl);
