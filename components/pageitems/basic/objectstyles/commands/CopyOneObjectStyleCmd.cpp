#include "host/notify/ISubject.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/CCopyOneStyleCmd.h"
#include "host/styles/IStyleMappingSession.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/support/NormalStyles.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/state/StateIDs.h"

namespace {

/// Copies one object style into another database: its categories and attributes, a based-on style that is valid
/// there, and the name asked for; a normal style goes to its fixed place.
class CopyOneObjectStyleCmd final : public CCopyOneStyleCmd {
public:
    using CCopyOneStyleCmd::CCopyOneStyleCmd;

private:
    void Do() override {
        CCopyOneStyleCmd::Do();
        if (ErrorUtils::HasFailed()) return;
        const UIDRef source = Data<IUIDData>().Get();
        IDataBase* target = GetTargetDataBase();
        const Utils<IObjectStylesUtils> utils;
        const auto sourceWorkspace = utils->QueryWorkspaceOfDataBase(source.database);
        const auto targetWorkspace = utils->QueryWorkspaceOfDataBase(target);
        const auto styles = QueryObjectStyles(targetWorkspace);
        const auto copy = Query<IObjectStyleInfo>(target, GetNewStyle());
        if (!Verify(styles && copy, "targetStyleManager && iTargetInfo")) return Fail();

        utils->CopyStyleAttrsAcrossWorkspaces(sourceWorkspace, source.uid, targetWorkspace, GetNewStyle());
        copy->SetBasedOn(BasedOnInTarget(source, target, *styles));
        if (const auto name = Query<IStringData>(this); name && !name->Get().IsEmpty()) {
            copy->SetName(name->Get(), name->Get().IsTranslatable());
            Verify(copy->GetName() == name->Get(), "iTargetInfo->GetName() == styleName");
        }
        KeepNormalStyleInPlace(copy->GetName(), *styles);
    }

    void DoNotify() override {
        const auto notify = Query<IBoolData>(this, IID_IDONOTIFYDATA);
        const auto workspace = Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(GetTargetDataBase());
        const auto subject = Query<ISubject>(workspace);
        if (!notify || !notify->Get() || !subject) return;
        subject->ModelChange(
            {.change = kCopyOneObjectStyleCmdBoss, .protocol = IID_IOBJECTSTYLEGROUPMANAGER, .changedBy = this});
    }

    VoString CreateName() const override { return "CopyOneObjectStyleCmdName"; }

    bool StyleHasSameShortcut(const UIDRef& source, IVoUnknown* targetWorkspace) override {
        Verify(GetDataBase(targetWorkspace) == GetTargetDataBase(), "targetDB == fTargetDataBase");
        const auto record = Query<IObjectStyleInfo>(source);
        const auto styles = QueryObjectStyles(targetWorkspace);
        const auto root = styles ? styles->GetRootHierarchy() : nullptr;
        if (!record || !root) return false;
        int16_t modifiers = 0;
        const VirtualKey key = record->GetKeyboardShortcut(modifiers);
        // No shortcut clashes with none, and clearing one would change nothing.
        if (key == kVirtualNullKey) return false;
        // The directory's index stands for a walk over every style of the target, which would make a copy of many
        // styles cost time in the square of their number.
        return styles->FindByShortcut(key, modifiers, FirstListedStyle(*root)) != kInvalidUID;
    }

    void ClearShortcut(IDataBase* database, UID style) override {
        if (const auto record = Query<IObjectStyleInfo>(database, style))
            record->SetKeyboardShortcut(kVirtualNullKey, 0);
    }

    /// The style that a walk of the tree lists first: the root style, which the root group shows as its child 0.
    static UID FirstListedStyle(const IStyleGroupHierarchy& group) {
        for (int32_t n = 0, count = group.GetChildCount(); n < count; ++n) {
            const auto child = group.QueryChild(n);
            if (!child) continue;
            if (Query<IObjectStyleInfo>(child)) return GetUID(child);
            if (const UID inner = FirstListedStyle(*child)) return inner;
        }
        return kInvalidUID;
    }

    static UID BasedOnInTarget(const UIDRef& source, IDataBase* target, IStyleGroupManager& styles) {
        const auto record = Query<IObjectStyleInfo>(source);
        const auto mapping = QuerySession<IStyleMappingSession>();
        const UID mapped =
            record && mapping ? mapping->GetMappedStyle(source.database, target, record->GetBasedOn()) : kInvalidUID;
        return mapped != kInvalidUID ? mapped : styles.GetRootStyleUID();
    }

    void KeepNormalStyleInPlace(const VoString& name, IStyleGroupManager& styles) const {
        const auto root = styles.GetRootHierarchy();
        const std::optional<int32_t> place = NormalStylePlace(name);
        if (!place || !root || root->GetChildCount() <= *place || root->GetChildUID(*place) == GetNewStyle()) return;
        const auto node = Query<IStyleGroupHierarchy>(GetTargetDataBase(), GetNewStyle());
        // Only a normal style copied into the root group takes its place there: a style of that name in a group is
        // the user's, and pulled out of it would leave its path, and the copy, lost to the next look-up.
        if (!Verify(node, "defaultGroupHier") || !node->GetLocation(false).IsEmpty()) return;
        root->Move(node, *place);
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(CopyOneObjectStyleCmd, kCopyOneObjectStyleCmdImpl);
