/*
 * Finds, counts and renames styles within the tree of style groups. One recursive walk, `Visit`,
 * lies under the functions that list, index and count; they differ in the interface they filter
 * by, in depth, and in the visitor they pass. A walk starts at a root group supplied by a style
 * group manager, or at the node of a group itself. Members travel as UIDs, which need the database
 * of their tree to become objects again.
 */
#include "pageitems/basic/scripting/objectstyles/StyleTrees.h"

#include "host/objectmodel/Assert.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleScriptUtils.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "pageitems/scripting/ScriptIDs.h"

namespace {

/// Answers false once `visit` has.
bool Visit(const IStyleGroupHierarchy& hierarchy, VoIID iid, StyleTreeWalk walk,
           const std::function<bool(UID)>& visit) {
    IDataBase* database = GetDataBase(&hierarchy);
    // The count is read once, so a visitor must not add or remove children of the group that is
    // being walked.
    for (int32_t n = 0, count = hierarchy.GetChildCount(); n < count; ++n) {
        const UID child = hierarchy.GetChildUID(n);
        if (!child) continue;
        // A child is visited before its own descendants, and is entered even when it lacks `iid`.
        // For style A, a group holding B, and style C, a full walk for styles alone gives A, B, C.
        if (Has(Query<IVoUnknown>(database, child), iid) && !visit(child)) return false;
        if (walk == StyleTreeWalk::kChildren) continue;
        const auto node = Query<IStyleGroupHierarchy>(database, child);
        // The false answer has to pass up through each level, or the outer loops would go on after
        // the visitor had stopped.
        if (node && !Visit(*node, iid, walk, visit)) return false;
    }
    return true;
}

}  // namespace

bool IsTopOfStyleTree(const IScript* object, const RequestContext& context) {
    const ScriptID type = object->GetObjectType(context);
    return type == c_Document || type == c_Application;
}

InterfacePtr<IStyleGroupHierarchy> StyleTreeOf(const IScript* parent, const RequestContext& context, ScriptID kind) {
    // `kind` matters only for a document or the application; any other parent is asked directly
    // for its node.
    if (!IsTopOfStyleTree(parent, context)) return Query<IStyleGroupHierarchy>(parent);
    const auto manager = Utils<IStyleScriptUtils>()->QueryStyleGroupManager(parent, context, kind);
    return manager ? manager->GetRootHierarchy() : nullptr;
}

InterfacePtr<IStyleGroupHierarchy> ObjectStyleRootOf(const IScript* object, const RequestContext& context) {
    const Utils<IStyleScriptUtils> styles;
    const auto manager = styles ? styles->QueryStyleGroupManager(object, context, c_ObjectStyle) : nullptr;
    return manager ? manager->GetRootHierarchy() : nullptr;
}

VoIID KindInterface(ScriptID kind) {
    if (kind == c_ObjectStyle) return IID_IOBJECTSTYLEINFO;
    if (kind == c_ObjectStyleGroup) return IID_ISTYLESETINFO;
    Verify(false, "Not supported");
    return {};
}

void VisitStyleTree(const IStyleGroupHierarchy& hierarchy, VoIID iid, StyleTreeWalk walk,
                    const std::function<bool(UID)>& visit) {
    Visit(hierarchy, iid, walk, visit);
}

UID NthOfStyleTree(const IStyleGroupHierarchy& hierarchy, VoIID iid, StyleTreeWalk walk, int32_t index) {
    UID found = kInvalidUID;
    // A negative index names nothing, rather than the first of all.
    if (index < 0) return found;
    int32_t at = 0;
    Visit(hierarchy, iid, walk, [&](UID member) {
        // For index 2 the visits find `at` at 0, 1 and 2: the first two go on, the third keeps its
        // UID and stops. With only two members, `found` stays `kInvalidUID`.
        if (at++ < index) return true;
        found = member;
        return false;
    });
    return found;
}

int32_t CountTopStyles(const IScript* parent, const RequestContext& context) {
    const auto root = ObjectStyleRootOf(parent, context);
    int32_t count = 0;
    // The comma counts the style and then answers true, which keeps the walk going to the end.
    if (root) Visit(*root, IID_IOBJECTSTYLEINFO, StyleTreeWalk::kChildren, [&](UID) { return ++count, true; });
    return count;
}

void AppendTopStyle(const IScript* parent, const RequestContext& context, int32_t index, ScriptList& objects) {
    const auto root = ObjectStyleRootOf(parent, context);
    const UID style = root ? NthOfStyleTree(*root, IID_IOBJECTSTYLEINFO, StyleTreeWalk::kChildren, index) : kInvalidUID;
    // The UID is looked up in the root's own database. Without a root there is no style either, so
    // `GetDataBase` is not reached.
    if (auto script = style ? Query<IScript>(GetDataBase(root), style) : nullptr) objects.push_back(std::move(script));
}

std::optional<VoString> FVXNewName(const VoString& encoded, const IStyleGroupHierarchy& node) {
    const Utils<IPrivateStyleUtils> styleUtils;
    VoString groups, name;
    styleUtils->SplitFVXStylePath(encoded, groups, name);
    // The group part is compared as the split returns it; only the last name is decoded.
    if (!groups.IsEmpty() && groups.Text() != node.GetLocation(false).Text()) return std::nullopt;
    return styleUtils->DecodeStyleNameFromFVX(name);
}
