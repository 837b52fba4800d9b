#pragma once

#include <functional>
#include <vector>

#include "host/database/UIDList.h"
#include "host/selection/ILayoutSelection.h"
#include "pageitems/flexlayout/FlexLayoutIDs.h"

class IGeometry;
class IHierarchy;
struct Click;
struct GraphicsData;

/// How near the selection comes to an item of a flex tree.
enum class FlexSelectionState : int16_t {
    kUnrelated = 0,
    kSelected = 1,  ///< The item or its parent. Also the root of a tree of which nothing is selected.
    kChildSelected = 2,
};

/// An item whose selection marks are drawn.
struct FlexTreeEntry {
    enum class Kind : int32_t {
        kItem = 1,
        kTestedItem = 3,  ///< The caller's filter refused it, but it passes the host's test of its geometry.
        kChild = 8,
    };

    UIDRef item;
    Kind kind;

    bool operator==(const FlexTreeEntry&) const = default;
};

/// Selection in flex trees, for the host's layout tools. Each click goes one level deeper than what is selected.
class IFlexSelectionUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFLEXSELECTIONUTILS;

    /// What a tool found under the pointer.
    struct Hit {
        InterfacePtr<IVoUnknown> item;
        InterfacePtr<IVoUnknown> otherItem{};
    };

    using Filter = std::function<bool(const IGeometry& item)>;
    using Resolver = std::function<InterfacePtr<IGeometry>(const Click& click)>;

    /// Selects the item that the click means, in the tree of `hitItem`. With `kAdd`, one that is selected already is
    /// deselected. Answers whether the selection changed.
    virtual bool SelectHitItemInFlexTree(const IVoUnknown* hitItem, SelectionAction action, const Click& click,
                                         ILayoutSelection* suite, const UIDList& selection) const = 0;

    /// The item, then those children of a flex container that are no parent of an item of the abstract `selection`.
    virtual std::vector<FlexTreeEntry> ComputeFlexTreeSelection(const UIDRef& item, const IVoUnknown* selection,
                                                                const Filter& filter = {}) const = 0;

    /// By the selection of `view`. `kSelected` when either is nil, and outside flex trees.
    virtual FlexSelectionState GetFlexSelectionState(const IHierarchy* item, const IVoUnknown* view) const = 0;

    /// Strokes the stroke bounds of `itemRef` on a port that draws in pasteboard coordinates. The colour is that of
    /// the layer of `layerSource`, inverted when `item` is a placed graphic.
    virtual void DrawDashedItemOutline(GraphicsData* graphics, const UIDRef& itemRef, const IVoUnknown* item,
                                       const IHierarchy* layerSource) const = 0;

    /// Answers whether the hit lies in a flex tree. If so, and anything is selected, the hit becomes the one item that
    /// the click means.
    virtual bool ResolveHitItemInFlexTree(const Click& click, const UIDList& selection, Hit& hit) const = 0;

    /// Of several selected items, the one that `resolver` finds, or else the first. Nil when the selection has nothing
    /// in the item's tree.
    virtual InterfacePtr<IGeometry> QuerySelectionGeometryInFlexTree(const IHierarchy* item, const Click& click,
                                                                     const UIDList& selection,
                                                                     const Resolver& resolver = {}) const = 0;

    /// The frontmost child that is hit or holds what is hit, or nil.
    virtual InterfacePtr<IGeometry> HitTestFlexChildren(const Click& click, const IVoUnknown* container) const = 0;
};
