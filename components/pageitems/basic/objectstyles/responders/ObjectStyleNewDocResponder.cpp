#include <algorithm>
#include <array>
#include <optional>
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
#include "pageitems/basic/objectstyles/support/NormalStyles.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"

namespace {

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

/// The document's copy of the session's style that this transfer made; `kInvalidUID` before there is one.
UID CopyOf(const StyleSide& session, const StyleSide& document, UID style) {
    const auto mapping = QuerySession<IStyleMappingSession>();
    return mapping ? mapping->GetMappedStyle(session.database, document.database, style) : kInvalidUID;
}

/// Which styles of a style's based-on chain, of those not copied yet, are copied before it: all of them, or only the
/// normal styles, for a document that is to take no other.
enum class Chains { kCopied, kNormalStylesOnly };

/// Whether the session's style is one of its normal styles.
bool IsNormalStyle(const StyleSide& session, UID style) {
    return std::ranges::any_of(
        kNormalStyles, [&](const NormalStyle& normal) { return session.styles->FindByName(normal.name) == style; });
}

ErrorCode CopyStyleToDocument(const StyleSide& session, const StyleSide& document, UID style, Chains chains,
                              std::vector<UID>& onTheWay);

/// The style's based-on style, when a copy of it has to come first: one the transfer has not copied yet, that the
/// chains bring, and that is neither the root style nor a style whose chain is being copied (a stored cycle ends
/// there).
UID BasedOnToCopyFirst(const StyleSide& session, const StyleSide& document, UID style, Chains chains,
                       const std::vector<UID>& onTheWay) {
    const auto record = Query<IObjectStyleInfo>(session.database, style);
    const UID basedOn = record ? record->GetBasedOn() : kInvalidUID;
    if (!basedOn || basedOn == session.styles->GetRootStyleUID() ||
        std::ranges::find(onTheWay, basedOn) != onTheWay.end())
        return kInvalidUID;
    if (chains == Chains::kNormalStylesOnly && !IsNormalStyle(session, basedOn)) return kInvalidUID;
    return CopyOf(session, document, basedOn) == kInvalidUID ? basedOn : kInvalidUID;
}

ErrorCode CopyStyleToDocument(const StyleSide& session, const StyleSide& document, UID style, Chains chains,
                              std::vector<UID>& onTheWay) {
    const auto source = Query<IStyleGroupHierarchy>(session.database, style);
    if (!Verify(source, "srcHier")) return kFailure;
    const VoString location = source->GetLocation(false);
    // A copy made early, for the chain of a style before it, goes to the end of its group here: so the document keeps
    // the session's order. A normal style goes to its own place instead, as the copy command puts a fresh one.
    if (const UID copy = CopyOf(session, document, style); copy != kInvalidUID) {
        const auto group = QueryGroupFor(document, location);
        if (!Verify(group, "group")) return kFailure;
        const std::optional<int32_t> place =
            location.IsEmpty() ? NormalStylePlace(source->GetName(false)) : std::nullopt;
        const int32_t position = place && *place < group->GetChildCount() ? *place : -1;
        if (document.styles->IsHierarchyMember(copy)) {
            return document.styles->Move(copy, GetUID(group), position);
        }
        const auto node = Query<IStyleGroupHierarchy>(document.database, copy);
        if (Verify(node, "newObjHier") && group->GetChildIndex(node) < 0) group->Add(node, position);
        return kSuccess;
    }

    // The copy command bases a copy on the copy of its parent only when the transfer knows that one already; a style
    // that comes before the style it is based on would otherwise lose the link.
    if (const UID basedOn = BasedOnToCopyFirst(session, document, style, chains, onTheWay)) {
        onTheWay.push_back(style);
        const ErrorCode result = CopyStyleToDocument(session, document, basedOn, chains, onTheWay);
        onTheWay.pop_back();
        if (result != kSuccess) return result;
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
                    std::vector<UID> onTheWay;
                    result = CopyStyleToDocument(session, document, uid, Chains::kCopied, onTheWay);
                }
                break;
            case IStyleGroupHierarchy::kHierarchyTypeStyleGroup: {
                const VoString path = child->GetFullPath(false);
                // A group made early, for a based-on style of a style before it, goes to its place in the order.
                if (const UID made = document.styles->FindByName(path)) {
                    const auto parent = QueryGroupFor(document, child->GetLocation(false));
                    result = parent ? document.styles->Move(made, GetUID(parent), -1) : kFailure;
                } else {
                    result = CreateStyleGroupInDocument(document, path);
                }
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
    std::array<VoString, 3> names{kNormalStyles[0].name, kNormalStyles[1].name, kNormalStyles[2].name};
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
    const auto workspace = InterfacePtr<IVoUnknown>(document.workspace.FindBoss());
    ErrorCode result = kSuccess;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Taken out of the table first: the sanitizer misreads a member call through an indexed table row.
        const SetDefaultStyle makeDefault = kNormalStyles[i].makeDefault;
        result = ((*facade).*makeDefault)(workspace, document.styles->FindByName(names[i]), false, false);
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

        const bool onlyBuiltIn = TakesOnlyBuiltInStyles(documentRef);
        std::vector<UID> normalStyles;
        for (const NormalStyle& normal : kNormalStyles) {
            const UID style = session.styles->FindByName(normal.name);
            normalStyles.push_back(style);
            std::vector<UID> onTheWay;
            const Chains chains = onlyBuiltIn ? Chains::kNormalStylesOnly : Chains::kCopied;
            Verify(CopyStyleToDocument(session, target, style, chains, onTheWay) == kSuccess, "errorCode == kSuccess");
        }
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
