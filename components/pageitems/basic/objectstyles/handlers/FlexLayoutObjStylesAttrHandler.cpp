#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "host/commands/CommandData.h"
#include "host/items/IHierarchy.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "host/selection/IFlexLayoutSuite.h"
#include "host/selection/ILayoutTarget.h"
#include "host/session/TqlUsageLoggingManager.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleIDs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/flexlayout/IFlexLayoutContainerAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutContentAttributes.h"
#include "pageitems/flexlayout/IFlexLayoutFacade.h"
#include "pageitems/flexlayout/IFlexLayoutOptionsData.h"
#include "pageitems/flexlayout/IFlexLayoutUtils.h"
#include "pageitems/flexlayout/IFlexLayoutYogaUtils.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

using ContainerAttrs = IFlexLayoutContainerAttributes;
using ContentAttrs = IFlexLayoutContentAttributes;

/// One bit per field of the two records: which to copy, or which to keep.
using FieldMask = uint32_t;

constexpr FieldMask kWidthMode = 0x1;
constexpr FieldMask kHeightMode = 0x2;
constexpr FieldMask kDirection = 0x4;
constexpr FieldMask kWrap = 0x8;
constexpr FieldMask kJustification = 0x10;
constexpr FieldMask kAlignItems = 0x20;
constexpr FieldMask kAlignContent = 0x40;
constexpr FieldMask kClipContent = 0x80;
constexpr FieldMask kPaddingTop = 0x100;
constexpr FieldMask kPaddingRight = 0x200;
constexpr FieldMask kPaddingBottom = 0x400;
constexpr FieldMask kPaddingLeft = 0x800;
constexpr FieldMask kRowGap = 0x1000;
constexpr FieldMask kColumnGap = 0x2000;
constexpr FieldMask kContentWidthMode = 0x4000;
constexpr FieldMask kContentHeightMode = 0x8000;
constexpr FieldMask kContentModes = kContentWidthMode | kContentHeightMode;

/// What copies between styles and targets take: all but the clip-content field.
constexpr FieldMask kStyleCopyMask = 0xFF7F;

constexpr VoReal kRealTolerance = 1e-8;

/// The fields of the container record, with their bits, as the copies, comparisons and descriptions walk them.
template <class Visit>
void ForEachContainerField(FlexContainerAttrs& a, const FlexContainerAttrs& b, Visit&& visit) {
    visit(kWidthMode, a.widthMode, b.widthMode);
    visit(kHeightMode, a.heightMode, b.heightMode);
    visit(kDirection, a.direction, b.direction);
    visit(kWrap, a.wrap, b.wrap);
    visit(kJustification, a.justification, b.justification);
    visit(kAlignItems, a.alignItems, b.alignItems);
    visit(kAlignContent, a.alignContent, b.alignContent);
    visit(kClipContent, a.clipContent, b.clipContent);
    visit(kPaddingTop, a.paddingTop, b.paddingTop);
    visit(kPaddingRight, a.paddingRight, b.paddingRight);
    visit(kPaddingBottom, a.paddingBottom, b.paddingBottom);
    visit(kPaddingLeft, a.paddingLeft, b.paddingLeft);
    visit(kRowGap, a.rowGap, b.rowGap);
    visit(kColumnGap, a.columnGap, b.columnGap);
}

template <class T>
bool Differ(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, VoReal>) {
        return std::abs(a - b) >= kRealTolerance;
    } else {
        return a != b;
    }
}

/// `to` with the fields of `from` whose bit `copy` sets.
FlexContainerAttrs Merge(FlexContainerAttrs to, const FlexContainerAttrs& from, FieldMask copy) {
    ForEachContainerField(to, from, [&](FieldMask bit, auto& field, const auto& other) {
        if (copy & bit) field = other;
    });
    return to;
}

FlexContentAttrs Merge(FlexContentAttrs to, const FlexContentAttrs& from, FieldMask copy) {
    if (copy & kContentWidthMode) to.widthMode = from.widthMode;
    if (copy & kContentHeightMode) to.heightMode = from.heightMode;
    return to;
}

