#include <unordered_map>
#include <unordered_set>

#include "host/attributes/AttributeIDs.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Services.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/CLoadStyleCmdInfo.h"
#include "host/styles/CLoadStyleNameTableCmd.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleMappingSession.h"
#include "host/styles/StyleCmdData.h"
#include "host/styles/StylePath.h"
#include "host/values/ScopedValue.h"
#include "host/values/Translation.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/objectstyles/support/GridLocale.h"
#include "pageitems/basic/objectstyles/support/ObjectStyleNames.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"
#include "pageitems/objectstyles/IPrivateObjectStylesFacade.h"

namespace {

using enum IStyleGroupHierarchy::HierarchyType;

/// The time stamp of every style that a load has brought up to date.
constexpr GlobalTime kLoadedTimeStamp{2};
/// The progress bar is asked about a cancel this many times in a load.
constexpr int32_t kProgressChecks = 10;
/// How the load moves a style into its group: at the end, and as the private facade's moves do.
constexpr int32_t kAtTheEnd = -1;
constexpr int32_t kMoveIntoGroup = 1;
constexpr int32_t kFirstStrategySkippingAll = kFollowEachStyle + 1;

IStyleGroupHierarchy::HierarchyType TypeOf(IDataBase* database, UID node) {
    const auto hierarchy = Query<IStyleGroupHierarchy>(database, node);
    return hierarchy ? hierarchy->GetHierarchyType() : IStyleGroupHierarchy::HierarchyType{};
}

VoString LastNameOf(const VoString& path) {
    const std::vector<VoString> names = SplitStylePath(path);
    return names.empty() ? VoString() : names.back();
}

template <class Map>
typename Map::mapped_type Lookup(const Map& map, const VoString& path) {
    const auto found = map.find(path);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

/// The first style of each simple name in tree order, as the host's search by name finds it, so that matching every
/// source style by name does not search the whole tree each time.
class StylesByName {
public:
    StylesByName() = default;
    StylesByName(IDataBase* database, IStyleGroupManager& styles) : database_(database) {
        UIDList listed(database);
        styles.GetRootHierarchy()->GetDescendents(listed, IID_IOBJECTSTYLEINFO);
        for (const UIDRef style : listed) {
            if (const auto node = Query<IStyleGroupHierarchy>(style)) Add(node->GetName(false), style.uid);
        }
    }

    /// A later style of a name already indexed does not take its place.
    void Add(const VoString& name, UID style) { first_.try_emplace(name.Text(), style); }

    /// The style indexed for `name` while it still is a style of that name; else what the host's search finds.
    UID Find(const IStyleGroupManager& styles, const VoString& name) {
        const auto found = first_.find(name.Text());
        if (found == first_.end()) return kInvalidUID;
        const auto node = Query<IStyleGroupHierarchy>(database_, found->second);
        if (node && node->GetHierarchyType() == kHierarchyTypeStyle && node->GetName(false).Text() == name.Text()) {
            return found->second;
        }
        const Utils<IPrivateStyleUtils> styleUtils;
        found->second = styleUtils ? styleUtils->FindStyleByName(styles, name) : kInvalidUID;
        return found->second;
    }

private:
    IDataBase* database_ = nullptr;
    std::unordered_map<WideString, UID> first_;
};

/// Copies the object styles of another document into the workspace of the item list, with their based-on chains and
/// groups, settling each clash as the load options say. The first pass makes or chooses a target for each source
/// style, parents first; the second gives each target the source's definition.
class LoadObjectStyleCmd final : public CLoadStyleNameTableCmd {
public:
    explicit LoadObjectStyleCmd(IVoUnknown* boss) : CLoadStyleNameTableCmd(boss, IID_IOBJECTSTYLEGROUPMANAGER) {}

private:
    /// What the source's style has in the target: a style, or nothing, maybe because a group holds its path.
    struct Counterpart {
        UID style;
        bool groupInTheWay = false;
    };

    struct PendingPair {
        UID target;
        UID source;
    };

    VoString CreateName() const override { return "Load Object Style"; }

    int32_t LoadStyles(IDocument* source, int32_t, VoIID styleType) override {
        if (!Verify(Items().GetDataBase(),
                    "LoadObjectStyleCmd::LoadStyles(): Please specify the targeted workspace in the item list")) {
            Fail();
            return 0;
        }
        Verify(Items().Length() == 1,
               "LoadObjectStyleCmd::LoadStyles(): This command can only handle one workspace at a time");
        workspace_ = Items().First();
        const UIDRef sourceWorkspace = source->GetDocWorkSpace();
        targetManager_ = Query<IStyleGroupManager>(workspace_, styleType);
        sourceManager_ = Query<IStyleGroupManager>(sourceWorkspace, styleType);
        // The load needs both directories; without them there is nothing it could do.
        if (!Verify(targetManager_ && sourceManager_, "sourceStyleGroupManager && targetStyleGroupManager")) {
            Fail();
            return 0;
        }
        // A damaged source may name no tree of styles, and the load walks both trees.
        if (!targetManager_->GetRootHierarchy() || !sourceManager_->GetRootHierarchy()) {
            Fail();
            return 0;
        }
        sourceDataBase_ = sourceWorkspace.database;
        targetDataBase_ = workspace_.database;
        sourceRoot_ = sourceManager_->GetRootStyleUID();
        pending_.clear();
        settled_.clear();
        failed_.clear();
        autoNames_.clear();
        maps_ = {};

        auto* options = Sibling<ISelectivelyLoadStyleCmdData>();
        globalStrategy_ = options ? options->GetGlobalClashResolutionStrategy() : kFollowEachStyle;
        if (globalStrategy_ == kFollowEachStyle && options) maps_ = options->GetLoadStyleCmdInfo(styleType);
        MarkGridLocale();
        if (GetMatchingFlag() == 0) {
            sourceByName_ = StylesByName(sourceDataBase_, *sourceManager_);
            targetByName_ = StylesByName(targetDataBase_, *targetManager_);
        }

        const StyleTransferScope mapping(sourceDataBase_, targetDataBase_);
        UIDList sources(sourceDataBase_);
        sourceManager_->GetRootHierarchy()->GetDescendents(sources, IID_IOBJECTSTYLEINFO);
        step_ = std::max<int32_t>(1, sources.Length() / kProgressChecks);
        if (CancelledAtProgress()) return 1;

        SetLoadMode(true);
        const ScopeExit closeLoadMode([&] { SetLoadMode(false); });
        for (const UID style : sources.UIDs()) {
            if (RecursivelyLoadStyles(style) != 0) ASSERT_FUNC("failure in RecursivelyLoadStyles?");
        }
        for (const auto& [target, sourceStyle] : pending_) {
            UpdateLoadedStyle(sourceStyle, target);
            if (CancelledAtProgress()) return 1;
        }
        if (auto* cancelled = Sibling<IIntData>(IID_ILOADCANCELLEDDATA)) cancelled->Set(0);
        if (options) options->SetAutoStyleNameMap(autoNames_, styleType);
        return 0;
    }

    bool CancelledAtProgress() {
        AdvanceProgress();
        if (GetProgress() % step_ != 0 || !ProgressBarInAction()) return false;
        if (auto* cancelled = Sibling<IIntData>(IID_ILOADCANCELLEDDATA)) cancelled->Set(1);
        return true;
    }

    void SetLoadMode(bool loading) const {
        NewCommand(kStyleLoadModeCmdBoss, UIDList(workspace_))
            .Set<IBoolData>(loading)
            .Set<IInterfaceIDData>(IID_IOBJECTSTYLEINFO)
            .Process();
    }

    /// A loaded "[Normal Grid]" marks the target document as made for frame grids; so does any load that is not
    /// chosen style by style.
    void MarkGridLocale() const {
        const auto flag = QueryGridLocaleFlag(GetRootRef(targetDataBase_));
        if (!flag || flag->Get()) return;
        const auto* allowed = Sibling<IBoolData>(IID_ILOADMAYSETGRIDLOCALEFLAG);
        const bool loadsGrid = Lookup(maps_.importStatus, kNormalGridStyleName) == 1 && (!allowed || allowed->Get());
        if (globalStrategy_ != kFollowEachStyle || loadsGrid) flag->Set(true);
    }

    int32_t RecursivelyLoadStyles(UID source) {
        if (!source) {
            ASSERT_FUNC("kinvaliduid to RecursivelyLoadStyles");
            return 1;
        }
        if (source == sourceRoot_ || settled_.contains(source)) return 0;
        if (failed_.contains(source)) return 1;
        // A based-on chain that comes back to a style on the way would never end.
        if (!onTheWay_.insert(source).second) return 1;
        const ScopeExit leave([&] { onTheWay_.erase(source); });
        const auto record = Query<IObjectStyleInfo>(sourceDataBase_, source);
        if (!record) {
            ASSERT_FUNC("RecursivelyLoadStyles - fail to get the source IStyleInfo interface.");
            return 1;
        }
        if (RecursivelyLoadStyles(record->GetBasedOn()) != 0) {
            failed_.insert(source);
            return 1;
        }
        const auto node = Query<IStyleGroupHierarchy>(sourceDataBase_, source);
        if (!Verify(node, "srcStyleHier")) return 1;
        settled_.insert(source);

        const VoString path = node->GetFullPath(false);
        const uint32_t status = Lookup(maps_.importStatus, path);
        if (globalStrategy_ >= kFirstStrategySkippingAll || (globalStrategy_ == kFollowEachStyle && status == 0)) {
            return 0;
        }
        const Counterpart existing = FindTargetStyle(source);
        if (existing.style) {
            switch (ResolutionOf(Lookup(maps_.strategies, path))) {
                case Resolution::kOverwrite: pending_.push_back({existing.style, source}); break;
                case Resolution::kCopy: LoadAsCopy(source, path); break;
                case Resolution::kSkip: break;
            }
        } else if (existing.groupInTheWay) {
            // A style cannot take the place of a group: it arrives under a name of its own.
            LoadAsCopy(source, path);
        } else if (const UID created = CreateStyle(source, VoString())) {
            pending_.push_back({created, source});
        }
        return 0;
    }

    enum class Resolution { kOverwrite, kCopy, kSkip };

    Resolution ResolutionOf(StyleClashResolutionStrategy perStyle) const {
        using enum StyleClashResolutionStrategy;
        switch (globalStrategy_) {
            case kOverwriteAll: return Resolution::kOverwrite;
            case kKeepAll: return Resolution::kSkip;
            case kRenameAll: return Resolution::kCopy;
            default: break;
        }
        if (perStyle == kOverwriteExisting) return Resolution::kOverwrite;
        if (perStyle == kRenameIncoming || perStyle == kRename) return Resolution::kCopy;
        return Resolution::kSkip;
    }

    void LoadAsCopy(UID source, const VoString& path) {
        const VoString copyPath = CreateStyleWithNewName(source);
        if (copyPath.IsEmpty()) return;
        const UID copy = targetManager_->FindByName(copyPath);
        if (!copy) return;
        pending_.push_back({copy, source});
        autoNames_[path] = copyPath;
    }

    Counterpart FindTargetStyle(UID source) {
        const auto node = Query<IStyleGroupHierarchy>(sourceDataBase_, source);
        if (!Verify(node, "srcHier")) return {};
        if (GetMatchingFlag() == 0) {
            const VoString name = node->GetName(false);
            if (sourceByName_.Find(*sourceManager_, name)) {
                if (const UID found = targetByName_.Find(*targetManager_, name)) return {found};
            }
        }
        const UID found = targetManager_->FindByName(node->GetFullPath(false));
        if (!found) return {};
        // Only a style is a counterpart: a group of that path is no style to edit or to base others on.
        if (TypeOf(targetDataBase_, found) != kHierarchyTypeStyle) return {kInvalidUID, true};
        return {found};
    }

    /// The target's counterpart of a source style that others are based on, or the target's root style.
    UID BasedOnInTarget(UID sourceBasedOn) {
        if (!sourceBasedOn || sourceBasedOn == sourceRoot_) return targetManager_->GetRootStyleUID();
        const UID found = FindTargetStyle(sourceBasedOn).style;
        // A based-on style that resolves to nothing would leave the style without a parent.
        return found ? found : targetManager_->GetRootStyleUID();
    }

    UID StyleAtPath(const VoString& path) const {
        const UID found = path.IsEmpty() ? kInvalidUID : targetManager_->FindByName(path);
        return TypeOf(targetDataBase_, found) == kHierarchyTypeStyle ? found : kInvalidUID;
    }

    /// The group of the target at the source's group path, made level by level where it is missing. Where a style
    /// holds the name of a level, " copy" is appended until the name is a group's or nobody's.
    InterfacePtr<IStyleGroupHierarchy> GroupAt(const VoString& location) const {
        auto group = targetManager_->GetRootHierarchy();
        if (location.IsEmpty()) return group;
        const auto workspace = Query<IVoUnknown>(workspace_);
        const Utils<IPrivateObjectStylesFacade> groups;
        for (VoString name : SplitStylePath(location)) {
            UID child = group->FindByName(name);
            while (child && TypeOf(targetDataBase_, child) != kHierarchyTypeStyleGroup) {
                name = VoString(name.Text()).Append(VoString(u" copy"));
                child = group->FindByName(name);
            }
            if (!child && groups) {
                const bool underRoot = group == targetManager_->GetRootHierarchy();
                groups->CreateStyleGroup(workspace, name, underRoot ? kInvalidUID : GetUID(group), kAtTheEnd, &child);
            }
            group = Query<IStyleGroupHierarchy>(targetDataBase_, child);
            if (!Verify(group, "targetParentUID != kInvalidUID")) return nullptr;
        }
        return group;
    }

    /// Makes the source's style in the target, under `newName` unless it is empty; answers the new style.
    UID CreateStyle(UID source, const VoString& newName) {
        const auto node = Query<IStyleGroupHierarchy>(sourceDataBase_, source);
        if (!node || Translated(node->GetName(false)).Text() == Translated(kRootStyleName).Text()) return kInvalidUID;
        const auto parent = GroupAt(node->GetLocation(false));
        if (!parent) return kInvalidUID;
        return MakeStyle(source, parent, newName);
    }

    /// Makes a copy of the source's style in its group of the target under a unique name; answers its full path.
    VoString CreateStyleWithNewName(UID source) {
        if (!Verify(sourceRoot_ != source, "srcNameTable->GetRootStyleUID() != srcStyleUID")) return {};
        const auto node = Query<IStyleGroupHierarchy>(sourceDataBase_, source);
        if (!node || Translated(node->GetName(false)).Text() == Translated(kRootStyleName).Text()) return {};
        const auto parent = GroupAt(node->GetLocation(false));
        if (!Verify(parent, "destParent != kInvalidUID")) return {};
        const Utils<IPrivateStyleUtils> styleUtils;
        const VoString name =
            styleUtils ? styleUtils->GetUniqueDuplicateName(parent, Translated(node->GetName(false))) : VoString();
        const UID copy = MakeStyle(source, parent, name);
        const auto copyNode = Query<IStyleGroupHierarchy>(targetDataBase_, copy);
        return Verify(copyNode, "newStyleHier") ? copyNode->GetFullPath(false) : VoString();
    }

    UID MakeStyle(UID source, const InterfacePtr<IStyleGroupHierarchy>& parent, const VoString& newName) {
        const NewCommand make(kNewObjectStyleCmdBoss);
        if (!make) {
            ASSERT_FUNC("CreateStyle - fail to get the create new object style command interface.");
            return kInvalidUID;
        }
        if (const auto position = Query<IStylePositionData>(make.Get()); Verify(position, "targetParentHier")) {
            position->SetParent(parent);
        }
        FillStyleCmdData(*make.Get(), source, false);
        if (!newName.IsEmpty()) {
            Query<IObjectStyleInfo>(make.Get())->SetName(newName, newName.IsTranslatable());
        }
        if (make.Process() != kSuccess) return kInvalidUID;
        const auto made = Query<IUIDData>(make.Get());
        if (!made) return kInvalidUID;
        if (const auto node = Query<IStyleGroupHierarchy>(made->Get()))
            targetByName_.Add(node->GetName(false), made->Get().uid);
        return made->Get().uid;
    }

    void FillStyleCmdData(ICommand& command, UID source, bool fixedTimeStamp) const {
        command.SetItemList(UIDList(workspace_));
        const auto from = Query<IObjectStyleInfo>(sourceDataBase_, source);
        const auto record = Query<IObjectStyleInfo>(&command);
        if (!Verify(from && record, "iSrcBasedOnInfo != nil")) return;
        record->SetName(from->GetName(), from->GetName().IsTranslatable());
        int16_t modifiers = 0;
        const VirtualKey key = from->GetKeyboardShortcut(modifiers);
        record->SetKeyboardShortcut(key, modifiers);
        record->SetBasedOn(BasedOnByPath(from->GetBasedOn()));
        record->SetTimeStamp(fixedTimeStamp ? kLoadedTimeStamp : from->GetTimeStamp());

        const auto target = CreateObject<IVoUnknown>(kObjectStyleAttrTargetBoss);
        if (!target) return;
        Utils<IObjectStylesUtils>()->FillTargetFromStyle({sourceDataBase_, source}, target, kInvalidUID);
        const auto workspace = Query<IVoUnknown>(workspace_);
        for (const auto& handler : QueryServices<IObjStylesAttrHandler>(kObjStylesAttrHandlerService)) {
            handler->ConvertUIDAttrs(targetDataBase_, target, workspace, sourceDataBase_);
        }
        if (const auto data = Query<IAttrTargetData>(&command)) data->Set(target);
    }

    /// The target style of the same full path as the source's based-on style, or the target's root style.
    UID BasedOnByPath(UID sourceBasedOn) const {
        if (!sourceBasedOn || sourceBasedOn == sourceRoot_) return targetManager_->GetRootStyleUID();
        const auto node = Query<IStyleGroupHierarchy>(sourceDataBase_, sourceBasedOn);
        if (!Verify(node, "iSrcBasedOnHier")) return targetManager_->GetRootStyleUID();
        const UID found = StyleAtPath(node->GetFullPath(false));
        return found ? found : targetManager_->GetRootStyleUID();
    }

    void UpdateLoadedStyle(UID source, UID target) {
        if (GetMatchingFlag() == 0) MoveToMatchingGroup(source, target);
        const NewCommand edit(kEditObjectStyleCmdBoss);
        if (!edit) return;
        FillStyleCmdData(*edit.Get(), source, true);
        const auto record = Query<IObjectStyleInfo>(edit.Get());
        const auto from = Query<IObjectStyleInfo>(sourceDataBase_, source);
        if (!record || !from) return;
        const UID basedOn = from->GetBasedOn();
        const VoString basedOnPath = StylePathOf({sourceDataBase_, basedOn});
        if (globalStrategy_ == kFollowEachStyle) {
            const auto current = Query<IObjectStyleInfo>(targetDataBase_, target);
            const VoString name = current ? current->GetName() : VoString();
            record->SetName(name, name.IsTranslatable());
            record->SetBasedOn(BasedOnChosenStyleByStyle(basedOn, basedOnPath));
        } else {
            const VoString sourcePath = StylePathOf({sourceDataBase_, source});
            VoString name = from->GetName();
            // A copy keeps its new name. The map holds a full path, and a style's own name is its last part.
            if (const VoString copyPath = Lookup(autoNames_, sourcePath); !copyPath.IsEmpty()) {
                name = LastNameOf(copyPath);
            }
            record->SetName(name, IsBuiltIn(name));
            record->SetBasedOn(BasedOnAcrossTheBoard(basedOn, basedOnPath));
        }
        const auto uidData = Query<IUIDData>(edit.Get());
        if (!Verify(uidData, "uidData")) return;
        uidData->Set({targetDataBase_, target});
        edit.Process();
    }

    /// Built-in styles keep names that the user's language translates.
    static bool IsBuiltIn(const VoString& name) {
        const Utils<IObjectStylesUtils> utils;
        return utils && utils->IsBuiltInStyleName(name);
    }

    UID BasedOnChosenStyleByStyle(UID basedOn, const VoString& basedOnPath) {
        if (basedOn == sourceRoot_) return targetManager_->GetRootStyleUID();
        if (Lookup(maps_.importStatus, basedOnPath) != 0) {
            // Both strategies that copy under a new name, 0 and 2, leave the child to the copy of its parent.
            const bool renamed = Lookup(maps_.clashStatus, basedOnPath) != 0 &&
                                 ResolutionOf(Lookup(maps_.strategies, basedOnPath)) == Resolution::kCopy;
            const UID found = StyleAtPath(renamed ? Lookup(autoNames_, basedOnPath) : basedOnPath);
            if (found) return found;
        }
        return BasedOnInTarget(basedOn);
    }

    UID BasedOnAcrossTheBoard(UID basedOn, const VoString& basedOnPath) {
        if (basedOn == sourceRoot_) return targetManager_->GetRootStyleUID();
        // A based-on style that arrived under a new name, also where a group held its path, is found by that name.
        if (const UID renamed = StyleAtPath(Lookup(autoNames_, basedOnPath))) return renamed;
        if (globalStrategy_ == kRenameAll) {
            const UID found = StyleAtPath(basedOnPath);
            // A based-on style that resolves to nothing would leave the style without a parent.
            return found ? found : targetManager_->GetRootStyleUID();
        }
        return BasedOnInTarget(basedOn);
    }

    void MoveToMatchingGroup(UID source, UID target) const {
        const auto sourceNode = Query<IStyleGroupHierarchy>(sourceDataBase_, source);
        const auto targetNode = Query<IStyleGroupHierarchy>(targetDataBase_, target);
        if (!Verify(sourceNode, "srcHier") || !Verify(targetNode, "destHier")) return;
        const VoString location = sourceNode->GetLocation(false);
        if (location == targetNode->GetLocation(false)) return;
        Verify(Query<IVoUnknown>(workspace_), "workspace");
        const auto group = GroupAt(location);
        if (!Verify(group, "destinationParentUID != kInvalidUID")) return;
        const bool underRoot = group == targetManager_->GetRootHierarchy();
        if (const Utils<IPrivateObjectStylesFacade> move; move) {
            move->MoveStylesAndGroups(UIDList(targetDataBase_, target), underRoot ? kInvalidUID : GetUID(group),
                                      kAtTheEnd, {}, kMoveIntoGroup);
        }
    }

    StyleLoadMaps maps_;
    AutoStyleNameMap autoNames_;
    int32_t globalStrategy_ = kFollowEachStyle;
    UIDRef workspace_;
    InterfacePtr<IStyleGroupManager> sourceManager_;
    InterfacePtr<IStyleGroupManager> targetManager_;
    IDataBase* sourceDataBase_ = nullptr;
    IDataBase* targetDataBase_ = nullptr;
    UID sourceRoot_;
    int32_t step_ = 1;
    std::vector<PendingPair> pending_;
    std::unordered_set<UID> settled_;  ///< Source styles that have a pending pair or were passed by.
    std::unordered_set<UID> failed_;   ///< Source styles whose based-on chain could not be loaded.
    std::unordered_set<UID> onTheWay_;
    StylesByName sourceByName_;
    StylesByName targetByName_;
};

}  // namespace

DEFINE_IMPLEMENTATION(LoadObjectStyleCmd, kLoadObjectStyleCmdImpl);
