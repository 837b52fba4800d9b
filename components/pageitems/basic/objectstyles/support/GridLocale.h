#pragma once

#include "host/commands/CommandData.h"
#include "host/database/UIDRef.h"
#include "host/session/WLocaleSetting.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"

/// Whether the session follows the conventions of frame grids, in the layout application.
inline bool IsGridLocale() {
    const VoLocaleId locale = WLocaleSetting::GetLocale();
    return locale.product == Product::kLayout && locale.features == FeatureSet::kFrameGrid;
}

/// The flag that a document keeps of the locale it was made for; nil when it keeps none.
inline InterfacePtr<IBoolData> QueryGridLocaleFlag(const UIDRef& document) {
    return Query<IBoolData>(document, IID_IOBJSTYLESGRIDLOCALEFLAG);
}
