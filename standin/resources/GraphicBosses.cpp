#include "host/attributes/AttributeIDs.h"
#include "host/items/ItemIDs.h"
#include "host/placing/PlacingIDs.h"
#include "objectmodel/BossTable.h"

namespace {

BossEntry PictureFact(ClassID fact) {
    return ServiceBoss(fact, {kLinkInfoService}, {{IID_ILINKINFOPROVIDER, "PictureFileInfo"_impl}});
}

// The stand-in reads no graphic file, so one kind is like another.
const BossTable kGraphicBosses{
    // An image in all but its pixels, and the file that they would come from.
    Boss("DrawnGraphic"_class, kImageItemBoss,
         {{IID_IIMAGEATTRIBUTES, ImplementationID()}, {IID_ILINK, ImplementationID()}}),
    Boss(kPDFItemBoss, "DrawnGraphic"_class, {}),
    Boss(kEPSItemBoss, "DrawnGraphic"_class, {}),
    Boss(kPICTItemBoss, "DrawnGraphic"_class, {}),
    Boss(kWMFItemBoss, "DrawnGraphic"_class, {}),
    Boss(kSVGItemBoss, "DrawnGraphic"_class,
         {{IID_ISVGATTRIBUTES, "SVGAttributes"_impl},
          {IID_IMATHMLSOURCE, "MathMLSource"_impl},
          {IID_IMATHMLDATA, "MathMLData"_impl}}),
    Boss(kPlacedPageItemBoss, "DrawnGraphic"_class, {}),
    Boss(kEPSTextItemBoss, "DrawnGraphic"_class, {}),

    // A preview that the document keeps, and the block of its bytes.
    AddTo(kImageItemBoss, {{IID_IGRAPHICPROXY, "GraphicProxy"_impl}}),
    Boss("GraphicProxy"_class,
         {{IID_IGRAPHICPROXYDATA, "GraphicProxyData"_impl}, {IID_IATTRUIDDATA, "ProxyBlockName"_impl}}),
    Boss("DataBlock"_class, {{IID_IDATABLOCK, "DataBlock"_impl}}),
    AddTo(kUtilsBoss, {{IID_IIMAGEUTILS, "ImageUtils"_impl}}),

    // A placed picture is its own link, its preview the resource; the facts of its file are told from its bytes.
    AddTo(kImageItemBoss, {{IID_ILINK, "PictureLink"_impl}}),
    AddTo("GraphicProxy"_class, {{IID_ILINKRESOURCE, "EmbeddedPicture"_impl}}),
    AddTo(kUtilsBoss, {{IID_ILINKUTILS, "PictureLinkUtils"_impl}}),
    PictureFact(kImageTypeLinkInfoBoss),
    PictureFact(kColorSpaceLinkInfoBoss),
    PictureFact(kActualResolutionLinkInfoBoss),
    PictureFact(kEffectiveResolutionLinkInfoBoss),

    AddTo(kUtilsBoss, {{IID_IMATHMLUTILS, "MathMLRecorder"_impl}, {IID_IMATHMLEXPORTUTILS, "MathMLExportUtils"_impl}}),
};

}  // namespace
