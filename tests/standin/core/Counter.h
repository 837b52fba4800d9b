#pragma once

#include "database/DataBase.h"
#include "host/commands/Command.h"
#include "objectmodel/BossTable.h"
#include "support/SessionFixture.h"

/// An object with one undoable number, one that is kept outside undo, and a subject.
inline constexpr ClassID kCounterBoss = "Counter"_class;
inline constexpr VoIID IID_IUNRECORDED{HashName("IUnrecorded")};

/// What a scripted command does.
struct Script {
    std::function<void()> work;
    std::function<void()> notify = [] {};
};

inline constexpr VoIID IID_ISCRIPTEDWORK{HashName("IScriptedWork")};
using IScriptedWork = IValueData<Script, IID_ISCRIPTEDWORK>;

class CounterFixture : public SessionFixture {
protected:
    static InterfacePtr<ICommand> MakeCommand(const VoString& name, Script script);
    static ErrorCode Run(const VoString& name, std::function<void()> work);
    static ErrorCode RunAutoUndo(std::function<void()> work);
    /// With a command that keeps the base command's empty notice.
    static ErrorCode RunQuietly(std::function<void()> work);

    UIDRef NewCounter() { return {&database, database.NewUID(kCounterBoss)}; }
    static void Set(const UIDRef& counter, int32_t value) { Query<IIntData>(counter)->Set(value); }
    static int32_t Get(const UIDRef& counter) { return Query<IIntData>(counter)->Get(); }
    static void Fail() { ErrorUtils::VoSetGlobalErrorCode(kFailure); }

    DataBase& database = session->Adopt(std::make_unique<DataBase>());
    const UIDRef a = NewUnrecordedCounter();
    const UIDRef b = NewUnrecordedCounter();

private:
    UIDRef NewUnrecordedCounter() {
        const DBChangesMonitorDisabler unrecorded(&database);
        return NewCounter();
    }
};
