#pragma once

#include <yoga/Yoga.h>
#include <algorithm>
#include <memory>
#include <vector>
#include "flexlayout/core/pass/FlexItems.h"

/// What styling read of an item that writing its results back needs again. It holds while no command has moved or
/// resized the item's container since: a command for one child leaves its siblings as they were.
struct NodeNote {
    ItemReading reading;
    bool hasBounds = false;   ///< The reading's bounds are the item's, for an item with geometry.
    bool isComplete = false;  ///< All of the reading is the item's, for a child that is no flex container.
};

/// Owns the nodes of one pass, and a note for each. Their results are not rounded to any grid.
class YogaTree {
public:
    /// Room is made for `expected` nodes at once; a tree may grow beyond it.
    explicit YogaTree(std::size_t expected) : blockSize_(std::max<std::size_t>(expected, kFirstBlock)) {
        YGConfigSetPointScaleFactor(config_, 0);
        nodes_.reserve(expected);
    }
    YogaTree(const YogaTree&) = delete;

    // Parents go first: a child that still has an owner must be cut out of its list, which is quadratic in all.
    ~YogaTree() {
        for (const YGNodeRef node : nodes_) YGNodeFree(node);
        YGConfigFree(config_);
    }

    /// A node of no parent yet.
    YGNodeRef AddNode() {
        const YGNodeRef node = nodes_.emplace_back(YGNodeNewWithConfig(config_));
        YGNodeSetContext(node, &NewNote());
        return node;
    }

private:
    /// The notes lie in blocks that never move, each twice as large as the one before.
    NodeNote& NewNote() {
        if (blocks_.empty() || used_ == blockSize_) {
            if (!blocks_.empty()) blockSize_ *= 2;
            blocks_.push_back(std::make_unique<NodeNote[]>(blockSize_));
            used_ = 0;
        }
        return blocks_.back()[used_++];
    }

    static constexpr std::size_t kFirstBlock = 64;

    YGConfigRef config_ = YGConfigNew();
    std::vector<YGNodeRef> nodes_;
    std::vector<std::unique_ptr<NodeNote[]>> blocks_;
    std::size_t blockSize_ = 0;
    std::size_t used_ = 0;
};

/// The note of a node of a `YogaTree`; nil for a node of no tree.
inline NodeNote* NoteOf(YGNodeRef node) { return static_cast<NodeNote*>(YGNodeGetContext(node)); }

/// The note of a node of a `YogaTree`, or `scratch` for a node of no tree.
inline NodeNote& NoteOf(YGNodeRef node, NodeNote& scratch) {
    NodeNote* const note = NoteOf(node);
    return note ? *note : scratch;
}
