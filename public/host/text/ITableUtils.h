#pragma once

#include "host/database/UIDList.h"
#include "host/scripting/IScript.h"
#include "host/text/TextIDs.h"
#include "host/values/ErrorCode.h"

/// The rules of tables. A host without tables has none.
class ITableUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITABLEUTILS;

    /// `kSuccess`, or why the item may not become part of the content of a graphic cell.
    virtual ErrorCode CheckCellContent(const UIDRef& item) const = 0;

    /// Called before the content of the frames is fitted, for those among them that lie in graphic cells.
    virtual void PrepareForFitting(const UIDList& frames) const = 0;

    /// The script objects at the grid position of the cell whose content hangs from `contentRoot`.
    virtual ScriptList GetCellObjects(const UIDRef& contentRoot, const RequestContext& context) const = 0;
};
