#pragma once

#include "host/commands/Command.h"
#include "host/commands/CommandData.h"
#include "host/database/IDataBase.h"
#include "host/notify/ISubject.h"

/// A command that changes the `I` of each of its items, and tells their document so on the protocol of that interface.
template <class I>
class SettingCmd : public Command {
public:
    using Command::Command;

private:
    virtual void Change(I& setting) = 0;

    void Do() final {
        for (const auto& setting : ItemsWith<I>()) Change(*setting);
    }

    void DoNotify() final {
        if (!HasItems()) return;
        const auto document = Query<ISubject>(GetRootRef(Items().GetDataBase()));
        if (document) document->ModelChange({GetClass(this), I::kIID, this});
    }
};
