/*
 * Carries a single setting, the reference under IID_INAMEDGRIDREF, between styles and the objects
 * that hold their attributes. The three copying entry points differ only in how they find their
 * two ends; all of them finish in the private Copy. ConvertUIDAttrs works on a target style alone.
 * The remaining calls do nothing or give empty answers, since the setting has no category to
 * report and is never applied to items.
 */
#include "host/commands/CommandData.h"
#include "host/styles/StyleIDs.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"

namespace {

/// The named grid that a style names: it goes between styles and their attribute targets, and no category or item
/// takes part. A grid of another database is not carried over.
class NamedGridObjStylesAttrsHandler final : public CVoUnknown<IObjStylesAttrHandler> {
public:
    using CVoUnknown::CVoUnknown;

    void FillStyleAttrsFromModel(IVoUnknown*, IVoUnknown*, IVoUnknown*) override {}
    void SetStyleAttrsInDefaultSelection(IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {}
    void SetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {}
    void SetGraphicFrameDefaults(IVoUnknown*, IVoUnknown*, bool) override {}
    void SetTextFrameDefaults(IVoUnknown*, IVoUnknown*) override {}
    void SetFrameGridDefaults(IVoUnknown*, IVoUnknown*) override {}
    void FillStyleAttrsForApply(IVoUnknown*, IVoUnknown*, IVoUnknown*, bool) override {}

    // The mode is ignored: it chooses by category, and this setting has none, so the reference is
    // copied in every mode.
    void CopyStyleAttrsToTarget(const UIDRef& style, IVoUnknown* target, CopyMode) override {
        Copy(Query<IVoUnknown>(style), target);
    }
    void CopyTargetAttrsToStyle(const UIDRef& style, IVoUnknown* source, CopyMode) override {
        Copy(source, Query<IVoUnknown>(style));
    }
    // The workspaces serve only to supply the databases in which the two style UIDs are looked up.
    void CopyStyleAttrsToStyle(IVoUnknown* sourceWorkspace, UID sourceStyle, IVoUnknown* targetWorkspace,
                               UID targetStyle) override {
        Copy(Query<IVoUnknown>(GetDataBase(sourceWorkspace), sourceStyle),
             Query<IVoUnknown>(GetDataBase(targetWorkspace), targetStyle));
    }
    void AddMissingStyleAttrs(IVoUnknown*, IVoUnknown*, UID) override {}

    // Items never receive the setting, so they cannot depart from it or disagree about it.
    bool HasOverrides(IVoUnknown*, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*) override { return false; }
    bool IsSelectionMixed(IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*) override { return false; }
    void AddAcceptedCategories(IVoUnknown*) override {}
    std::vector<CategoryID> GetAcceptedAttrCategories() const override { return {}; }
    CategoryAttrMap GetOverridesDescription(IVoUnknown*, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*,
                                            CategoryNameMap&) override {
        return {};
    }
    CategoryAttrMap GetStyleDescription(IVoUnknown*, IVoUnknown*, CategoryNameMap&) override { return {}; }
    // Names the same record that Copy and ConvertUIDAttrs query; the three have to change
    // together.
    std::vector<VoIID> GetAttrDataIIDs() const override { return {IID_INAMEDGRIDREF}; }

    void ConvertUIDAttrs(IDataBase* targetDataBase, IVoUnknown* targetStyle, IVoUnknown*, IDataBase*) override {
        const auto reference = Query<IUIDData>(targetStyle, IID_INAMEDGRIDREF);
        // An unset reference is left alone, so a style without a grid is not written to.
        if (reference && reference->Get().uid && reference->Get().database != targetDataBase) reference->Set({});
    }
    void RemoveForeignAttrs(const UIDRef&) override {}
    std::vector<CategoryID> GetTextDefaultsCategories() const override { return {}; }
    std::vector<CategoryID> GetGraphicDefaultsCategories() const override { return {}; }
    void GetAttrCategory(ClassID, CategoryID&) const override {}
    void PostSetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {
    }

private:
    // Does nothing unless both ends carry the record. An unset source is copied like any other
    // value and so clears the destination; equal references are skipped to spare a needless write.
    static void Copy(const IVoUnknown* from, IVoUnknown* to) {
        const auto source = Query<IUIDData>(from, IID_INAMEDGRIDREF);
        const auto destination = Query<IUIDData>(to, IID_INAMEDGRIDREF);
        if (source && destination && destination->Get() != source->Get()) destination->Set(source->Get());
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(NamedGridObjStylesAttrsHandler);
