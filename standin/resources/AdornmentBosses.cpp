/*
 * Declares the bosses for adornments of page items: the iterator, a startup and shutdown service,
 * the commands that add and remove adornments, and the adornments themselves. The list of global
 * adornments goes onto the session boss, which is extended here and not defined. Adornments with
 * an implementation of their own name it in their row, while the rest share one of two blank rows.
 */
#include "host/drawing/DrawingIDs.h"
#include "host/items/ItemIDs.h"
#include "objectmodel/BossTable.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/adornments/AdornmentIDs.h"

namespace {

// Carried by all four commands, each time beside `kClassIDData`.
constexpr InterfaceRow kClassIDListData{IID_ICLASSIDLISTDATA, "ClassIDListData"_impl};
// For adornments found by the plain shape interface: the three badges and the generative alt text.
constexpr InterfaceRow kBlank{IID_IADORNMENTSHAPE, "BlankAdornment"_impl};
// The counterpart for handles, under another interface: kGuideHandleAdornmentBoss answers to
// IID_IADORNMENTHANDLESHAPE and has no row for IID_IADORNMENTSHAPE. The two blank rows therefore
// cannot stand in for each other.
constexpr InterfaceRow kBlankHandle{IID_IADORNMENTHANDLESHAPE, "BlankHandleAdornment"_impl};

// To give a blank adornment its own drawing, swap its shared row for one with the same interface
// and another implementation, as the graphic frame edges have. Editing the shared row would change
// every boss that uses it.
const BossTable kAdornmentBosses{
    AddTo(kSessionBoss, {{IID_IGLOBALADORNMENTLIST, kPageItemAdornmentListImpl}}),
    Boss(kAdornmentIteratorBoss, {{IID_IADORNMENTITERATOR, kAdornmentIteratorImpl}}),
    ServiceBoss(kGlobalAdornmentStartupShutdownBoss, {kStartupShutdownService},
                {{IID_ISTARTUPSHUTDOWNSERVICE, kGlobalAdornmentStartupShutdownImpl}}),

    CommandBoss(kAddPageItemAdornmentCmdBoss, kAddPageItemAdornmentCmdImpl, {kClassIDData, kClassIDListData}),
    CommandBoss(kRemovePageItemAdornmentCmdBoss, kRemovePageItemAdornmentCmdImpl, {kClassIDData, kClassIDListData}),
    CommandBoss(kAddPageItemHandleAdornmentCmdBoss, kAddPageItemHandleAdornmentCmdImpl,
                {kClassIDData, kClassIDListData}),
    CommandBoss(kRemovePageItemHandleAdornmentCmdBoss, kRemovePageItemHandleAdornmentCmdImpl,
                {kClassIDData, kClassIDListData}),

    Boss(kGraphicFrameEdgeAdornmentBoss, {{IID_IADORNMENTSHAPE, kGraphicFrameEdgesAdornmentImpl}}),
    Boss(kDeferredAnchoredObjectAdornmentBoss, {{IID_IADORNMENTSHAPE, kDeferredAnchoredObjectAdornmentImpl}}),
    Boss(kLiveShapeModeHandleAdornmentBoss,
         {{IID_IADORNMENTHANDLESHAPE, kLiveShapeModeHandleAdornmentImpl}, kIntData, {IID_IHANDLETIP, "Marker"_impl}}),

    Boss(kLockBadgeAdornmentBoss, {kBlank}),
    Boss(kLinkBadgeAdornmentBoss, {kBlank}),
    Boss(kAltTextBadgeAdornmentBoss, {kBlank}),
    Boss(kGenerativeAltTextAdornmentBoss, {kBlank}),
    Boss(kContentGrabberAdornmentBoss, {kBlankHandle}),
    Boss(kAnchorHandleAdornmentBoss, {kBlankHandle}),
    Boss(kFrameToolHandleAdornmentBoss, {kBlankHandle}),
    Boss(kFrameActionHandleAdornmentBoss, {kBlankHandle}),
    Boss(kFrameConstraintHandleAdornmentBoss, {kBlankHandle}),
    Boss(kGuideHandleAdornmentBoss, {kBlankHandle}),
    Boss(kGlobalConstraintHandleAdornmentBoss, {kBlankHandle}),
    Boss(kGlobalToolHandleAdornmentBoss, {kBlankHandle}),
    Boss(kFlexHandleAdornmentBoss, {kBlankHandle}),
};

}  // namespace
