#include "host/styles/CStyleGroupManager.h"

#include "host/commands/CmdUtils.h"
#include "host/styles/CStyleGroupHierarchy.h"
#include "host/styles/StyleCmdData.h"
#include "host/values/IVoStream.h"
#include "styles/StylePaths.h"

CStyleGroupManager::CStyleGroupManager(IVoUnknown* boss, VoIID managerIID, ClassID rootGroupClass)
    : CVoUnknown(boss), managerIID_(managerIID), rootGroupClass_(rootGroupClass) {}

InterfacePtr<IStyleGroupHierarchy> CStyleGroupManager::GetRootHierarchy() const {
    IDataBase* database = GetDataBase(this);
    if (!database) return nullptr;
    if (rootGroup_ && database->IsValidUID(rootGroup_)) return Query<IStyleGroupHierarchy>(database, rootGroup_);

    const CmdUtils::AutoUndoSequencePtr sequence;
    const UID rootGroup = database->NewUID(rootGroupClass_);
    if (const auto managerIID = Query<IInterfaceIDData>(database, rootGroup)) managerIID->Set(managerIID_);
    const_cast<CStyleGroupManager*>(this)->SetupRootHierarchyLink(rootGroup);
    return Query<IStyleGroupHierarchy>(database, rootGroup);
}

UID CStyleGroupManager::SetDefaultStyleUID(UID style) {
    const UID old = defaultStyle_;
    Store(defaultStyle_, style);
    return old;
}

UID CStyleGroupManager::FindByName(UID parent, const VoString& name) const {
    const auto node = parent ? Query<IStyleGroupHierarchy>(GetDataBase(this), parent) : GetRootHierarchy();
    return node ? node->FindByName(name) : kInvalidUID;
}

UID CStyleGroupManager::FindByName(const VoString& name, StyleNameMatch* match) const {
    const auto answer = [&](UID found, StyleNameMatch kind) {
        if (match) *match = kind;
        return found;
    };
    InterfacePtr<IStyleGroupHierarchy> parent = GetRootHierarchy();
    const std::vector<VoString> path = SplitStylePath(name);
    if (!parent || path.empty()) return answer(kInvalidUID, StyleNameMatch::kNoMatch);
    for (std::size_t level = 0; level + 1 < path.size() && parent; ++level) {
        parent = Query<IStyleGroupHierarchy>(GetDataBase(this), parent->FindByName(path[level]));
    }
    const UID found = parent ? parent->FindByName(path.back()) : kInvalidUID;
    if (!found) return answer(kInvalidUID, StyleNameMatch::kNoMatch);
    const auto* group = dynamic_cast<const CStyleGroupHierarchy*>(parent.get());
    const bool isAmbiguous = group && group->CountChildrenNamed(path.back()) > 1;
    return answer(found, isAmbiguous ? StyleNameMatch::kAmbiguousMatch : StyleNameMatch::kUniqueMatch);
}

bool CStyleGroupManager::IsBasedOn(UID style, UID ancestor) const {
    return IsInBasedOnChain(style, ancestor, [this](UID current) { return GetBasedOnStyleUID(current); });
}

ErrorCode CStyleGroupManager::Move(UID node, UID newParent, int32_t position) {
    IDataBase* database = GetDataBase(this);
    const auto parent = newParent ? Query<IStyleGroupHierarchy>(database, newParent) : GetRootHierarchy();
    const auto moved = Query<IStyleGroupHierarchy>(database, node);
    if (!parent || !moved || IsWithin(*parent, node)) return kFailure;
    parent->Move(moved, position);
    return kSuccess;
}

void CStyleGroupManager::Remove(UID node) {
    const auto removed = Query<IStyleGroupHierarchy>(GetDataBase(this), node);
    if (const auto parent = removed ? removed->QueryParent() : nullptr) parent->Remove(removed);
}

bool CStyleGroupManager::IsHierarchyMember(UID node) const {
    const auto member = Query<IStyleGroupHierarchy>(GetDataBase(this), node);
    return member && rootGroup_ && node != rootGroup_ && member->GetRootUID() == rootGroup_;
}

void CStyleGroupManager::ReadWrite(IVoStream& stream) {
    stream.XferObject(rootGroup_);
    stream.XferObject(rootStyle_);
    stream.XferReference(defaultStyle_);
}
