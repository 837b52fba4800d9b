#include "host/items/ItemIDs.h"
#include "objectmodel/BossTable.h"

namespace {

// The stand-in reads no graphic file, so one kind is like another.
const BossTable kGraphicBosses{
    Boss(kPDFItemBoss, kImageItemBoss, {}),
    Boss(kEPSItemBoss, kImageItemBoss, {}),
    Boss(kPICTItemBoss, kImageItemBoss, {}),
    Boss(kWMFItemBoss, kImageItemBoss, {}),
    Boss(kSVGItemBoss, kImageItemBoss, {}),
    Boss(kPlacedPageItemBoss, kImageItemBoss, {}),
    Boss(kEPSTextItemBoss, kImageItemBoss, {}),

    AddTo(kUtilsBoss, {{IID_IMATHMLUTILS, "MathMLRecorder"_impl}, {IID_IMATHMLEXPORTUTILS, "MathMLExportUtils"_impl}}),
};

}  // namespace
