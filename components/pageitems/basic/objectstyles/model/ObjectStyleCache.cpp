/*
 * Builds the attribute descriptions and category names of a style on demand and keeps them under
 * one validity flag. Either getter rebuilds both when the flag is off. A valid cache answers from
 * what it holds, whatever workspace is passed, so a change to the style shows only after
 * Invalidate.
 */
#include "host/document/IDocument.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjectStyleCache.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace {

bool AreEqual(const CategoryAttrMap& first, const CategoryAttrMap& second) {
    // Compares in sequence: the same entries in another order are not equal.
    return first.size() == second.size() && std::ranges::equal(first, second);
}

/// The description of a style or target in words, built by every handler when first read. Not stored.
class ObjectStyleCache final : public CVoUnknown<IObjectStyleCache> {
public:
    using CVoUnknown::CVoUnknown;

    const CategoryAttrMap& GetCategoryAttrDescriptions(IVoUnknown* workspace) override {
        if (!isValid_) Rebuild(workspace);
        return descriptions_;
    }

    const CategoryNameMap& GetCategoryNames(IVoUnknown* workspace) override {
        if (!isValid_) Rebuild(workspace);
        return names_;
    }

    bool IsEqual(IObjectStyleCache* other, IVoUnknown* workspace) override {
        if (!other) return false;
        // Declared outside the condition so that the workspace it holds lasts until the comparison
        // at the end, where the raw pointer is still used.
        InterfacePtr<IVoUnknown> workspaceOfOther;
        if (!workspace) workspace = workspaceOfOther = WorkspaceOf(GetDataBase(other));
        // The workspace argument serves the other cache alone; this one is described with the
        // workspace of its own database.
        if (!isValid_) Rebuild(WorkspaceOf(GetDataBase(this)));
        if (descriptions_.empty()) return false;  // Nothing described is equal to nothing.
        return AreEqual(descriptions_, other->GetCategoryAttrDescriptions(workspace));
    }

    void CopyFrom(IObjectStyleCache* other, IVoUnknown* workspace) override {
        // From itself there is nothing to take, and a description that is not there is not made valid.
        if (!other || other == this) return;
        // Both are copied before any member changes. If the other cache has to rebuild and that
        // throws, this one keeps its old contents and flag.
        CategoryAttrMap descriptions = other->GetCategoryAttrDescriptions(workspace);
        CategoryNameMap names = other->GetCategoryNames(workspace);
        descriptions_ = std::move(descriptions);
        names_ = std::move(names);
        isValid_ = true;
    }

    void Invalidate(IVoUnknown*) override {
        if (!isValid_) return;
        isValid_ = false;
        descriptions_.clear();
        names_.clear();
    }

    bool IsValid() const override { return isValid_; }

private:
    static InterfacePtr<IVoUnknown> WorkspaceOf(IDataBase* database) {
        const Utils<IObjectStylesUtils> styles;
        return styles ? InterfacePtr<IVoUnknown>(styles->QueryWorkspaceOfDataBase(database)) : nullptr;
    }

    void Rebuild(IVoUnknown* workspace) {
        // Entries can remain although the flag is off, if an earlier rebuild threw halfway through
        // the handlers.
        descriptions_.clear();
        names_.clear();
        IVoUnknown* described = this;
        for (const auto& handler : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
            CategoryNameMap names;
            CategoryAttrMap descriptions = handler->GetStyleDescription(described, workspace, names);
            // Appended in the order of the handlers, which is therefore part of what IsEqual
            // compares.
            names_.insert(names_.end(), names.begin(), names.end());
            descriptions_.insert(descriptions_.end(), descriptions.begin(), descriptions.end());
        }
        // Set last, so a rebuild that throws is started again at the next read. With no handlers
        // the cache is valid and empty.
        isValid_ = true;
    }

    bool isValid_ = false;
    CategoryAttrMap descriptions_;
    CategoryNameMap names_;
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStyleCache, kObjectStyleCacheImpl);