FieldMask DifferingFields(const FlexContainerAttrs& a, const FlexContainerAttrs& b) {
    FieldMask mask = 0;
    FlexContainerAttrs copy = a;
    ForEachContainerField(copy, b, [&](FieldMask bit, const auto& field, const auto& other) {
        if (Differ(field, other)) mask |= bit;
    });
    return mask;
}

FieldMask DifferingFields(const FlexContentAttrs& a, const FlexContentAttrs& b) {
    return (a.widthMode != b.widthMode ? kContentWidthMode : 0) |
           (a.heightMode != b.heightMode ? kContentHeightMode : 0);
}

/// The built-in styles' settings: flex layout off, hugging in both directions, no padding and no gaps.
constexpr FlexContainerAttrs kBuiltInContainer{.heightMode = FlexSizeMode::kHug,
                                               .widthMode = FlexSizeMode::kHug,
                                               .direction = FlexDirection::kRow,
                                               .wrap = FlexWrap::kNoWrap,
                                               .justification = FlexJustification::kStart,
                                               .alignItems = FlexAlignItems::kStart,
                                               .alignContent = FlexAlignContent::kStart,
                                               .clipContent = FlexClipContent::kDontClip,
                                               .paddingTop = 0,
                                               .paddingRight = 0,
                                               .paddingBottom = 0,
                                               .paddingLeft = 0,
                                               .rowGap = 0,
                                               .columnGap = 0};
constexpr FlexContentAttrs kBuiltInContent{.heightMode = FlexSizeMode::kFixed, .widthMode = FlexSizeMode::kFixed};

/// How a description names a field and its values.
struct FieldWords {
    FieldMask bit;
    const char* name;
    std::vector<std::pair<int16_t, const char*>> values;  ///< Empty for a measurement.
    bool horizontal = false;                              ///< For a measurement.
};

const std::vector<std::pair<int16_t, const char*>> kContainerSizeModes{{0, "kFlexFixed"}, {1, "kFlexAuto"}};
const std::vector<std::pair<int16_t, const char*>> kContentSizeModes{
    {0, "kFlexFixed"}, {1, "kFlexAuto"}, {4, "kFlexFill"}};

/// In the order of descriptions. alignItems is never described.
const std::vector<FieldWords> kDescribedFields{
    {kWidthMode, "kFlexWidthMode", kContainerSizeModes},
    {kHeightMode, "kFlexHeightMode", kContainerSizeModes},
    {kDirection,
     "kFlexDirection",
     {{0, "kFlexRow"}, {1, "kFlexRowReverse"}, {2, "kFlexColumn"}, {3, "kFlexColumnReverse"}}},
    {kWrap, "kFlexWrap", {{0, "kFlexWrapOff"}, {1, "kFlexWrapOn"}}},
    {kJustification,
     "kJustifyContent",
     {{0, "kFlexStart"},
      {1, "kFlexCenter"},
      {2, "kFlexEnd"},
      {3, "kSpaceBetween"},
      {4, "kSpaceAround"},
      {5, "kSpaceEvenly"}}},
    {kAlignContent,
     "kFlexAlignment",
     {{0, "kFlexAuto"},
      {1, "kFlexStart"},
      {2, "kFlexCenter"},
      {3, "kFlexEnd"},
      {4, "kFlexStretch"},
      {6, "kSpaceBetween"},
      {7, "kSpaceAround"},
      {8, "kSpaceEvenly"}}},
    {kClipContent, "kFlexClipsContent", {{0, "kFlexDontClip"}, {1, "kFlexClip"}}},
    {kPaddingTop, "kFlexTopPadding", {}, false},
    {kPaddingRight, "kFlexRightPadding", {}, true},
    {kPaddingBottom, "kFlexBottomPadding", {}, false},
    {kPaddingLeft, "kFlexLeftPadding", {}, true},
    {kRowGap, "kFlexGapRow", {}, false},
    {kColumnGap, "kFlexGapColumn", {}, true},
    {kContentWidthMode, "kFlexContentWidthMode", kContentSizeModes},
    {kContentHeightMode, "kFlexContentHeightMode", kContentSizeModes},
};

