/*
 * Finds the reference point position that applies to the active context by going from the session
 * to the context, and from its selection to the preferences.
 */
#pragma once

#include <optional>

#include "host/drawing/DrawingIDs.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/IActiveContext.h"
#include "host/selection/IActiveSelectionUtils.h"
#include "host/selection/IReferencePointData.h"

/// What the preferences of the active context say; nothing when there are none.
inline std::optional<ReferencePoint> PreferredReferencePoint() {
    const auto context = QuerySession<IActiveContext>();
    if (!context) return std::nullopt;
    const auto selection = context->QuerySetting(IID_ICONTEXTSELECTION, /*inherited=*/false);
    const auto prefs = Query<IReferencePointPrefs>(
        Utils<IActiveSelectionUtils>()->QueryContextPrefs(IID_IREFERENCEPOINTPREFS, selection));
    if (!prefs) return std::nullopt;
    // The position is asked for with the context's control view, so the answer may depend on the
    // view.
    return prefs->GetPosition(context->QuerySetting(IID_ICONTROLVIEW, /*inherited=*/false));
}
