#pragma once

#include "host/database/UIDRef.h"
#include "host/objectmodel/ISession.h"
#include "host/styles/StyleIDs.h"

/// On the session: the transfer of content between two databases that is under way. Transfers nest.
class IStyleMappingSession : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ISTYLEMAPPINGSESSION;

    virtual void BeginTransfer(IDataBase* source, IDataBase* target) = 0;
    virtual void EndTransfer() = 0;

    /// Those of the innermost transfer; nil while there is none.
    virtual IDataBase* GetSourceDataBase() const = 0;
    virtual IDataBase* GetTargetDataBase() const = 0;

    /// The UID in `target` that a transfer made for `uid` of `source`; `kInvalidUID` when none did.
    virtual UID GetMappedStyle(IDataBase* source, IDataBase* target, UID uid) const = 0;
    /// Records that `targetUID` stands for `sourceUID`, for as long as the session lasts.
    virtual void AddMappedStyle(IDataBase* source, IDataBase* target, UID sourceUID, UID targetUID) = 0;
};

/// A transfer that lasts as long as its scope.
class [[nodiscard]] StyleTransferScope {
public:
    StyleTransferScope(IDataBase* source, IDataBase* target) {
        if (session_) session_->BeginTransfer(source, target);
    }
    StyleTransferScope(const StyleTransferScope&) = delete;
    ~StyleTransferScope() {
        if (session_) session_->EndTransfer();
    }

private:
    const InterfacePtr<IStyleMappingSession> session_ = QuerySession<IStyleMappingSession>();
};
