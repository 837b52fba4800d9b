#include "pageitems/basic/transform/LayoutAdjustmentPause.h"

#include "host/document/ILayoutPageUtils.h"
#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/session/SessionState.h"

LayoutAdjustmentPause::LayoutAdjustmentPause(IDataBase* database) : database_(database) {
    if (const auto enabled = QuerySessionPreferences<IAutoLayoutAdjustPrefs>()) {
        wasEnabled_ = enabled->Get();
        enabled->Set(false);
    }
}

LayoutAdjustmentPause::~LayoutAdjustmentPause() {
    if (const Utils<ILayoutPageUtils> pages; pages && wasEnabled_ && database_) pages->EndLayoutEdit(database_);
    if (const auto enabled = QuerySessionPreferences<IAutoLayoutAdjustPrefs>()) enabled->Set(wasEnabled_);
}
