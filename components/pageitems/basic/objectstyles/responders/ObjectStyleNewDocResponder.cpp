#include <array>
#include <ranges>

#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentSignalData.h"
#include "host/notify/Signals.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleMappingSession.h"
#include "host/styles/StyleCmdData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/support/GridLocale.h"
#include "pageitems/basic/objectstyles/support/ObjectStyleNames.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"

namespace {

/// In the order of the defaults that they stand for: graphic frames, text frames, frame grids.
const std::array<const VoString*, 3> kNormalStyleNames{&kNormalGraphicsFrameStyleName, &kNormalTextFrameStyleName,
                                                       &kNormalGridStyleName};

/// One side of the copy: the session's styles or the new document's.
struct StyleSide {
    IDataBase* database = nullptr;
    UIDRef workspace;
    InterfacePtr<IStyleGroupManager> styles;

    explicit StyleSide(const UIDRef& ofWorkspace)
        : database(ofWorkspace.database), workspace(ofWorkspace), styles(QueryObjectStyles(ofWorkspace.FindBoss())) {}
};

/// Makes the group that the path names, with every group above it that is missing.
ErrorCode CreateStyleGroupInDocument(const StyleSide& document, const VoString& path) {
    const NewCommand command(kNewStyleSetCmdBoss, document.workspace);
    const auto position = Query<IStylePositionData>(command.Get());
    if (!command || !position) {
        ASSERT_FUNC("CreateStyleSet - fail to get the create new style set command interface.");
        return kFailure;
    }
    position->SetPath(path, document.workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    return command.Process();
}

/// The document's group at the session style's place; made when it is missing.
InterfacePtr<IStyleGroupHierarchy> QueryGroupFor(const StyleSide& document, const VoString& location) {
    if (location.IsEmpty()) return document.styles->GetRootHierarchy();
    UID group = document.styles->FindByName(location);
    if (group == kInvalidUID && CreateStyleGroupInDocument(document, location) == kSuccess) {
        group = document.styles->FindByName(location);
    }
    return Query<IStyleGroupHierarchy>(document.database, group);
}

ErrorCode CopyStyleToDocument(const StyleSide& session, const StyleSide& document, UID style) {
    const auto source = Query<IStyleGroupHierarchy>(session.database, style);
    if (!Verify(source, "srcHier")) return kFailure;
    const VoString location = source->GetLocation(false);
    const auto mapping = QuerySession<IStyleMappingSession>();
    const UID copy = mapping ? mapping->GetMappedStyle(session.database, document.database, style) : kInvalidUID;
    if (copy != kInvalidUID) {
        const auto group = QueryGroupFor(document, location);
        if (!Verify(group, "group")) return kFailure;
        if (document.styles->IsHierarchyMember(copy)) {
            return document.styles->Move(copy, GetUID(group), -1);
        }
        const auto node = Query<IStyleGroupHierarchy>(document.database, copy);
        if (Verify(node, "newObjHier") && group->GetChildIndex(node) < 0) group->Add(node, -1);
        return kSuccess;
    }

    NewCommand command(kCopyOneObjectStyleCmdBoss, UIDList(document.database));
    command.Set<IUIDData>(UIDRef{session.database, style})
        .Set<IIntData>(static_cast<int32_t>(IID_IOBJECTSTYLEGROUPMANAGER.Get()))
        .Set<IStringData>(source->GetName(false));
    if (const auto position = Query<IStylePositionData>(command.Get())) {
        position->SetPath(location, document.workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    }
    return command.Process();
}

ErrorCode CopyStyleSubtreeToDocument(const StyleSide& session, const StyleSide& document,
                                     const IStyleGroupHierarchy& from, int32_t first, int32_t last,
                                     const std::vector<UID>& skipped) {
    const int32_t count = from.GetChildCount();
    if (!Verify(first >= 0 && first <= count, "childStartIndex >= 0 && childStartIndex <= childCount")) {
        return kFailure;
    }
    if (last < 0) last = count;
    if (!Verify(last >= first && last <= count, "childLastIndex >= childStartIndex && childLastIndex <= childCount")) {
        return kFailure;
    }
    const UID rootStyle = session.styles->GetRootStyleUID();
    ErrorCode result = kSuccess;
    for (int32_t i = first; i < last; ++i) {
        const auto child = from.QueryChild(i);
        if (!Verify(child, "childHier")) continue;
        const UID uid = GetUID(child);
        switch (child->GetHierarchyType()) {
            case IStyleGroupHierarchy::kHierarchyTypeStyle:
                if (uid != rootStyle && std::ranges::find(skipped, uid) == skipped.end()) {
                    result = CopyStyleToDocument(session, document, uid);
                }
                break;
            case IStyleGroupHierarchy::kHierarchyTypeStyleGroup: {
                const VoString path = child->GetFullPath(false);
                result = CreateStyleGroupInDocument(document, path);
                if (document.styles->FindByName(path) != kInvalidUID) {
                    result = CopyStyleSubtreeToDocument(session, document, *child, 0, -1, skipped);
                }
                break;
            }
            default: ASSERT_FUNC("Not supported now");
        }
    }
    return result;
}

ErrorCode SetNewDocumentDefaultStyles(const StyleSide& session, const StyleSide& document, bool useSessionDefaults) {
    std::array<VoString, 3> names{*kNormalStyleNames[0], *kNormalStyleNames[1], *kNormalStyleNames[2]};
    if (useSessionDefaults) {
        const std::array<std::pair<UID, const char*>, 3> defaults{{
            {session.styles->GetDefaultStyleUID(), "sessionDefaultOSUID != kInvalidUID"},
            {session.styles->GetDefaultTextFrameStyleUID(), "sessionDefaultTextOSUID != kInvalidUID"},
            {session.styles->GetDefaultGridStyleUID(), "sessionDefaultFrameGridOSUID != kInvalidUID"},
        }};
        for (std::size_t i = 0; i < defaults.size(); ++i) {
            const auto& [uid, report] = defaults[i];
            const auto node = Query<IStyleGroupHierarchy>(session.database, uid);
            if (Verify(uid != kInvalidUID, report) && node) names[i] = node->GetFullPath(false);
        }
    }
    const Utils<Facade::IObjectStylesFacade> facade;
    if (!facade) return kFailure;
    using SetDefault = ErrorCode (Facade::IObjectStylesFacade::*)(IVoUnknown*, UID, bool, bool) const;
    constexpr std::array<SetDefault, 3> setters{&Facade::IObjectStylesFacade::SetDefaultGraphicFrameStyle,
                                                &Facade::IObjectStylesFacade::SetDefaultTextFrameStyle,
                                                &Facade::IObjectStylesFacade::SetDefaultFrameGridStyle};
    const auto workspace = InterfacePtr<IVoUnknown>(document.workspace.FindBoss());
    ErrorCode result = kSuccess;
    for (std::size_t i = 0; i < setters.size(); ++i) {
        result = ((*facade).*setters[i])(workspace, document.styles->FindByName(names[i]), false, false);
        Verify(result == kSuccess, "errorCode == kSuccess");
    }
    return result;
}

/// Whether the new document is to take only the built-in styles and defaults, as the host decides.
bool TakesOnlyBuiltInStyles(const UIDRef& document) {
    const auto flag = Query<IBoolData>(document, IID_INEWDOCUMENTBUILTINSTYLESFLAG);
    return flag && flag->Get();
}

/// Gives a new document the session's object styles, groups and defaults.
class ObjectStyleNewDocResponder final : public CResponder {
public:
    using CResponder::CResponder;

    // Without the host's other responders there is nothing that has to answer first.
    void Respond(ISignalMgr* signal) override {
        const auto data = Query<IDocumentSignalData>(signal);
        const UIDRef documentRef = data ? data->GetDocument() : UIDRef();
        const auto document = Query<IDocument>(documentRef);
        const auto sessionWorkspace = QuerySessionWorkspace();
        if (!document || !sessionWorkspace) return;
        if (const auto gridFlag = QueryGridLocaleFlag(documentRef)) gridFlag->Set(IsGridLocale());

        const StyleSide target(document->GetDocWorkSpace());
        const StyleSide session(GetUIDRef(sessionWorkspace));
        if (!Verify(target.styles && session.styles, "sgm")) return;
        target.styles->GetRootStyleUID();
        // One transfer for the whole copy, so that a copy based on a style copied before it is based on that copy.
        const StyleTransferScope transfer(session.database, target.database);

        std::vector<UID> normalStyles;
        for (const VoString* name : kNormalStyleNames) {
            const UID style = session.styles->FindByName(*name);
            normalStyles.push_back(style);
            Verify(CopyStyleToDocument(session, target, style) == kSuccess, "errorCode == kSuccess");
        }
        const bool onlyBuiltIn = TakesOnlyBuiltInStyles(documentRef);
        if (!onlyBuiltIn) {
            // From the first visible child on, so that no user style that was moved up among the built-in ones is
            // lost; the root style and the normal styles are already there.
            const auto root = session.styles->GetRootHierarchy();
            const ErrorCode result =
                root ? CopyStyleSubtreeToDocument(session, target, *root, 1, -1, normalStyles) : kFailure;
            ErrorUtils::PassOn(result);
        }
        Verify(SetNewDocumentDefaultStyles(session, target, !onlyBuiltIn) == kSuccess, "errorCode == kSuccess");
    }

private:
    static InterfacePtr<IWorkspace> QuerySessionWorkspace() {
        const ISession* session = GetExecutionContextSession();
        return session ? session->QueryWorkspace() : nullptr;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectStyleNewDocResponder, kObjectStyleNewDocResponderImpl);