/// The value of a field as a number, for the descriptions.
double FieldValue(FieldMask bit, const FlexContainerAttrs& container, const FlexContentAttrs& content) {
    switch (bit) {
        case kWidthMode: return static_cast<double>(container.widthMode);
        case kHeightMode: return static_cast<double>(container.heightMode);
        case kDirection: return static_cast<double>(container.direction);
        case kWrap: return static_cast<double>(container.wrap);
        case kJustification: return static_cast<double>(container.justification);
        case kAlignContent: return static_cast<double>(container.alignContent);
        case kClipContent: return static_cast<double>(container.clipContent);
        case kPaddingTop: return container.paddingTop;
        case kPaddingRight: return container.paddingRight;
        case kPaddingBottom: return container.paddingBottom;
        case kPaddingLeft: return container.paddingLeft;
        case kRowGap: return container.rowGap;
        case kColumnGap: return container.columnGap;
        case kContentWidthMode: return static_cast<double>(content.widthMode);
        case kContentHeightMode: return static_cast<double>(content.heightMode);
        default: return 0;
    }
}

bool EnablesFlex(const IVoUnknown* target) { return EnablesCategory(target, kFlexLayoutCategory); }

bool HasUID(const IVoUnknown* object) { return GetUID(object) != kInvalidUID; }

/// Of the size modes that `keep` keeps, those that also differ from the old style's content modes: a nested container
/// takes these as its size when the style is applied, so a mode equal to them is the style's, not the item's. One equal
/// to the old style's container mode may be what the container took as a root, and follows the new style as well.
FieldMask OwnSizeModes(const UIDRef& item, FieldMask keep, const IFlexLayoutContentAttributes* oldContent) {
    const auto container = Query<IFlexLayoutContainerAttributes>(item);
    if (!container || !oldContent) return 0;
    const FlexContainerAttrs& own = container->GetAttributes();
    const FlexContentAttrs& old = oldContent->GetAttributes();
    return ((keep & kWidthMode) && own.widthMode != old.widthMode ? kWidthMode : 0) |
           ((keep & kHeightMode) && own.heightMode != old.heightMode ? kHeightMode : 0);
}

/// The layout selection's items without locked ones; none for a model that is no layout selection.
std::optional<UIDList> SelectedItems(const IVoUnknown* model) {
    const auto target = Query<ILayoutTarget>(model);
    if (!target) return std::nullopt;
    return target->GetItemList(StandOffFilter::kKeep, LockFilter::kStrip);
}

/// The flexible layout settings of a style: whether and how its frames arrange their children, and how they size
/// themselves inside a flex parent. Items keep their own deviations from the style they had before.
class FlexLayoutObjStylesAttrHandler final : public CVoUnknown<IObjStylesAttrHandler> {
public:
    using CVoUnknown::CVoUnknown;

    void FillStyleAttrsFromModel(IVoUnknown* model, IVoUnknown* target, IVoUnknown* workspace) override {
        const auto targetContainer = Query<ContainerAttrs>(target);
        const auto targetContent = Query<ContentAttrs>(target);
        if (!Verify(targetContainer, "flexLayoutAttrs")) return;

        if (!Has(model, ILayoutTarget::kIID)) {
            // The defaults take the settings of the style applied to them.
            const auto suite = Query<IObjectStylesSuite>(model);
            if (!Verify(suite, "objStyleSuite")) return;
            std::vector<VoString> applied;
            suite->GetAppliedObjectStyleNames(applied);
            UID baseStyle;
            if (const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER)) {
                baseStyle = applied.size() == 1 ? styles->FindByName(applied.front()) : styles->GetRootStyleUID();
            }
            if (!Verify(baseStyle != kInvalidUID, "baseStyle != kInvalidUID")) return;
            const auto base = Query<ContainerAttrs>(UIDRef{GetDataBase(workspace), baseStyle});
            if (!Verify(base, "sourceFlexAttrs && targetFlexAttrs")) return;
            targetContainer->SetAttributes(base->GetAttributes());
            return;
        }

