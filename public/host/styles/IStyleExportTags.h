#pragma once

#include <optional>

#include "host/commands/CommandData.h"
#include "host/objectmodel/IVoUnknown.h"
#include "host/styles/StyleIDs.h"
#include "host/values/VoString.h"

/// The export tags of one export key.
struct StyleExportTag {
    VoString tag;
    VoString cssClass;
    VoString attributes;

    bool operator==(const StyleExportTag&) const = default;
};

/// On a style, an attribute target or a page item: its export tags per export key ("EPUB" carries the settings of
/// the whole style), and six settings of the whole style.
class IStyleExportTags : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLEEXPORTTAGS;

    virtual StyleExportTag GetTag(const VoString& key) const = 0;
    virtual void SetTag(const VoString& key, const StyleExportTag& tag) = 0;
    virtual int32_t CountKeys() const = 0;
    virtual VoString GetKey(int32_t index) const = 0;
    /// Drops the key and its entry; a key that is not there changes nothing.
    virtual void RemoveTag(const VoString& key) = 0;

    virtual bool GetFirstFlag() const = 0;
    virtual void SetFirstFlag(bool flag) = 0;
    virtual bool GetEmitCss() const = 0;
    virtual void SetEmitCss(bool emit) = 0;
    virtual bool GetThirdFlag() const = 0;
    virtual void SetThirdFlag(bool flag) = 0;
    virtual VoString GetFirstText() const = 0;
    virtual void SetFirstText(const VoString& text) = 0;
    virtual VoString GetSecondText() const = 0;
    virtual void SetSecondText(const VoString& text) = 0;
    virtual int32_t GetNumber() const = 0;
    virtual void SetNumber(int32_t number) = 0;
};

// On the set-export-tags command, an IBoolData that is true removes the key and its entry from every item in place of
// setting it; the rest of the command is then not read.

// On the set-export-tags command, beside its key, tag and class. Each that holds a value is given to every item too;
// the items keep what the command holds none of, as they do when a style's tags are applied to them.
using IExportAttributesData = IValueData<std::optional<VoString>, IID_IEXPORTATTRIBUTESDATA>;
using IExportEmitCssData = IValueData<std::optional<bool>, IID_IEXPORTEMITCSSDATA>;
using IExportThirdFlagData = IValueData<std::optional<bool>, IID_IEXPORTTHIRDFLAGDATA>;
using IExportFirstTextData = IValueData<std::optional<VoString>, IID_IEXPORTFIRSTTEXTDATA>;
using IExportSecondTextData = IValueData<std::optional<VoString>, IID_IEXPORTSECONDTEXTDATA>;
using IExportNumberData = IValueData<std::optional<int32_t>, IID_IEXPORTNUMBERDATA>;
