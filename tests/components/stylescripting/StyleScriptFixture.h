#pragma once

#include <string>

#include "host/commands/CmdUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/StyleCmdData.h"
#include "pageitems/objectstyles/IObjectStyleInfo.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
#include "support/ScriptFixture.h"

/// A document whose styles scripts reach, with helpers that make styles and groups without scripts.
class StyleScriptFixture : public ScriptFixture {
protected:
    InterfacePtr<IStyleGroupManager> Styles() const {
        return Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER);
    }
    UID Root() const { return Styles()->GetRootStyleUID(); }
    UIDRef Ref(UID style) const { return {database, style}; }
    ScriptValue Script(UID style) const { return ScriptValue(Ref(style)); }
    ScriptValue Document() const { return ScriptValue(document); }

    /// A style at the end of `group` (the root group for none), based on `basedOn` (the root style for none).
    UID NewStyle(const std::string& name, UID basedOn = kInvalidUID, UID group = kInvalidUID) const {
        UID style;
        const UID parent = basedOn ? basedOn : Root();
        InOneStep([&] {
            style = database->NewUID(kObjectStyleBoss);
            Query<IObjectStyleInfo>(database, style)->SetName(VoString::FromUTF8(name), false);
            Query<IObjectStyleInfo>(database, style)->SetBasedOn(parent);
            const auto into = group ? Query<IStyleGroupHierarchy>(database, group) : Styles()->GetRootHierarchy();
            into->Add(Query<IStyleGroupHierarchy>(database, style), -1);
        });
        return style;
    }

    /// A group at the end of `parent` (the root group for none).
    UID NewGroup(const std::string& name, UID parent = kInvalidUID) const {
        const NewCommand command(kNewStyleSetCmdBoss, workspace);
        Query<IStyleSetInfo>(command.Get())->Set(VoString::FromUTF8(name));
        if (parent) Query<IStylePositionData>(command.Get())->SetParent(Query<IStyleGroupHierarchy>(Ref(parent)));
        EXPECT_EQ(command.Process(), kSuccess);
        return Query<IUIDData>(command.Get())->Get().uid;
    }

    std::string NameOf(UID style) const { return Query<IObjectStyleInfo>(database, style)->GetName().ToUTF8(); }
};
