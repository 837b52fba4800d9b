#pragma once

#include <span>
#include <vector>

#include "host/commands/ICommand.h"
#include "host/document/ISpread.h"
#include "host/geometry/PointSelector.h"
#include "host/geometry/VoPoint.h"
#include "pageitems/creation/CreationIDs.h"

class IDocumentLayer;
class IHierarchy;
class PathSelectionList;

/// For each item that a command will make, what to select in it.
using NewItemSelections = std::vector<std::vector<PointSelector>>;

/// Builds the commands that duplicate items, and finds or makes the layers that copies go to.
class IPageItemScrapUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IPAGEITEMSCRAPUTILS;

    /// An unprocessed command that leaves the copies in its item list; nil without items. `offset` is in pasteboard
    /// coordinates. With `keepLayers`, each copy goes to its original's layer on the spread of `targetLayer`.
    virtual InterfacePtr<ICommand> CreateDuplicateCommand(const UIDList& items, const VoPoint& offset,
                                                          const UIDRef& targetLayer, bool keepLayers) const = 0;
    /// The same for an empty `selection`. Otherwise each of its items gives one new spline, with a path for each whole
    /// path and each run of segments that is selected. `newSelections` may be nil.
    virtual InterfacePtr<ICommand> CreatePathSelectionDuplicateCommand(const UIDList& items,
                                                                       const PathSelectionList& selection,
                                                                       NewItemSelections* newSelections,
                                                                       const VoPoint& offset, const UIDRef& targetLayer,
                                                                       bool keepLayers) const = 0;

    /// The backmost of that name, or none.
    virtual UID FindSpreadLayerByName(const IHierarchy* spread, const VoString& name, LayerContent content) const = 0;

    // Each makes a layer in `document`, behind the first of the following layers that has a namesake there. The
    // result names nothing after a failure.

    /// The colour is kept only if the document lists the same one at the same index.
    virtual UIDRef CopyLayerToDocument(const UIDRef& document, const IDocumentLayer& source) const = 0;
    /// `names` runs from back to front.
    virtual UIDRef CreateLayerByName(const UIDRef& document, const VoString& name,
                                     std::span<const VoString> names) const = 0;
};
