#include <algorithm>
#include <ranges>

#include "host/objectmodel/CVoUnknown.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/state/IGfxLayoutAttributeOptions.h"

namespace {

using CopyMode = IObjStylesAttrHandler::CopyMode;

constexpr LayoutAttribute kAttributes[] = {LayoutAttribute::kX, LayoutAttribute::kY, LayoutAttribute::kWidth,
                                           LayoutAttribute::kHeight};

bool EnablesAny(const IVoUnknown* owner) {
    const auto categories = Query<IObjStylesAttrCategoriesList>(owner);
    return categories && std::ranges::any_of(kSizeAndPositionCategories,
                                             [&](CategoryID category) { return categories->HasCategory(category); });
}

void CopyOptions(const IGfxLayoutAttributeOptions& from, IGfxLayoutAttributeOptions& to) {
    to.SetXReference(from.GetXReference());
    to.SetYReference(from.GetYReference());
    for (const LayoutAttribute attribute : kAttributes) {
        if (const auto setting = from.GetAttribute(attribute))
            to.SetAttribute(setting->value, setting->enabled, attribute);
    }
    to.SetReferencePoint(from.GetReferencePoint());
}

bool AreEqual(const IGfxLayoutAttributeOptions& one, const IGfxLayoutAttributeOptions& other) {
    return one.GetXReference() == other.GetXReference() && one.GetYReference() == other.GetYReference() &&
           one.GetReferencePoint() == other.GetReferencePoint() &&
           std::ranges::all_of(kAttributes, [&](LayoutAttribute attribute) {
               return one.GetAttribute(attribute) == other.GetAttribute(attribute);
           });
}

/// Copies between owners of the settings as the mode says: always, when the source enables the family, or when the
/// destination does not.
void CopyByMode(const IVoUnknown* source, const IVoUnknown* destination, CopyMode mode) {
    const auto from = Query<IGfxLayoutAttributeOptions>(source);
    const auto to = Query<IGfxLayoutAttributeOptions>(destination);
    if (!from || !to) return;
    const bool copies = mode == CopyMode::kReplaceAll || (mode == CopyMode::kSourceEnabled && EnablesAny(source)) ||
                        (mode == CopyMode::kDestinationDisabled && !EnablesAny(destination));
    if (copies) CopyOptions(*from, *to);
}

/// The size and position that an object style prescribes: this host carries them between styles and their attribute
/// targets, so that a style keeps what a script or an edit gives it. Items are measured against them where their
/// overrides are tracked; nothing here moves or resizes an item, and they have no description.
class SizeAndPositionStyleHandler final : public CVoUnknown<IObjStylesAttrHandler> {
public:
    using CVoUnknown::CVoUnknown;

    void FillStyleAttrsFromModel(IVoUnknown*, IVoUnknown*, IVoUnknown*) override {}
    void SetStyleAttrsInDefaultSelection(IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {}
    void SetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {}
    void SetGraphicFrameDefaults(IVoUnknown*, IVoUnknown*, bool) override {}
    void SetTextFrameDefaults(IVoUnknown*, IVoUnknown*) override {}
    void SetFrameGridDefaults(IVoUnknown*, IVoUnknown*) override {}

    void FillStyleAttrsForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, bool ignoreOld) override {
        const auto filled = Query<IGfxLayoutAttributeOptions>(fill);
        const auto applied = Query<IGfxLayoutAttributeOptions>(apply);
        const auto before = Query<IGfxLayoutAttributeOptions>(old);
        if (!filled || !applied) return;
        if (ignoreOld || !before || AreEqual(*filled, *before)) CopyOptions(*applied, *filled);
    }
    void CopyStyleAttrsToTarget(const UIDRef& style, IVoUnknown* target, CopyMode mode) override {
        CopyByMode(Query<IVoUnknown>(style), target, mode);
    }
    void CopyTargetAttrsToStyle(const UIDRef& style, IVoUnknown* source, CopyMode mode) override {
        CopyByMode(source, Query<IVoUnknown>(style), mode);
    }
    void CopyStyleAttrsToStyle(IVoUnknown* sourceWorkspace, UID sourceStyle, IVoUnknown* targetWorkspace,
                               UID targetStyle) override {
        CopyByMode(Query<IVoUnknown>(GetDataBase(sourceWorkspace), sourceStyle),
                   Query<IVoUnknown>(GetDataBase(targetWorkspace), targetStyle), CopyMode::kReplaceAll);
    }
    void AddMissingStyleAttrs(IVoUnknown*, IVoUnknown*, UID) override {}

    bool HasOverrides(IVoUnknown*, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*) override { return false; }
    bool IsSelectionMixed(IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*) override { return false; }

    void AddAcceptedCategories(IVoUnknown* target) override {
        if (const auto categories = Query<IObjStylesAttrCategoriesList>(target)) {
            for (const CategoryID category : kSizeAndPositionCategories) categories->AddCategory(category);
        }
    }
    std::vector<CategoryID> GetAcceptedAttrCategories() const override {
        return {std::begin(kSizeAndPositionCategories), std::end(kSizeAndPositionCategories)};
    }

    CategoryAttrMap GetOverridesDescription(IVoUnknown*, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*,
                                            CategoryNameMap&) override {
        return {};
    }
    CategoryAttrMap GetStyleDescription(IVoUnknown*, IVoUnknown*, CategoryNameMap&) override { return {}; }
    std::vector<VoIID> GetAttrDataIIDs() const override { return {IID_IGFXLAYOUTATTRIBUTEOPTIONS}; }

    void ConvertUIDAttrs(IDataBase*, IVoUnknown*, IVoUnknown*, IDataBase*) override {}
    void RemoveForeignAttrs(const UIDRef&) override {}
    std::vector<CategoryID> GetTextDefaultsCategories() const override { return GetAcceptedAttrCategories(); }
    std::vector<CategoryID> GetGraphicDefaultsCategories() const override { return GetAcceptedAttrCategories(); }
    void GetAttrCategory(ClassID, CategoryID&) const override {}
    void PostSetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SizeAndPositionStyleHandler);
