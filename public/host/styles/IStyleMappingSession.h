#pragma once

#include "host/commands/ICommand.h"
#include "host/database/UIDRef.h"
#include "host/objectmodel/ISession.h"
#include "host/styles/StyleIDs.h"

/// On the session: the transfer of content between two databases that is under way, and what it has mapped so far.
/// Transfers nest; what they map lasts until the outermost one ends.
class IStyleMappingSession : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLEMAPPINGSESSION;

    virtual void BeginMapping(IDataBase* source, IDataBase* target) = 0;
    /// Ends the innermost transfer; the outermost one forgets every mapping and drops the prepared commands.
    virtual void EndMapping() = 0;

    /// Those of the innermost transfer; nil while there is none.
    virtual IDataBase* GetSourceDataBase() const = 0;
    virtual IDataBase* GetTargetDataBase() const = 0;

    /// The UID in `target` that this transfer made or chose for `uid` of `source`; `kInvalidUID` when none.
    virtual UID GetMappedStyle(IDataBase* source, IDataBase* target, UID uid) const = 0;
    /// Records that `targetUID` stands for `sourceUID`. Nothing is recorded while no transfer is under way.
    virtual void RecordMapping(IDataBase* source, IDataBase* target, UID sourceUID, UID targetUID) = 0;

    /// The command prepared for `sourceUID` of `source` in `target`; nil when none.
    virtual ICommand* FindEntry(IDataBase* source, IDataBase* target, UID sourceUID) const = 0;
    /// Keeps `command` for `sourceUID`, unprocessed, until the outermost transfer ends; whoever finds it may process
    /// it. A second command for the same style takes the place of the first. Nothing is kept outside a transfer.
    virtual void AddEntry(IDataBase* source, IDataBase* target, UID sourceUID, InterfacePtr<ICommand> command) = 0;
};

/// A transfer that lasts as long as its scope.
class [[nodiscard]] StyleTransferScope {
public:
    StyleTransferScope(IDataBase* source, IDataBase* target) {
        if (session_) session_->BeginMapping(source, target);
    }
    StyleTransferScope(const StyleTransferScope&) = delete;
    ~StyleTransferScope() {
        if (session_) session_->EndMapping();
    }

private:
    const InterfacePtr<IStyleMappingSession> session_ = QuerySession<IStyleMappingSession>();
};
