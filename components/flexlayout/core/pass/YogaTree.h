#pragma once

#include <yoga/Yoga.h>
#include <vector>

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
        if (parent) YGNodeInsertChild(parent, node, YGNodeGetChildCount(parent));
        return node;
    }

private:
    YGConfigRef config_ = YGConfigNew();
    std::vector<YGNodeRef> nodes_;
};
