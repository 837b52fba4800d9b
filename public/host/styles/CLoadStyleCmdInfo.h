/*
 * Holds the options of a style load in two ways: choices that apply to the whole load are plain
 * members here, while data per style path is reached through two virtual hooks that take the kind
 * of style. Setters and getters for a path both go through those hooks, so what is set for one
 * kind is read back under the same kind. Reading a path that has no entry gives a default and adds
 * nothing.
 */
#pragma once

#include "host/commands/CommandData.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/styles/ISelectivelyLoadStyleCmdData.h"

/// The host's part of the options of a load: the source, the kinds of style, the global and matching strategies and
/// the user's cancel. A subclass keeps the maps of the kinds that it loads, and hands them out by kind.
class CLoadStyleCmdInfo : public CVoUnknown<ISelectivelyLoadStyleCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    void SetSourceIDDoc(const UIDRef& document) override { source_ = document; }
    const UIDRef& GetSourceIDDoc() const override { return source_; }
    void SetLoadStyleTypes(std::vector<VoIID> styleTypes) override { styleTypes_ = std::move(styleTypes); }
    const std::vector<VoIID>& GetLoadStyleTypes() const override { return styleTypes_; }
    void SetGlobalClashResolutionStrategy(int32_t strategy) override { globalStrategy_ = strategy; }
    int32_t GetGlobalClashResolutionStrategy() const override { return globalStrategy_; }
    bool GetUserCancelled() const override { return cancelled_; }
    void SetUserCancelled(bool cancelled) override { cancelled_ = cancelled; }
    void SetStyleMatchingStrategy(StyleMatchingStrategyEnum strategy) override { matching_ = strategy; }
    StyleMatchingStrategyEnum GetStyleMatchingStrategy() const override { return matching_; }

    // Replaces the whole set for that kind, so import statuses and strategies set earlier for
    // single paths are lost unless `maps` holds them too. Call it before the setters for single
    // paths.
    void SetLoadStyleCmdInfo(StyleLoadMaps maps, VoIID styleType) override { LoadMaps(styleType) = std::move(maps); }
    const StyleLoadMaps& GetLoadStyleCmdInfo(VoIID styleType) const override { return LoadMaps(styleType); }
    void SetImportStatus(const VoString& path, uint32_t status, VoIID styleType) override {
        LoadMaps(styleType).importStatus[path] = status;
    }
    // A path without an entry gives 0, which a caller cannot tell from a stored status of 0.
    uint32_t GetImportStatus(const VoString& path, VoIID styleType) const override {
        return Find(LoadMaps(styleType).importStatus, path, 0u);
    }
    uint32_t GetStyleClashStatus(const VoString& path, VoIID styleType) const override {
        return Find(LoadMaps(styleType).clashStatus, path, 0u);
    }
    void SetResolveClashStrategy(const VoString& path, StyleClashResolutionStrategy strategy,
                                 VoIID styleType) override {
        LoadMaps(styleType).strategies[path] = strategy;
    }
    // A path that was given no strategy counts as `kRenameIncoming`.
    StyleClashResolutionStrategy GetResolveClashStrategy(const VoString& path, VoIID styleType) const override {
        return Find(LoadMaps(styleType).strategies, path, StyleClashResolutionStrategy::kRenameIncoming);
    }
    void SetAutoStyleNameMap(AutoStyleNameMap names, VoIID styleType) override {
        AutoNames(styleType) = std::move(names);
    }
    const AutoStyleNameMap& GetAutoStyleNameMap(VoIID styleType) const override { return AutoNames(styleType); }

protected:
    /// The maps of one kind of style, and the names that a load gave its copies.
    virtual StyleLoadMaps& LoadMaps(VoIID styleType) = 0;
    virtual AutoStyleNameMap& AutoNames(VoIID styleType) = 0;
    // Reads run the subclass's non-const override as well, so an override that changes something
    // does so even from a const getter. It must return a reference that outlives the call, since
    // `GetLoadStyleCmdInfo` hands it on.
    const StyleLoadMaps& LoadMaps(VoIID styleType) const {
        return const_cast<CLoadStyleCmdInfo*>(this)->LoadMaps(styleType);
    }
    const AutoStyleNameMap& AutoNames(VoIID styleType) const {
        return const_cast<CLoadStyleCmdInfo*>(this)->AutoNames(styleType);
    }

private:
    template <class Map>
    static typename Map::mapped_type Find(const Map& map, const VoString& path, typename Map::mapped_type absent) {
        // `find` is used because `operator[]` would insert the missing path and does not compile
        // on a const map.
        const auto found = map.find(path);
        return found == map.end() ? absent : found->second;
    }

    UIDRef source_;
    std::vector<VoIID> styleTypes_;
    int32_t globalStrategy_ = kFollowEachStyle;
    StyleMatchingStrategyEnum matching_ = StyleMatchingStrategyEnum::kByFullPath;
    bool cancelled_ = false;
};
