/*
 * Finds and settles two conflicts of size modes in a flex container: a child that fills a side the
 * container hugs, and a child that fills the cross side of a container that wraps. The checks
 * reduce both to a set of sides and let `FindFilledSides` look for children filling them. A
 * conflict is settled by fixing the children, fixing the container or turning wrap off.
 * `ResolveConflictsInTree` takes the first way at each level, from the top down. Apart from this,
 * the last method carries an auto-size kind over to an item's content modes.
 */
#include <optional>
#include <source_location>
#include <string>
#include <vector>
#include "flexlayout/core/support/FlexNotices.h"
#include "flexlayout/core/utils/FlexLayoutUtils.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "host/text/ITextFrameAutoSizeData.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutFacade.h"

namespace {

// The default argument is evaluated at the call, so the assert names the caller's place in the
// source rather than this one.
bool IsPresent(const IVoUnknown* object, std::string_view operation, std::string_view what,
               std::source_location where = std::source_location::current()) {
    if (!object)
        ASSERT_FUNC("FlexLayoutUtils::" + std::string(operation) + ": " + std::string(what) + " is null", where);
    return object != nullptr;
}

template <class Record>
FlexSides SidesWith(FlexSizeMode mode, const Record& record) {
    return {record.widthMode == mode, record.heightMode == mode};
}

FlexSides Common(const FlexSides& a, const FlexSides& b) { return {a.width && b.width, a.height && b.height}; }

// A row is crossed by its height, a column by its width.
FlexSides CrossSideOf(FlexDirection direction) { return {.width = !IsRow(direction), .height = IsRow(direction)}; }

/// `nested` is the child's container attributes when it is a flex container.
FlexSides FilledSidesOf(const IHierarchy& child, const IFlexLayoutContainerAttributes* nested,
                        const PlannedFlexModes& planned) {
    // A change still being planned for this one child counts in place of what it has stored, so a
    // check can run before anything is written.
    if (&child == planned.child) return SidesWith(FlexSizeMode::kFill, planned.modes);
    if (nested) return SidesWith(FlexSizeMode::kFill, nested->GetAttributes());
    const auto content = Query<IFlexLayoutContentAttributes>(&child);
    const FlexSides filled = content ? SidesWith(FlexSizeMode::kFill, content->GetAttributes()) : FlexSides{};
    // Modes of an item that is not flex content do not count. A missing interface leaves `filled`
    // empty, and the test of `Any` then keeps the null pointer from being used.
    return filled.Any() && content->IsFlexLayoutContent() ? filled : FlexSides{};
}

FlexSides FilledSidesOf(const IHierarchy& child, const PlannedFlexModes& planned) {
    return FilledSidesOf(child, QueryFlexContainer(&child), planned);
}

/// What a walk over a whole tree needs of a container's children, read in one pass over them.
struct ChildrenSurvey {
    FlexSides filled;                              ///< Of the sides asked about, those that some child fills.
    std::vector<InterfacePtr<IHierarchy>> nested;  ///< The flex containers among them.
};

/// None when a child has no hierarchy, which the checks then report as they come to it.
std::optional<ChildrenSurvey> SurveyChildren(const IHierarchy& container, const FlexSides& sides) {
    ChildrenSurvey survey;
    for (const UIDRef childRef : container.GetChildren()) {
        auto child = Query<IHierarchy>(childRef);
        if (!child) return std::nullopt;
        const auto nested = QueryFlexContainer(child);
        // Passing `nested` on saves a second query, and the empty plan means that stored modes are
        // what counts.
        if (sides.Any()) survey.filled = survey.filled | Common(sides, FilledSidesOf(*child, nested, {}));
        if (nested) survey.nested.push_back(std::move(child));
    }
    return survey;
}

/// Those of `sides` that some child fills.
ErrorOr<FlexSides> FindFilledSides(const IHierarchy* container, const FlexSides& sides, const PlannedFlexModes& planned,
                                   std::string_view operation) {
    // Tested before the sides, so that a null container fails even when there is nothing to look
    // for.
    if (!IsPresent(container, operation, "Container hierarchy")) return Failure{kFlexNullObject};
    FlexSides found;
    if (!sides.Any()) return found;
    for (const UIDRef childRef : container->GetChildren()) {
        const auto child = Query<IHierarchy>(childRef);
        if (!IsPresent(child, operation, "Child hierarchy")) return Failure{kFlexNullObject};
        found = found | Common(sides, FilledSidesOf(*child, planned));
        // With all the requested sides found, further children cannot add anything and are not
        // read.
        if (found == sides) break;
    }
    return found;
}

/// The record with `mode` made fixed on the given sides; none when that changes nothing. Without a level, the change
/// is not logged.
template <class Record>
std::optional<Record> MadeFixed(Record record, FlexSizeMode mode, const FlexSides& sides,
                                std::optional<ConflictLevel> level) {
    // With both sides asked for, and a record that has `mode` in width but is fixed in height,
    // just the width changes and is logged.
    const FlexSides changing = Common(sides, SidesWith(mode, record));
    if (changing.width) {
        record.widthMode = FlexSizeMode::kFixed;
        if (level) LogFlexConflictEvent("Reset Width", *level);
    }
    if (changing.height) {
        record.heightMode = FlexSizeMode::kFixed;
        if (level) LogFlexConflictEvent("Reset Height", *level);
    }
    return changing.Any() ? std::optional(record) : std::nullopt;
}

enum class LoggedChildren { kContent, kContainers };

void SetChildrenFixed(const IHierarchy* container, const FlexSides& sides, LoggedChildren logged,
                      std::string_view operation) {
    if (!IsPresent(container, operation, "Container hierarchy")) return;
    const auto fix = [&](const auto& stored, LoggedChildren kind) {
        if (!stored) return;
        // Both kinds of record are fixed, but one kind is logged: containers for hug conflicts,
        // content for wrap conflicts.
        const auto level = kind == logged ? std::optional(ConflictLevel::kChildren) : std::nullopt;
        const auto fixed = MadeFixed(stored->GetAttributes(), FlexSizeMode::kFill, sides, level);
        if (fixed) stored->SetAttributesForParent(*fixed);
    };
    for (const UIDRef childRef : container->GetChildren()) {
        const auto child = Query<IHierarchy>(childRef);
        // A child without a hierarchy is reported and passed over; the others are still fixed.
        if (!IsPresent(child, operation, "Child hierarchy")) continue;
        fix(Query<IFlexLayoutContentAttributes>(child), LoggedChildren::kContent);
        fix(QueryFlexContainer(child), LoggedChildren::kContainers);
    }
}

/// Enabled or not.
InterfacePtr<IFlexLayoutContainerAttributes> QueryAttributes(const IHierarchy* container, std::string_view operation) {
    if (!IsPresent(container, operation, "Parent hierarchy")) return nullptr;
    auto attributes = Query<IFlexLayoutContainerAttributes>(container);
    // Reports a missing interface; the null pointer still goes back, and the callers stop on it.
    IsPresent(attributes, operation, "Parent container attributes interface");
    return attributes;
}

}  // namespace

