/*
 * Implements the commands that apply one text attribute to a story or clear them all, and the
 * stream record of the values.
 */
#include "text/StoryAttributes.h"

#include "commands/SettingCmd.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class ApplyTextAttributeCmd final : public SettingCmd<StoryAttributes> {
public:
    using SettingCmd::SettingCmd;

private:
    void Change(StoryAttributes& story) override {
        const auto& [attribute, value] = Data<ITextAttributeCmdData>().Get();
        story.Set(attribute, value);
    }
    VoString CreateName() const override { return "Apply Text Attribute"; }
};

class ClearTextAttributesCmd final : public SettingCmd<StoryAttributes> {
public:
    using SettingCmd::SettingCmd;

private:
    void Change(StoryAttributes& story) override { story.Clear(); }
    VoString CreateName() const override { return "Clear Overrides"; }
};

using TextAttributeCmdData = CValueData<ITextAttributeCmdData>;

}  // namespace

void StoryAttributes::ReadWrite(IVoStream& stream) {
    // The slots carry no names in the record, so the numbering of TextAttribute decides which
    // value is which.
    for (auto& value : values_) {
        bool isApplied = value.has_value();
        // An attribute that is not applied still writes a number, 0, so each slot takes the same
        // two entries; reading drops that number again because the flag is false.
        VoReal number = value.value_or(0);
        stream.XferBool(isApplied);
        stream.XferReal(number);
        value = isApplied ? std::optional(number) : std::nullopt;
    }
}

DEFINE_HOST_IMPLEMENTATION(StoryAttributes);
DEFINE_HOST_IMPLEMENTATION(ApplyTextAttributeCmd);
DEFINE_HOST_IMPLEMENTATION(ClearTextAttributesCmd);
DEFINE_HOST_IMPLEMENTATION(TextAttributeCmdData);
