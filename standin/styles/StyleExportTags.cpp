/*
 * Keeps a style's export entries, each found by its key, beside settings that hold for the whole
 * style. The command merges its data into the stored entry, so optional values it was not given
 * stay as they were, or removes the entry altogether. Scripts reach one entry through a proxy that
 * is told apart by style and key.
 */
#include <algorithm>

#include "host/commands/Command.h"
#include "host/commands/CommandData.h"
#include "host/scripting/CScript.h"
#include "host/styles/IStyleExportTags.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

// Entries stay in the order in which their keys were first set, and SetTag keeps one for each key.
// Lookup is a linear search.
class StoredStyleExportTags final : public CVoUnknown<IStyleExportTags> {
public:
    using CVoUnknown::CVoUnknown;

    // An unknown key gives an empty entry, not a failure; SetStyleExportTagsCmd relies on this to
    // start a new one.
    StyleExportTag GetTag(const VoString& key) const override {
        const auto found = Find(key);
        return found == entries_.end() ? StyleExportTag{} : found->second;
    }
    void SetTag(const VoString& key, const StyleExportTag& entry) override {
        const auto found = Find(key);
        if (found == entries_.end()) {
            // The change is announced before the list grows; an entry that is already there is
            // replaced through `Store` instead.
            PreDirty();
            entries_.emplace_back(key, entry);
        } else {
            Store(found->second, entry);
        }
    }
    void RemoveTag(const VoString& key) override {
        const auto found = Find(key);
        // Leaving before `PreDirty` keeps the removal of an unknown key from counting as a change.
        if (found == entries_.end()) return;
        PreDirty();
        entries_.erase(found);
    }
    int32_t CountKeys() const override { return static_cast<int32_t>(entries_.size()); }
    // Indices are positions in the list and shift on removal: with keys a, b, c, removing a makes
    // index 0 give b and index 2 give an empty string. A loop that removes by index should run
    // from the end.
    VoString GetKey(int32_t index) const override {
        if (index < 0 || index >= CountKeys()) return {};
        return entries_[static_cast<std::size_t>(index)].first;
    }

    bool GetFirstFlag() const override { return firstFlag_; }
    void SetFirstFlag(bool on) override { Store(firstFlag_, on); }
    bool GetEmitCss() const override { return emitCSS_; }
    void SetEmitCss(bool on) override { Store(emitCSS_, on); }
    bool GetThirdFlag() const override { return thirdFlag_; }
    void SetThirdFlag(bool on) override { Store(thirdFlag_, on); }
    VoString GetFirstText() const override { return firstText_; }
    void SetFirstText(const VoString& text) override { Store(firstText_, text); }
    VoString GetSecondText() const override { return secondText_; }
    void SetSecondText(const VoString& text) override { Store(secondText_, text); }
    int32_t GetNumber() const override { return number_; }
    void SetNumber(int32_t number) override { Store(number_, number); }

    // Reading and writing share this sequence, so the order of the calls is the stored format.
    // Moving a field, or adding one in between, would misread data that is already stored.
    void ReadWrite(IVoStream& stream) {
        stream.XferList(entries_, 4 * sizeof(int32_t), [&](Entry& entry) {
            entry.first.ReadWrite(stream);
            entry.second.tag.ReadWrite(stream);
            entry.second.cssClass.ReadWrite(stream);
            entry.second.attributes.ReadWrite(stream);
        });
        stream.XferBool(firstFlag_);
        stream.XferBool(emitCSS_);
        stream.XferBool(thirdFlag_);
        firstText_.ReadWrite(stream);
        secondText_.ReadWrite(stream);
        stream.XferInt32(number_);
    }

private:
    using Entry = std::pair<VoString, StyleExportTag>;

    // The iterator holds only until `entries_` grows or shrinks, so it must not be kept across
    // SetTag or RemoveTag.
    std::vector<Entry>::iterator Find(const VoString& key) { return std::ranges::find(entries_, key, &Entry::first); }
    std::vector<Entry>::const_iterator Find(const VoString& key) const {
        return std::ranges::find(entries_, key, &Entry::first);
    }

    std::vector<Entry> entries_;
    bool firstFlag_ = false;
    // Unlike the other two flags, this one starts on.
    bool emitCSS_ = true;
    bool thirdFlag_ = false;
    VoString firstText_;
    VoString secondText_;
    int32_t number_ = 0;
};