ErrorOr<FlexSides> FlexLayoutUtils::CheckForFillModeConflicts(const IHierarchy* container, FlexSizeMode widthMode,
                                                              FlexSizeMode heightMode,
                                                              const PlannedFlexModes& planned) const {
    // The height comes first in this record. A container that hugs its width and has a fixed
    // height asks about the width alone, so children filling just the height do not conflict.
    const FlexSides hugging = SidesWith(FlexSizeMode::kHug, FlexContentAttrs{heightMode, widthMode});
    return FindFilledSides(container, hugging, planned, __func__);
}

ErrorOr<bool> FlexLayoutUtils::CheckForCrossDirectionWrapConflict(const IHierarchy* container, FlexDirection direction,
                                                                  FlexWrap wrap,
                                                                  const PlannedFlexModes& planned) const {
    // Without wrapping, no side is asked about, which makes the answer false unless the container
    // is null.
    const auto filled =
        FindFilledSides(container, Wraps(wrap) ? CrossSideOf(direction) : FlexSides{}, planned, __func__);
    if (!filled) return Failure{filled.Error()};
    return filled->Any();
}

void FlexLayoutUtils::ResolveConflictsBySettingChildrenFixed(const IHierarchy* container, FlexSides sides) const {
    SetChildrenFixed(container, sides, LoggedChildren::kContainers, __func__);
}

void FlexLayoutUtils::ResolveWrapConflictsBySettingChildrenCrossDirectionFixed(const IHierarchy* container,
                                                                               FlexDirection direction) const {
    SetChildrenFixed(container, CrossSideOf(direction), LoggedChildren::kContent, __func__);
}

