#pragma once

#include <optional>

#include "host/database/UIDList.h"
#include "host/document/ISpread.h"
#include "host/geometry/VoRect.h"

/// The stroke bounds on the pasteboard, by which items are aligned and distributed.
VoRect VisibleBounds(const UIDRef& item);

/// The rectangles that a list of items can be arranged by, on the pasteboard. The spread is that of the first item;
/// without one, those that need it are absent.
class ReferenceBounds {
public:
    /// `items` is not empty, and outlives this.
    explicit ReferenceBounds(const UIDList& items);

    /// The locked items or, when there are none, all; clipped to the pasteboard.
    VoRect Selection() const;
    /// What is on the pasteboard of `bounds`; all of it when nothing is.
    VoRect Clipped(const VoRect& bounds) const;

    /// Of the page under the selection.
    std::optional<VoRect> Page() const;
    std::optional<VoRect> Margins() const;
    /// The page with its bleed above and below.
    std::optional<VoRect> PageBleed() const;

    std::optional<VoRect> Spread() const;
    std::optional<VoRect> SpreadBleed() const;
    /// With the inside and the outside bleed where the types of the pages put them.
    std::optional<VoRect> SpreadBleedByPageTypes() const;

private:
    UIDRef FindPage() const;
    VoRect Bleed() const;

    const UIDList& items_;
    InterfacePtr<ISpread> spread_;
};
