#pragma once

#include "host/document/IDocument.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/plugins/FvFile.h"
#include "host/styles/ISelectivelyLoadStyleCmdData.h"

/// One kind of style's share of synchronising documents: when the host brings a target document in line with a
/// source document, each provider of `kStyleSyncService` copies its kind of style.
class IStyleSyncService : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLESYNCSERVICE;

    /// The interface of the kind's style directory.
    virtual VoIID GetStyleProtocol() const = 0;
    /// Translation keys: the group of options the kind is shown in, and its own option.
    virtual VoString GetSyncGroupName() const = 0;
    virtual VoString GetSyncOptionName() const = 0;
    /// Makes the target hold the styles of the open document of `source`.
    virtual void SyncStyles(const FvFile& source, IDocument* target) = 0;

    virtual bool IsCJKStyle() const = 0;
    virtual bool IsOptionOnByDefault() const = 0;
    virtual void SetStyleMatchingStrategy(StyleMatchingStrategyEnum strategy) = 0;
    virtual StyleMatchingStrategyEnum GetStyleMatchingStrategy() const = 0;
};

/// The host's part of a sync service: the options that every kind shares.
class StyleSyncService : public CVoUnknown<IStyleSyncService> {
public:
    using CVoUnknown::CVoUnknown;

    bool IsCJKStyle() const override { return false; }
    bool IsOptionOnByDefault() const override { return true; }
    void SetStyleMatchingStrategy(StyleMatchingStrategyEnum strategy) override { matching_ = strategy; }
    StyleMatchingStrategyEnum GetStyleMatchingStrategy() const override { return matching_; }

private:
    StyleMatchingStrategyEnum matching_ = StyleMatchingStrategyEnum::kByFullPath;
};
