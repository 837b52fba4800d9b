#pragma once

#include <yoga/Yoga.h>
#include <deque>
#include <optional>
#include <vector>
#include "host/geometry/VoRect.h"

/// Owns the nodes of one pass. Their results are not rounded to any grid.
class YogaTree {
public:
    YogaTree() { YGConfigSetPointScaleFactor(config_, 0); }
    YogaTree(const YogaTree&) = delete;

    // Parents go first: a child that still has an owner must be cut out of its list, which is quadratic in all.
    ~YogaTree() {
        for (const YGNodeRef node : nodes_) YGNodeFree(node);
        YGConfigFree(config_);
    }

    /// The last child of `parent`, or the root for nil.
    YGNodeRef AddNode(YGNodeRef parent) {
        const YGNodeRef node = nodes_.emplace_back(YGNodeNewWithConfig(config_));
        YGNodeSetContext(node, &bounds_.emplace_back());
        if (parent) YGNodeInsertChild(parent, node, YGNodeGetChildCount(parent));
        return node;
    }

private:
    YGConfigRef config_ = YGConfigNew();
    std::vector<YGNodeRef> nodes_;
    std::deque<std::optional<VoRect>> bounds_;  ///< Each node's, where its context points.
};

/// Keeps the item's layout bounds as its node was styled, for writing the results back. Nothing for a node of no tree.
inline void NoteBounds(YGNodeRef node, const VoRect& bounds) {
    if (auto* noted = static_cast<std::optional<VoRect>*>(YGNodeGetContext(node))) *noted = bounds;
}

/// What `NoteBounds` kept, if anything.
inline std::optional<VoRect> NotedBounds(YGNodeRef node) {
    const auto* noted = static_cast<const std::optional<VoRect>*>(YGNodeGetContext(node));
    return noted ? *noted : std::nullopt;
}
