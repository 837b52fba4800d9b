#include "host/commands/CmdUtils.h"
#include "host/commands/Command.h"
#include "host/text/ITextModelCommands.h"
#include "objectmodel/BossTable.h"
#include "objectmodel/HostImplementation.h"
#include "text/Stories.h"
#include "text/Story.h"

namespace {

/// Makes room for the characters of its range.
class InsertTextCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const auto [start, end] = Data<IRangeData>().Get();
        const auto story = Query<Story>(Items().First());
        if (!story || !story->Insert(start, end - start)) Fail();
    }

    VoString CreateName() const override { return "Typing"; }
};

class AnchorItemCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        if (!Stories::AnchorAt(Data<IUIDData>().Get(), Items().First(), Data<IRangeData>().Get().start)) Fail();
    }

    VoString CreateName() const override { return "Anchor Item"; }
};

class TextModelCommands final : public CVoUnknown<ITextModelCommands> {
public:
    using CVoUnknown::CVoUnknown;

    InterfacePtr<ICommand> CreateInsertCommand(TextIndex index, std::u32string_view text) const override {
        const TextSpan range{index, index + static_cast<TextIndex>(text.size())};
        return NewCommand("InsertTextCmd"_class, GetUIDRef(this)).Set<IRangeData>(range).Get();
    }
};

using RangeData = CValueData<IRangeData>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(InsertTextCmd);
DEFINE_HOST_IMPLEMENTATION(AnchorItemCmd);
DEFINE_HOST_IMPLEMENTATION(TextModelCommands);
DEFINE_HOST_IMPLEMENTATION(RangeData);