void FlexLayoutUtils::ResolveConflictsBySettingParentFixed(const IHierarchy* container, FlexSides sides) const {
    // An empty set is reported but does not stop the method; `MadeFixed` then returns none and
    // nothing is written.
    Verify(sides.Any(),
           "FlexLayoutUtils::ResolveConflictsBySettingParentFixed: At least one direction should be fixed");
    const auto stored = QueryAttributes(container, __func__);
    if (!stored) return;
    const auto fixed = MadeFixed(stored->GetAttributes(), FlexSizeMode::kHug, sides, ConflictLevel::kParent);
    if (fixed) stored->SetAttributes(*fixed);
}

void FlexLayoutUtils::ResolveWrapConflictByDisablingWrap(const IHierarchy* container) const {
    const auto stored = QueryAttributes(container, __func__);
    // A container that does not wrap is neither logged nor written.
    if (!stored || stored->GetAttributes().wrap == FlexWrap::kNoWrap) return;
    FlexContainerAttrs attributes = stored->GetAttributes();
    attributes.wrap = FlexWrap::kNoWrap;
    LogFlexConflictEvent("Reset Wrap", ConflictLevel::kWrap);
    stored->SetAttributes(attributes);
}

void FlexLayoutUtils::ResolveConflictsInTree(const IHierarchy* container) const {
    // A child that is not a flex container ends the walk here, so containers inside a plain group
    // are not reached.
    const auto stored = QueryFlexContainer(container);
    if (!stored) return;
    const FlexContainerAttrs attributes = stored->GetAttributes();
    const FlexSides hugging = SidesWith(FlexSizeMode::kHug, attributes);
    const FlexSides cross = Wraps(attributes.wrap) ? CrossSideOf(attributes.direction) : FlexSides{};
    // Both checks and the walk down the tree in one pass over the children, as long as nothing is resolved.
    if (const auto survey = SurveyChildren(*container, hugging | cross)) {
        // One survey served both questions and is split here. For a row that wraps and hugs its
        // width, a child filling just the height leaves `sides` empty and makes `wrap` true.
        const FlexSides sides = Common(hugging, survey->filled);
        const bool wrap = Common(cross, survey->filled).Any();
        if (sides.Any()) ResolveConflictsBySettingChildrenFixed(container, sides);
        // When both conflicts lie on the same side, the call above has already fixed it and this
        // one finds nothing to change there.
        if (wrap) ResolveWrapConflictsBySettingChildrenCrossDirectionFixed(container, attributes.direction);
        if (!sides.Any() && !wrap) {
            for (const auto& nested : survey->nested) ResolveConflictsInTree(nested);
            return;
        }
    } else {
        // The survey broke off at a child without a hierarchy. These checks report it if they get
        // that far, and a check that fails counts as no conflict.
        const auto sides = CheckForFillModeConflicts(container, attributes.widthMode, attributes.heightMode, {});
        const auto wrap = CheckForCrossDirectionWrapConflict(container, attributes.direction, attributes.wrap, {});
        if (sides && sides->Any()) ResolveConflictsBySettingChildrenFixed(container, *sides);
        if (wrap && *wrap) ResolveWrapConflictsBySettingChildrenCrossDirectionFixed(container, attributes.direction);
    }
    // The children are read afresh after the writes above, so a container among them is checked
    // with the modes it has now.
    for (const UIDRef child : container->GetChildren()) ResolveConflictsInTree(Query<IHierarchy>(child));
}

ErrorCode FlexLayoutUtils::SyncContentSizeModesWithAutoSize(const IVoUnknown* item, AutoSizeKind autoSize) const {
    if (!item) return kFailure;
    const auto content = Query<IFlexLayoutContentAttributes>(item);
    // An item that is not flex content has no modes to keep in step, which is no failure.
    if (!content || !content->IsFlexLayoutContent()) return kSuccess;

    const auto modeOf = [&](AutoSizeKind side) {
        // Height alone gives a hugging height and a fixed width, width alone the reverse;
        // `kHeightAndWidth` and `kProportional` hug on both sides.
        const bool hugs =
            autoSize == side || autoSize == AutoSizeKind::kHeightAndWidth || autoSize == AutoSizeKind::kProportional;
        return hugs ? FlexSizeMode::kHug : FlexSizeMode::kFixed;
    };
    const FlexContentAttrs wanted{.heightMode = modeOf(AutoSizeKind::kHeight),
                                  .widthMode = modeOf(AutoSizeKind::kWidth)};
    // Spares a command when the stored modes already match.
    if (content->GetAttributes() == wanted) return kSuccess;
    return Utils<Facade::IFlexLayoutFacade>()->SetContentAttributes(GetUIDRef(item), wanted);
}
