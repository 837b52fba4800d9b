#pragma once

#include "pageitems/creation/INewPageItemCmdData.h"
#include "support/TextFixture.h"

class NewItemFixture : public TextFixture {
protected:
    /// A new-item command for this document, not yet processed. The arguments are those of `Set` after the database.
    template <class... Arguments>
    NewCommand Request(ClassID classID, const Arguments&... arguments) const {
        return NewCommand(kNewPageItemCmdBoss).Set<INewPageItemCmdData>(database, classID, arguments...);
    }

    template <class... Arguments>
    UIDRef Make(ClassID classID, const Arguments&... arguments) const {
        return Request(classID, arguments...).ProcessForItems().First();
    }

    static InterfacePtr<INewPageItemCmdData> DataOf(const NewCommand& command) {
        return Query<INewPageItemCmdData>(command.Get());
    }
};