/// Sets the tag and the class of one export format's entry on every item that keeps export tags, and whatever else of
/// the entry and the style's settings the command holds.
class SetStyleExportTagsCmd final : public Command {
public:
    using Command::Command;

private:
    // When the Boolean is set, the key's entry is removed from each item and the rest of the data
    // is not read, so the style's other settings stay.
    void Do() override {
        const VoString& key = Data<IStringData>(IID_IEXPORTKEYDATA).Get();
        if (Data<IBoolData>().Get()) {
            for (const auto& tags : ItemsWith<IStyleExportTags>()) tags->RemoveTag(key);
            return;
        }
        const VoString& tag = Data<IStringData>(IID_IEXPORTTAGDATA).Get();
        const VoString& cssClass = Data<IStringData>(IID_IEXPORTCLASSDATA).Get();
        const auto& attributes = Data<IExportAttributesData>().Get();
        for (const auto& tags : ItemsWith<IStyleExportTags>()) {
            // Starting from the stored entry keeps its attributes when none are given. Tag and
            // class are replaced even by empty strings: an entry with tag p, class note and some
            // attributes, set to tag h1 and an empty class, ends as h1 with no class and the same
            // attributes.
            StyleExportTag entry = tags->GetTag(key);
            entry.tag = tag;
            entry.cssClass = cssClass;
            if (attributes) entry.attributes = *attributes;
            tags->SetTag(key, entry);
            // From here on the values belong to the whole style, whichever key was named.
            SetIfGiven<IExportEmitCssData>(*tags, &IStyleExportTags::SetEmitCss);
            SetIfGiven<IExportThirdFlagData>(*tags, &IStyleExportTags::SetThirdFlag);
            SetIfGiven<IExportFirstTextData>(*tags, &IStyleExportTags::SetFirstText);
            SetIfGiven<IExportSecondTextData>(*tags, &IStyleExportTags::SetSecondText);
            SetIfGiven<IExportNumberData>(*tags, &IStyleExportTags::SetNumber);
        }
    }

    template <class Given, class Setter>
    void SetIfGiven(IStyleExportTags& tags, Setter setter) const {
        // The test asks whether a value was given, not what it is, so a given false, 0 or empty
        // text is still set.
        if (const auto& value = Data<Given>().Get()) (tags.*setter)(*value);
    }

    VoString CreateName() const override { return "Set Export Tags"; }
};

/// The export tags of one key of a style, for scripts. Two are the same when they have the same style and key.
class ExportTagMapScript final : public CProxyScript {
public:
    using CProxyScript::CProxyScript;

    // An object without key data is never equal. The key is compared first, then the base class
    // decides the rest. The object that carries this script must have its own key data, as it is
    // used without a test.
    bool IsEqual(const IScript* other, const RequestContext& context) const override {
        const auto key = Query<IStringData>(other, IID_IEXPORTKEYDATA);
        return key && key->Get() == Sibling<IStringData>(IID_IEXPORTKEYDATA)->Get() &&
               CProxyScript::IsEqual(other, context);
    }
};

using ExportAttributesData = CValueData<IExportAttributesData>;
using ExportEmitCssData = CValueData<IExportEmitCssData>;
using ExportThirdFlagData = CValueData<IExportThirdFlagData>;
using ExportFirstTextData = CValueData<IExportFirstTextData>;
using ExportSecondTextData = CValueData<IExportSecondTextData>;
using ExportNumberData = CValueData<IExportNumberData>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StoredStyleExportTags);
DEFINE_HOST_IMPLEMENTATION(SetStyleExportTagsCmd);
DEFINE_HOST_IMPLEMENTATION(ExportTagMapScript);
DEFINE_HOST_IMPLEMENTATION(ExportAttributesData);
DEFINE_HOST_IMPLEMENTATION(ExportEmitCssData);
DEFINE_HOST_IMPLEMENTATION(ExportThirdFlagData);
DEFINE_HOST_IMPLEMENTATION(ExportFirstTextData);
DEFINE_HOST_IMPLEMENTATION(ExportSecondTextData);
DEFINE_HOST_IMPLEMENTATION(ExportNumberData);
