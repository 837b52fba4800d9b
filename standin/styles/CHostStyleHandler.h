#pragma once

#include <algorithm>

#include "host/objectmodel/CVoUnknown.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"

/// A handler of a family of settings that the host keeps on object styles, their attribute targets and its own
/// objects. Each operation in which the family has no share does nothing, answers no, or gives nothing; the three
/// copies between styles and targets go through `Copy`.
class CHostStyleHandler : public CVoUnknown<IObjStylesAttrHandler> {
public:
    using CVoUnknown::CVoUnknown;

    void FillStyleAttrsFromModel(IVoUnknown*, IVoUnknown*, IVoUnknown*) override {}
    void SetStyleAttrsInDefaultSelection(IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {}
    void SetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {}
    void SetGraphicFrameDefaults(IVoUnknown*, IVoUnknown*, bool) override {}
    void SetTextFrameDefaults(IVoUnknown*, IVoUnknown*) override {}
    void SetFrameGridDefaults(IVoUnknown*, IVoUnknown*) override {}
    void FillStyleAttrsForApply(IVoUnknown*, IVoUnknown*, IVoUnknown*, bool) override {}

    void CopyStyleAttrsToTarget(const UIDRef& style, IVoUnknown* target, CopyMode mode) override {
        Copy(style.FindBoss(), target, mode);
    }
    void CopyTargetAttrsToStyle(const UIDRef& style, IVoUnknown* source, CopyMode mode) override {
        Copy(source, style.FindBoss(), mode);
    }
    void CopyStyleAttrsToStyle(IVoUnknown* sourceWorkspace, UID sourceStyle, IVoUnknown* targetWorkspace,
                               UID targetStyle) override {
        Copy(UIDRef(GetDataBase(sourceWorkspace), sourceStyle).FindBoss(),
             UIDRef(GetDataBase(targetWorkspace), targetStyle).FindBoss(), CopyMode::kReplaceAll);
    }
    void AddMissingStyleAttrs(IVoUnknown*, IVoUnknown*, UID) override {}

    bool HasOverrides(IVoUnknown*, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*) override { return false; }
    bool IsSelectionMixed(IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*) override { return false; }

    void AddAcceptedCategories(IVoUnknown* target) override {
        if (const auto categories = Query<IObjStylesAttrCategoriesList>(target)) {
            for (const CategoryID category : GetAcceptedAttrCategories()) categories->AddCategory(category);
        }
    }
    const std::vector<CategoryID>& GetAcceptedAttrCategories() const override {
        static const std::vector<CategoryID> kNone;
        return kNone;
    }

    CategoryAttrMap GetOverridesDescription(IVoUnknown*, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*,
                                            CategoryNameMap&) override {
        return {};
    }
    CategoryAttrMap GetStyleDescription(IVoUnknown*, IVoUnknown*, CategoryNameMap&) override { return {}; }

    void ConvertUIDAttrs(IDataBase*, IVoUnknown*, IVoUnknown*, IDataBase*) override {}
    void RemoveForeignAttrs(const UIDRef&) override {}
    std::vector<CategoryID> GetTextDefaultsCategories() const override { return {}; }
    std::vector<CategoryID> GetGraphicDefaultsCategories() const override { return {}; }
    void GetAttrCategory(ClassID, CategoryID&) const override {}
    void PostSetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {
    }

protected:
    /// From one owner of the family's settings to another, as the mode says.
    virtual void Copy(const IVoUnknown* source, IVoUnknown* destination, CopyMode mode) = 0;

    /// Whether one of the handler's categories is on in the owner.
    bool EnablesAny(const IVoUnknown* owner) const {
        const auto categories = Query<IObjStylesAttrCategoriesList>(owner);
        return categories && std::ranges::any_of(GetAcceptedAttrCategories(), [&](CategoryID category) {
                   return categories->HasCategory(category);
               });
    }

    /// A copy of all, of a source that enables the family, or to a destination that does not.
    bool CopiesByMode(const IVoUnknown* source, const IVoUnknown* destination, CopyMode mode) const {
        return mode == CopyMode::kReplaceAll || (mode == CopyMode::kSourceEnabled && EnablesAny(source)) ||
               (mode == CopyMode::kDestinationDisabled && !EnablesAny(destination));
    }
};
