/*
 * Makes the page item that a script asks for. CreatePageItem passes a callback to the shared
 * creation routine, and the callback resolves the parent and chooses a maker by the requested
 * class: path utilities for shapes, commands for frames, groups and graphics. Properties that must
 * be known at creation, such as the sides of a polygon or the members of a group, are read from
 * the same request. An empty reference means that no item was made, while a failure carries the
 * error to report.
 */
#include <cmath>
#include <unordered_set>

#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/document/ISpreadLayer.h"
#include "host/items/IImageAttributes.h"
#include "host/items/StructureCmdData.h"
#include "host/text/IStandOffData.h"
#include "host/text/ITextUtils.h"
#include "pageitems/basic/scripting/items/ItemAccess.h"
#include "pageitems/basic/scripting/items/PageItemHandlers.h"
#include "pageitems/creation/INewPageItemCmdData.h"
#include "pageitems/geometry/IStandOffUtils.h"
#include "pageitems/hierarchy/AddToParent.h"
#include "pageitems/hierarchy/IGroupItemUtils.h"
#include "pageitems/paths/IPathUtils.h"
#include "pageitems/paths/IRegPolyPrefs.h"

namespace PageItemHandlers {
namespace {

using Creation = IPageItemScriptUtils::Creation;

constexpr GraphicAttrMode kMode = GraphicAttrMode::kItem;
constexpr bool kItemOption = true;

// Used only from script class to item class. Two script classes share the SVG item, so the way
// back would not be unique.
constexpr CodeTable<ClassID> kGraphicClasses{
    {c_Image, kImageItemBoss},    {c_SVG, kSVGItemBoss},
    {c_MathMLItem, kSVGItemBoss}, {c_WMF, kWMFItemBoss},
    {c_PICT, kPICTItemBoss},      {c_EPS, kEPSItemBoss},
    {c_PDF, kPDFItemBoss},        {c_PlacedHostPage, kPlacedPageItemBoss},
};

/// One pixel of RGB, at 72 to the inch.
constexpr std::pair<ImageTag, int32_t> kBlankImage[] = {
    {ImageTag::kWidth, 1},
    {ImageTag::kHeight, 1},
    {ImageTag::kBitsPerSample, 8},
    {ImageTag::kColorModel, 2},
    {ImageTag::kSamplesPerPixel, 3},
    {ImageTag::kHorizontalResolution, 72 << 16},
    {ImageTag::kVerticalResolution, 72 << 16},
};

// Needs at least two points. The first gives left and top and the second right and bottom, without
// sorting: (10, 20) and (110, 70) become 10, 20, 110, 70.
VoRect BoundsOf(const Creation& creation) {
    const VoPoint from = creation.points.at(0), to = creation.points.at(1);
    return {from.x, from.y, to.x, to.y};
}

ErrorOr<UIDRef> CreatePolygon(ScriptCall& call, const UIDRef& parent, const Creation& creation) {
    const auto defaults = QuerySessionPreferences<IRegPolyPrefs>();
    const int32_t sides = call.IfReadable(p_NumberOfSides, As::kInteger).value_or(defaults->GetNumSides());
    // Cut to a whole number before the range check, so the value checked is the value used: 25.9
    // is checked and applied as 25.
    const VoReal inset = std::trunc(call.IfReadable(p_InsetPercentage, As::kReal).value_or(defaults->GetStarInset()));
    // Values taken from the preferences pass the same checks as those from the script. The first
    // check that fails leaves its error in the call, and the second is then not made.
    if (!call.CheckRange(p_NumberOfSides, sides, IRegPolyPrefs::kFewestSides, IRegPolyPrefs::kMostSides) ||
        !call.CheckRange(p_InsetPercentage, inset, 0, IRegPolyPrefs::kDeepestInset)) {
        return Failure{call.Error()};
    }
    return Utils<IPathUtils>()->CreateRegPolySpline(parent, BoundsOf(creation), sides, static_cast<int32_t>(inset),
                                                    kMode, kItemOption, creation.space);
}

UIDRef CreateTextFrame(const ScriptCall& call, const UIDRef& parent, const Creation& creation) {
    const auto command = Utils<ITextUtils>()->CreateNewTextFrameCommand({
        .parent = parent,
        .bounds = BoundsOf(creation),
        .isLegacy = !call.IsAtLeast(kRk3ScriptVersion) || call.IsFVX(),
        .isSecondKind = call.Request().GetObjectClass() == c_CodeEntf,
    });
    // The new frame is read from the command's item list, which is meaningful only after the
    // command has succeeded.
    return CmdUtils::ProcessCommand(command) == kSuccess ? command->GetItemList().First() : UIDRef();
}

/// Each item once and without stand-offs, all of them on the target's spread or on none.
ErrorOr<UIDList> ReadGroupItems(ScriptCall& call, IDataBase* database, const IVoUnknown* target) {
    const auto objects =
        call.IsFVX() ? call.Optional(p_GroupItems, As::kObjects) : call.Required(p_GroupItems, As::kObjects);
    // Tells a bad value from an absent one: an interchange file may leave the items out, which is
    // no error and gives an empty list below.
    if (call.Failed()) return Failure{call.Error()};

    const auto place = Query<IHierarchy>(target);
    const UID spread = place ? place->GetSpreadUID() : kInvalidUID;
    UIDList members(database);
    std::unordered_set<UID> seen;
    for (const auto& object : objects.value_or(ScriptList())) {
        // Objects without a UID are skipped, not refused.
        if (!GetUID(object)) continue;
        const auto member = Query<IHierarchy>(object);
        const UID home = member ? member->GetSpreadUID() : kInvalidUID;
        // A member on no spread is accepted, but one on another spread is not. If the target
        // itself has no spread, any member that lies on one is refused.
        if (!member || GetDataBase(member) != database || (home && home != spread)) {
            return Failure{call.Invalid(p_GroupItems)};
        }
        // The insertion succeeds only the first time, so the items a, b, a give a, b in the order
        // of the script.
        if (seen.insert(GetUID(member)).second) members.Append(GetUID(member));
    }
    return Utils<IStandOffUtils>()->StripStandOffs(members);
}

/// Interchange files may also make a group that they fill later, and one inside another item.
bool MayGroup(const ScriptCall& call, const UIDList& members, const IVoUnknown* target) {
    const auto layer = Query<ISpreadLayer>(target);
    // An interchange file is let through here only for an empty group or a target that is no
    // spread layer. Its other groups must pass the same test as those of a script.
    if (call.IsFVX() && (members.IsEmpty() || !layer)) return true;
    return layer && Utils<IGroupItemUtils>()->CanGroup(members, layer->QueryDocumentLayer());
}

ErrorCode AppendTo(const UIDRef& parent, const UIDRef& group) {
    // A group that already has a parent is taken out of it first, so that it does not end up under
    // two. If the removal fails, it is not added anywhere.
    if (GetParentRef(group)) {
        if (const ErrorCode error = NewCommand(kRemoveFromHierarchyCmdBoss, group).Process()) return error;
    }
    return AddToParent(group, parent);
}

ErrorOr<UIDRef> CreateGroup(ScriptCall& call, const UIDRef& parent, const Creation& creation) {
    const auto members = ReadGroupItems(call, parent.database, creation.target);
    if (!members) return Failure{members.Error()};
    // Asked before the command runs, so a refused group leaves the members where they are. The
    // error names the property with the items.
    if (!MayGroup(call, *members, creation.target)) return Failure{call.Invalid(p_GroupItems)};

    const UIDRef group = NewCommand(kGroupCmdBoss)
                             .Set<IGroupCmdData>(*members)
                             .Set<IIntData>(call.IsFVX() ? kAllowEmptyGroup : 0)
                             .ProcessForItems()
                             .First();
    // A place in text or in a table is no parent: the caller anchors the group there.
    if (group && call.IsFVX() && parent) {
        // A failed move is reported as the failure of the whole creation, although the group has
        // been made by then.
        if (const ErrorCode error = AppendTo(parent, group)) return Failure{error};
    }
    return group;
}

/// An item without extent, whose content a later request brings.
UIDRef CreateEmptyItem(ClassID classID, const UIDRef& parent, bool itemOption) {
    return NewCommand(kNewPageItemCmdBoss)
        .With<INewPageItemCmdData>([&](INewPageItemCmdData& data) {
            data.SetItemOptionFlag(itemOption);
            // Two default points serve as the bounds, which gives the item its place in the
            // hierarchy but no size.
            data.Set(parent.database, classID, parent.uid, INewPageItemCmdData::Points(2));
        })
        .ProcessForItems()
        .First();
}

UIDRef CreateGraphic(ClassID classID, const UIDRef& parent) {
    // Joins the creation of the item and the changes to its image attributes into one sequence.
    const CmdUtils::SequenceContext sequence;
    const auto wrap = QueryPreferences<IStandOffData>(parent);
    // The option flag is on only if the preferences found for the parent ask for a contour of the
    // placed graphic.
    const UIDRef graphic =
        CreateEmptyItem(classID, parent, wrap && wrap->GetContourKind() == ContourKind::kPlacedGraphic);
    // Only an item with image attributes gets the blank image, and other kinds of graphic are
    // returned as they were made.
    if (const auto image = Query<IImageAttributes>(graphic)) {
        const CmdUtils::AutoUndoSequencePtr silently;
        // The resolutions in the table are shifted left by 16 bits, so 72 is written as 4718592.
        for (const auto& [tag, value] : kBlankImage) image->SetInt32(tag, value);
        // Marks the blank image as a placeholder, so that it can be told from real content.
        image->SetByte(ImageTag::kIsPlaceholder, 1);
    }
    return graphic;
}

/// A class that cannot be made gives no item, as does a command that fails.
ErrorOr<UIDRef> CreatePageItemCallback(IScriptRequestData& request, const Creation& creation) {
    const auto resolved = Utils<IPageItemScriptUtils>()->ResolveCreationParent(request, creation.target);
    // A parent that cannot be resolved ends the creation, and its error is passed on unchanged.
    if (!resolved) return resolved;

    const UIDRef parent = *resolved;
    const ScriptID type = request.GetObjectClass();
    const Utils<IPathUtils> paths;
    // Wraps the same request, so that the makers below can read the creation properties with the
    // usual checks.
    ScriptCall call(m_Create, request, creation.parent);
    if (type == c_Rectangle) {
        return paths->CreateRectangleSplineOfDefaultClass(parent, BoundsOf(creation), kMode, kItemOption,
                                                          creation.space);
    }
    if (type == c_Oval) return paths->CreateOvalSpline(parent, BoundsOf(creation), kMode, kItemOption, creation.space);
    if (type == c_GraphicLine)
        return paths->CreateLineSpline(parent, creation.points, kMode, kItemOption, creation.space);
    if (type == c_Polygon) return CreatePolygon(call, parent, creation);
    // Both classes share one maker, which looks at the requested class again to tell them apart.
    if (type == c_TextFrame || type == c_CodeEntf) return CreateTextFrame(call, parent, creation);
    if (type == c_Group) return CreateGroup(call, parent, creation);
    if (type == c_EPSText) return CreateEmptyItem(kEPSTextItemBoss, parent, /*itemOption=*/false);
    const auto graphicClass = kGraphicClasses.ValueOf(type);
    // Reached only by classes that no test above has taken. One that the table does not list gives
    // an empty reference, not an error.
    return graphicClass ? CreateGraphic(*graphicClass, parent) : UIDRef();
}

}  // namespace

ErrorCode CreatePageItem(ScriptCall& call) {
    return Utils<IPageItemScriptUtils>()->DoCreatePageItem(call.Request(), call.Object(), CreatePageItemCallback);
}

}  // namespace PageItemHandlers
