/*
 * Presents up to three attribute lists of one boss as a single graphic style. Lookup, merging and
 * listing of classes each go through Lists(), which gathers the lists afresh on every call, so
 * nothing is cached here and there is nothing to invalidate. The order of kListIIDs carries
 * through to each result.
 */
#include <array>

#include "host/attributes/IGraphicStyleDescriptor.h"
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"

namespace {

/// The three attribute lists of a style, read as one graphic style.
class ObjStylesGfxStyleDescriptor final : public CVoUnknown<IGraphicStyleDescriptor> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<IVoUnknown> QueryAttribute(ClassID attributeClass, VoIID iid) const override {
        for (const IObjectAttributeList* list : Lists()) {
            // The first list with an answer wins: a class held by the first and third lists is
            // answered from the first, and the third is not asked.
            if (auto found = list->QueryByClassID(attributeClass, iid)) return found;
        }
        return nullptr;
    }

    InterfacePtr<IVoUnknown> QueryAttributeOf(ClassID attributeClass, VoIID iid) const override {
        return QueryAttribute(attributeClass, iid);
    }

    AttributeBossList CreateMergedAttributeList() const override {
        AttributeBossList merged;
        for (const IObjectAttributeList* list : Lists()) merged.ApplyAttributes(list->GetAttributeBossList());
        return merged;
    }

    std::vector<ClassID> GetAttributeClasses() const override {
        std::vector<ClassID> classes;
        for (const IObjectAttributeList* list : Lists()) {
            // Classes are appended without a check for duplicates, so lists of 4, 0 and 2 entries
            // give six, even if one class is in two lists.
            for (int32_t index = 0; index < list->CountBosses(); ++index) classes.push_back(list->GetClassN(index));
        }
        return classes;
    }

private:
    static constexpr std::array kListIIDs{IID_IGFXOBJECTATTRIBUTELIST, IID_IXPOBJECTATTRIBUTELIST,
                                          IID_IFRAMEFITTINGOBJECTATTRIBUTELIST};

    /// Those the boss carries, in the order of their IDs above.
    std::vector<const IObjectAttributeList*> Lists() const {
        std::vector<const IObjectAttributeList*> lists;
        for (const VoIID iid : kListIIDs) {
            // A list the boss lacks is skipped here, which is why the callers use the pointers
            // without a null test.
            if (const auto* list = Sibling<IObjectAttributeList>(iid)) lists.push_back(list);
        }
        return lists;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjStylesGfxStyleDescriptor, kObjStylesGfxStyleDescriptorImpl);
