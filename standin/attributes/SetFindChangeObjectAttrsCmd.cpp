/*
 * Gathers edits to the find and change lists of the session's object search, then carries them out
 * in one command. The data object only records what callers ask for, as one ListChange for each
 * list. Do turns each record into a full list of criteria and stores it in the session's options;
 * a list without edits is left alone.
 */
#include <optional>

#include "host/commands/Command.h"
#include "host/objectmodel/ISession.h"
#include "host/styles/IFindChangeObjectOptions.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// What becomes of one list of criteria.
struct ListChange {
    // Holding an empty list is still a change, and sets the criteria to none; nullopt means that
    // the current criteria are the starting point.
    std::optional<AttributeBossList> replacement;
    std::vector<ClassID> removed;

    bool IsEmpty() const { return !replacement && removed.empty(); }
};

class FindChangeObjectAttrsCmdData final : public CVoUnknown<IFindChangeObjectAttrsCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    void SetSearchKind(int32_t searchKind) override { searchKind_ = searchKind; }
    // A second call overrides the first, whereas removals add up.
    void SetFindList(const AttributeBossList& attributes) override { find_.replacement = attributes; }
    void RemoveFromFindList(ClassID attributeClass) override { find_.removed.push_back(attributeClass); }
    void SetChangeList(const AttributeBossList& attributes) override { change_.replacement = attributes; }
    void RemoveFromChangeList(ClassID attributeClass) override { change_.removed.push_back(attributeClass); }

    const ListChange& Of(IFindChangeObjectOptions::List list) const {
        return list == IFindChangeObjectOptions::List::kFind ? find_ : change_;
    }

private:
    int32_t searchKind_ = 0;
    ListChange find_;
    ListChange change_;
};

/// Sets or trims the lists of the object search. The stand-in has one kind of search, and its lists hold only the
/// attributes of objects, so the search kind and the domain pass through unread.
class SetFindChangeObjectAttrsCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const auto options = QuerySessionPreferences<IFindChangeObjectOptions>();
        if (!Verify(options, "The session has no find/change options")) return Fail();
        // Of is not reached through the interface, so the cast relies on the command's data being
        // this very implementation.
        const auto& data = static_cast<const FindChangeObjectAttrsCmdData&>(Data<IFindChangeObjectAttrsCmdData>());
        for (const auto list : {IFindChangeObjectOptions::List::kFind, IFindChangeObjectOptions::List::kChange}) {
            const ListChange& change = data.Of(list);
            if (change.IsEmpty()) continue;
            // Removals come after the replacement, whatever the order of the calls: setting A and
            // B and removing A stores B alone, even if the removal was asked for first.
            AttributeBossList criteria = change.replacement.value_or(options->GetGraphicAttributes(list));
            for (const ClassID removed : change.removed) criteria.ClearOverride(removed);
            // The find list goes first, and an error there ends the command before the change list
            // is tried.
            if (const ErrorCode error = options->SetGraphicAttributes(list, criteria)) return Fail(error);
        }
    }
    VoString CreateName() const override { return "Set Find/Change Options"; }
};

using FindChangeAttrsDomainData = CValueData<IFindChangeAttrsDomainData>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(FindChangeObjectAttrsCmdData);
DEFINE_HOST_IMPLEMENTATION(SetFindChangeObjectAttrsCmd);
DEFINE_HOST_IMPLEMENTATION(FindChangeAttrsDomainData);