        if (const auto flexSuite = Query<IFlexLayoutSuite>(model); flexSuite && flexSuite->HasContainerAttributes()) {
            flexSuite->GetContainerAttributes(*targetContainer);
            if (targetContent) {
                if (flexSuite->HasContentAttributes()) {
                    flexSuite->GetContentAttributes(*targetContent);
                } else if (const auto defaults = CreateObject<ContentAttrs>(kFlexContentDefaultsBoss)) {
                    targetContent->SetAttributes(defaults->GetAttributes());
                }
            }
            EnableFlex(target);
            return;
        }

        const std::optional<UIDList> items = SelectedItems(model);
        if (!items || items->IsEmpty() || !targetContent) return;
        const UIDRef first = items->GetRef(0);
        const Utils<IPageItemTypeUtils> types;
        if (!types || !types->IsFlexLayoutContent(first)) return;
        if (const auto content = Query<ContentAttrs>(first)) {
            targetContent->SetAttributes(content->GetAttributes());
            EnableFlex(target);
        }
    }

    void SetStyleAttrsInDefaultSelection(IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {}

    void SetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown*,
                                const std::vector<CategoryID>& clearCategories) override {
        if (items.IsEmpty()) return;
        const auto targetContainer = Query<ContainerAttrs>(target);
        const auto targetContent = Query<ContentAttrs>(target);
        if (!targetContainer || !targetContent) return;
        const auto categories = QueryEnabledCategories(target);
        if (!Verify(categories, "categoryList")) return;
        const bool cleared = clearsFlex_.Of(clearCategories, [&] {
            return std::ranges::find(clearCategories, kFlexLayoutCategory) != clearCategories.end();
        });
        if (!cleared && !categories->HasCategory(kFlexLayoutCategory)) return;

        const Utils<IFlexLayoutUtils> flexUtils;
        const Utils<IFlexLayoutYogaUtils> yogaUtils;
        const Utils<IPageItemTypeUtils> typeUtils;
        const Utils<Facade::IFlexLayoutFacade> facade;
        // A step whose utility is missing is skipped, as every attribute service is.
        if (!flexUtils || !yogaUtils || !typeUtils || !facade) return;
        int64_t rootContainers = 0, flexChildren = 0, styledRootContainers = 0, styledFlexChildren = 0;
        std::set<UID> previousStyles;

        for (const UIDRef item : items) {
            const auto hierarchy = Query<IHierarchy>(item);
            if (const auto root = flexUtils->QueryRootFlexContainer(hierarchy);
                root && yogaUtils->IsTransformed(root)) {
                continue;
            }
            UID previous;
            const auto styleData = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA);
            if (styleData) previous = styleData->Get().uid;
            const UIDRef previousStyle{item.database, previous};
            const auto previousContainer = previous ? Query<ContainerAttrs>(previousStyle) : nullptr;
            const auto previousContent = previous ? Query<ContentAttrs>(previousStyle) : nullptr;
            const bool mayKeep = !cleared && styleData && previous;
            const auto itemBoss = item.FindBoss();
            FieldMask ownSizeModes = 0;

            const auto applyContent = [&] {
                if (mayKeep && previousContent) {
                    // A nested container's size modes are its container's, which it may keep as its own.
                    FieldMask keep = ownSizeModes;
                    if (const auto own = Query<ContentAttrs>(item)) {
                        keep |= DifferingFields(own->GetAttributes(), previousContent->GetAttributes());
                    }
                    ApplyContentAttrs(itemBoss, target, false, keep);
                } else {
                    ApplyContentAttrs(itemBoss, target, true, 0);
                }
            };

            if (typeUtils->IsFlexLayoutContainer(item)) {
                if (mayKeep && previousContainer) {
                    const FieldMask keep = GetOverriddenFields(UIDList(item), previousStyle);
                    ownSizeModes = OwnSizeModes(item, keep, previousContent.get());
                    ApplyContainerAttrs(itemBoss, target, false, keep);
                } else {
                    facade->SetContainerAttributes(item, targetContainer->GetAttributes());
                }
                if (previousContainer) {
                    previousStyles.insert(previous);
                    ++styledRootContainers;
                }
                if (flexUtils->IsNestedFlexContainer(item) && Has(item, ContentAttrs::kIID)) {
                    applyContent();
                    ++flexChildren;
                    if (previousContent) {
                        previousStyles.insert(previous);
                        if (previousContainer) --styledRootContainers;
                        ++styledFlexChildren;
                    }
                } else {
                    ++rootContainers;
                }
            } else if (typeUtils->IsFlexLayoutContent(item)) {
                applyContent();
                if (previousContent) {
                    previousStyles.insert(previous);
                    ++styledFlexChildren;
                }
                ++flexChildren;
            }
        }

        if (rootContainers || flexChildren) {
            TqlUsageLoggingManager::LogUsageEvent({{"Creation", "Flex Layout", "apply", "flex-layout"},
                                                   {{"ui.filter", rootContainers ? "L1-flex-layout" : "L2-flex-layout"},
                                                    {"ui.view_type", "Object Styles"},
                                                    {"event.count", rootContainers + flexChildren}}});
        }
        if (styledRootContainers || styledFlexChildren) {
            TqlUsageLoggingManager::LogUsageEvent(
                {{"Creation", "Flex Layout", "remove", "flex-layout"},
                 {{"ui.filter", styledRootContainers ? "L1-flex-layout" : "L2-flex-layout"},
                  {"ui.view_type", "Object Styles"},
                  {"event.count", static_cast<int64_t>(previousStyles.size())}}});
        }
    }

    void SetGraphicFrameDefaults(IVoUnknown* target, IVoUnknown*, bool) override {
        const auto container = Query<ContainerAttrs>(target);
        if (!Verify(container, "flexLayoutAttrs")) return;
        container->SetEnabled(false);
        container->SetAttributes(kBuiltInContainer);
        if (const auto content = Query<ContentAttrs>(target)) content->SetAttributes(kBuiltInContent);
    }
    void SetTextFrameDefaults(IVoUnknown* target, IVoUnknown* workspace) override {
        SetGraphicFrameDefaults(target, workspace, false);
    }
    void SetFrameGridDefaults(IVoUnknown* target, IVoUnknown* workspace) override {
        SetGraphicFrameDefaults(target, workspace, false);
    }

    void FillStyleAttrsForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, bool ignoreOld) override {
        if (ignoreOld) {
            ApplyContainerAttrs(fill, apply, true, 0);
            ApplyContentAttrs(fill, apply, true, 0);
            return;
        }
        // A child style keeps what it set apart from its old parent, as every other family does.
        const auto oldContainer = Query<ContainerAttrs>(old);
        const auto fillContainer = Query<ContainerAttrs>(fill);
        if (EnablesFlex(old) && oldContainer && fillContainer) {
            FieldMask keep = DifferingFields(fillContainer->GetAttributes(), oldContainer->GetAttributes());
            const auto oldContent = Query<ContentAttrs>(old);
            const auto fillContent = Query<ContentAttrs>(fill);
            if (oldContent && fillContent) {
                keep |= DifferingFields(fillContent->GetAttributes(), oldContent->GetAttributes());
            }
            ApplyContainerAttrs(fill, apply, false, keep);
            ApplyContentAttrs(fill, apply, false, keep & kContentModes);
            return;
        }
        const auto applyContainer = Query<ContainerAttrs>(apply);
        if (fillContainer && applyContainer) {
            if (HasUID(fill)) {
                if (const Utils<Facade::IFlexLayoutFacade> facade; facade) {
                    facade->SetContainerAttributes(GetUIDRef(fill), applyContainer->GetAttributes());
                }
            } else {
                fillContainer->SetAttributes(applyContainer->GetAttributes());
            }
        }
        ApplyContentAttrs(fill, apply, false, 0);
    }

    void CopyStyleAttrsToTarget(const UIDRef& style, IVoUnknown* target, CopyMode mode) override {
        const auto source = style.FindBoss();
        if (!Verify(Has(source, ContainerAttrs::kIID) && target, "source && target")) return;
        CopyFlexAttrs(source, target, MaskFor(mode, source, target));
    }

    void CopyTargetAttrsToStyle(const UIDRef& style, IVoUnknown* source, CopyMode mode) override {
        const auto destination = style.FindBoss();
        if (!Verify(source && Has(destination, ContainerAttrs::kIID), "source && target")) return;
        CopyFlexAttrs(source, destination, MaskFor(mode, source, destination));
    }

    void CopyStyleAttrsToStyle(IVoUnknown* sourceWorkspace, UID sourceStyle, IVoUnknown* targetWorkspace,
                               UID targetStyle) override {
        const auto source = UIDRef{GetDataBase(sourceWorkspace), sourceStyle}.FindBoss();
        const auto destination = UIDRef{GetDataBase(targetWorkspace), targetStyle}.FindBoss();
        if (!Verify(Has(source, ContainerAttrs::kIID) && Has(destination, ContainerAttrs::kIID), "source && target")) {
            return;
        }
        CopyFlexAttrs(source, destination, kStyleCopyMask);
    }

    void AddMissingStyleAttrs(IVoUnknown*, IVoUnknown*, UID) override {}

    bool HasOverrides(IVoUnknown* model, IVoUnknown*, IVoUnknown* style, const std::vector<CategoryID>*) override {
        const std::optional<UIDList> items = SelectedItems(model);
        return items && GetOverriddenFields(*items, GetUIDRef(style), style) != 0;
    }

    bool IsSelectionMixed(IVoUnknown* model, IVoUnknown*, const std::vector<CategoryID>*) override {
        const std::optional<UIDList> items = SelectedItems(model);
        if (!items) return false;
        const auto gathered = CreateObject<IFlexLayoutOptionsData>(kFlexLayoutOptionsDataBoss);
        if (!gathered) return false;
        for (const UIDRef item : *items) {
            if (const auto container = QueryFlexContainer(item.FindBoss())) {
                gathered->AddContainerAttributes(container->GetAttributes());
            }
            const auto content = Query<ContentAttrs>(item);
            if (content && content->IsFlexLayoutContent()) gathered->AddContentAttributes(content->GetAttributes());
        }
        return gathered->GetContainerState() == GatheredState::kMixed;
    }

    void AddAcceptedCategories(IVoUnknown* target) override {
        const auto categories = QueryEnabledCategories(target);
        if (!Verify(categories, "categoryList")) return;
        if (!Verify(fAcceptedAttrCategories.size() == 1, "fAcceptedAttrCategories.size() == 1")) return;
        categories->AddCategory(fAcceptedAttrCategories.front());
    }

    const std::vector<CategoryID>& GetAcceptedAttrCategories() const override { return fAcceptedAttrCategories; }

    CategoryAttrMap GetOverridesDescription(IVoUnknown* model, IVoUnknown* workspace, IVoUnknown* style,
                                            const std::vector<CategoryID>*, CategoryNameMap& names) override {
        const std::optional<UIDList> items = SelectedItems(model);
        if (!Has(style, ContainerAttrs::kIID) || !QueryEnabledCategories(style) || !items) return {};
        return DescribeFlexAttrs(style, workspace, GetOverriddenFields(*items, GetUIDRef(style), style), names);
    }

    CategoryAttrMap GetStyleDescription(IVoUnknown* style, IVoUnknown* workspace, CategoryNameMap& names) override {
        if (!Verify(Has(style, ContainerAttrs::kIID), "styleFlexAttrs")) return {};
        return DescribeFlexAttrs(style, workspace, kStyleCopyMask, names);
    }

    std::vector<VoIID> GetAttrDataIIDs() const override {
        return {IID_IFLEXLAYOUTCONTAINERATTRIBUTES, IID_IFLEXLAYOUTCONTENTATTRIBUTES};
    }

    void ConvertUIDAttrs(IDataBase*, IVoUnknown*, IVoUnknown*, IDataBase*) override {}
    void RemoveForeignAttrs(const UIDRef&) override {}
    std::vector<CategoryID> GetTextDefaultsCategories() const override { return fAcceptedAttrCategories; }
    std::vector<CategoryID> GetGraphicDefaultsCategories() const override { return fAcceptedAttrCategories; }
    void GetAttrCategory(ClassID, CategoryID&) const override {}
    void PostSetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {
    }

