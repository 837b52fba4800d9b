#pragma once

#include "host/commands/CommandData.h"
#include "host/database/UIDRef.h"
#include "host/document/DocumentIDs.h"
#include "host/document/IPageMargins.h"
#include "host/geometry/VoRect.h"
#include "host/objectmodel/ISession.h"

/// On the session's workspace: the four insets that serve where there is no page with margins of its own.
using IMarginPrefs = IValueData<VoRect, IID_IMARGINPREFS>;

/// The margins of the page, or for a page without its own those that serve instead; no insets without a page.
inline VoRect MarginsOf(const UIDRef& page) {
    if (!page) return {};
    if (const auto margins = Query<IPageMargins>(page)) return margins->GetMargins();
    const auto preferences = QuerySessionPreferences<IMarginPrefs>();
    return preferences ? preferences->Get() : VoRect();
}
