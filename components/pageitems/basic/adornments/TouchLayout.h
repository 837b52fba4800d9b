#pragma once

#include "host/objectmodel/ISession.h"
#include "host/session/SessionState.h"
#include "host/session/WLocaleSetting.h"

/// Whether the user lays out pages on a touch screen.
inline bool IsTouchLayout() {
    const auto kind = QuerySession<ISessionKind>();
    return WLocaleSetting::GetLocale().IsProduct(Product::kLayout) && kind && kind->Get() == SessionKind::kTouch;
}
