#include "host/document/IDocument.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

class PrivateStyleUtils final : public CVoUnknown<IPrivateStyleUtils> {
public:
    using CVoUnknown::CVoUnknown;

    VirtualKey ConvertShortcutKey(uint16_t oldCode) const override { return VirtualKey{oldCode}; }

    VoString GetStyleDisplayNameByRef(const UIDRef& style, bool nameOnly) const override {
        const auto node = Query<IStyleGroupHierarchy>(style);
        if (!node) return {};
        return nameOnly ? node->GetName(true) : node->GetFullPath(true);
    }

    InterfacePtr<IWorkspace> QueryStyleWorkspace(const UIDRef& style) const override {
        return style.database ? QueryWorkspace(style.database) : nullptr;
    }

    VoString PrepareCopyName(const VoString& name) const override {
        return VoString(name.Text()).Append(VoString(u" copy"));
    }

    IStyleGroupHierarchy::HierarchyType GetHierarchyTypeOf(const UIDRef& node) const override {
        const auto hierarchy = Query<IStyleGroupHierarchy>(node);
        return hierarchy ? hierarchy->GetHierarchyType() : IStyleGroupHierarchy::HierarchyType{};
    }

    VoString GetUniqueDuplicateName(const IStyleGroupHierarchy* parent, const VoString& name) const override {
        const VoString copy = PrepareCopyName(name);
        VoString candidate = copy;
        for (int64_t number = 2; parent && parent->FindByName(candidate); ++number) {
            candidate = VoString(copy.Text()).Append(VoString(u" ")).AppendNumber(number);
        }
        return candidate;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PrivateStyleUtils);