private:
    static void EnableFlex(IVoUnknown* target) {
        if (const auto categories = QueryEnabledCategories(target); Verify(categories, "categoryList")) {
            categories->AddCategory(kFlexLayoutCategory);
        }
    }

    /// Mode 1 asks the source whether it enables flex layout, mode 2 the destination.
    static FieldMask MaskFor(CopyMode mode, const IVoUnknown* source, const IVoUnknown* destination) {
        switch (mode) {
            case CopyMode::kReplaceAll: return kStyleCopyMask;
            case CopyMode::kSourceEnabled: return EnablesFlex(source) ? kStyleCopyMask : 0;
            case CopyMode::kDestinationDisabled: return EnablesFlex(destination) ? 0 : kStyleCopyMask;
        }
        return 0;
    }

    /// Straight into the destination's records, without a command.
    static void CopyFlexAttrs(const IVoUnknown* source, const IVoUnknown* destination, FieldMask copy) {
        const auto sourceContainer = Query<ContainerAttrs>(source);
        const auto destinationContainer = Query<ContainerAttrs>(destination);
        if (!Verify(sourceContainer && destinationContainer, "sourceFlexAttrs && targetFlexAttrs")) return;
        const FlexContainerAttrs merged =
            Merge(destinationContainer->GetAttributes(), sourceContainer->GetAttributes(), copy);
        const auto sourceContent = Query<ContentAttrs>(source);
        const auto destinationContent = Query<ContentAttrs>(destination);
        if (sourceContent && destinationContent) {
            destinationContent->SetAttributes(
                Merge(destinationContent->GetAttributes(), sourceContent->GetAttributes(), copy));
        }
        destinationContainer->SetAttributes(merged);
    }

    /// `keep` names the destination's own fields; `whole` takes the source's record as it is.
    static void ApplyContainerAttrs(IVoUnknown* destination, const IVoUnknown* source, bool whole, FieldMask keep) {
        const auto destinationContainer = Query<ContainerAttrs>(destination);
        const auto sourceContainer = Query<ContainerAttrs>(source);
        if (!destinationContainer || !sourceContainer) return;
        const FlexContainerAttrs record =
            whole ? sourceContainer->GetAttributes()
                  : Merge(destinationContainer->GetAttributes(), sourceContainer->GetAttributes(), ~keep);
        // A destination that the facade cannot reach, such as an attribute target, is set directly.
        if (!HasUID(destination)) {
            destinationContainer->SetAttributes(record);
        } else if (const Utils<Facade::IFlexLayoutFacade> facade; facade) {
            facade->SetContainerAttributes(GetUIDRef(destination), record);
        }
    }

    static void ApplyContentAttrs(IVoUnknown* destination, const IVoUnknown* source, bool whole, FieldMask keep) {
        const auto destinationContent = Query<ContentAttrs>(destination);
        const auto sourceContent = Query<ContentAttrs>(source);
        if (!destinationContent || !sourceContent) return;
        const FlexContentAttrs record =
            whole ? sourceContent->GetAttributes()
                  : Merge(destinationContent->GetAttributes(), sourceContent->GetAttributes(), ~keep);
        // A destination that the facade cannot reach, such as an attribute target, is set directly.
        if (!HasUID(destination)) {
            destinationContent->SetAttributes(record);
            return;
        }
        const UIDRef ref = GetUIDRef(destination);
        const Utils<Facade::IFlexLayoutFacade> facade;
        const Utils<IFlexLayoutUtils> flexUtils;
        if (!facade || !flexUtils) return;
        const auto destinationContainer = Query<ContainerAttrs>(destination);
        if (destinationContainer && flexUtils->IsNestedFlexContainer(ref)) {
            // A nested container sizes itself by its own record, whose keep bits hold here too: written regardless,
            // the style's modes would undo what the container's own mask kept.
            FlexContainerAttrs container = destinationContainer->GetAttributes();
            if (!(keep & kHeightMode)) container.heightMode = sourceContent->GetAttributes().heightMode;
            if (!(keep & kWidthMode)) container.widthMode = sourceContent->GetAttributes().widthMode;
            facade->SetContainerAttributes(ref, container);
        } else {
            facade->SetContentAttributes(ref, record);
        }
    }

    /// The fields in which the items differ from the style; none unless the style enables flex layout.
    static FieldMask GetOverriddenFields(const UIDList& items, const UIDRef& styleRef,
                                         const IVoUnknown* style = nullptr) {
        if (!style) style = styleRef.FindBoss();
        const auto styleContainer = Query<ContainerAttrs>(style);
        if (!EnablesFlex(style) || !styleContainer) return 0;
        const auto styleContent = Query<ContentAttrs>(style);
        FieldMask mask = 0;
        for (const UIDRef item : items) {
            if (const auto container = QueryFlexContainer(item.FindBoss())) {
                mask |= DifferingFields(container->GetAttributes(), styleContainer->GetAttributes());
            }
            const auto content = Query<ContentAttrs>(item);
            if (content && content->IsFlexLayoutContent() && styleContent) {
                mask |= DifferingFields(content->GetAttributes(), styleContent->GetAttributes());
            }
        }
        return mask;
    }

    CategoryAttrMap DescribeFlexAttrs(const IVoUnknown* object, IVoUnknown* workspace, FieldMask mask,
                                      CategoryNameMap& names) const {
        names.clear();
        if (!Verify(fAcceptedAttrCategories.size() == 1, "fAcceptedAttrCategories.size() == 1")) return {};
        const auto container = Query<ContainerAttrs>(object);
        if (!container) return {};
        const auto content = Query<ContentAttrs>(object);
        const FlexContentAttrs contentRecord = content ? content->GetAttributes() : FlexContentAttrs{};
        const Utils<IObjectStylesUtils> styleUtils;

        std::vector<AttributeDescription> pairs;
        for (const FieldWords& field : kDescribedFields) {
            if (!(mask & field.bit)) continue;
            if ((field.bit & kContentModes) && !content) continue;
            const double value = FieldValue(field.bit, container->GetAttributes(), contentRecord);
            VoString words;
            if (field.values.empty()) {
                if (styleUtils) styleUtils->ConvertToDisplayUnits(value, field.horizontal, workspace, words);
            } else {
                const auto named = std::ranges::find(field.values, static_cast<int16_t>(value),
                                                     &std::pair<int16_t, const char*>::first);
                if (named != field.values.end()) words = named->second;
            }
            pairs.push_back({field.name, words});
        }
        if (pairs.empty()) return {};
        names.push_back({kFlexLayoutCategory, "kFlexLayoutCategory"});
        return {{kFlexLayoutCategory, std::move(pairs)}};
    }

    std::vector<CategoryID> fAcceptedAttrCategories{kFlexLayoutCategory};
    ByClearCategories<bool> clearsFlex_;  ///< Whether a list of clear categories names the flexible layout.
};

}  // namespace

DEFINE_IMPLEMENTATION(FlexLayoutObjStylesAttrHandler, kFlexLayoutObjStylesAttrHandlerImpl);
