#pragma once

#include <vector>

#include "host/commands/ICommand.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/plugins/FvFile.h"

/// An interface that holds one value.
template <class T, const VoIID& kID>
class IValueData : public IVoUnknown {
public:
    static constexpr VoIID kIID = kID;
    using Value = T;

    virtual void Set(Value value) = 0;
    virtual const Value& Get() const = 0;
};

/// Implements an `IValueData` whose value is not stored.
template <class I>
class CValueData : public CVoUnknown<I> {
public:
    using CVoUnknown<I>::CVoUnknown;

    void Set(typename I::Value value) override { value_ = std::move(value); }
    const typename I::Value& Get() const override { return value_; }

protected:
    typename I::Value value_{};
};

using IBoolData = IValueData<bool, IID_IBOOLDATA>;
using IIntData = IValueData<int32_t, IID_IINTDATA>;
using IRealData = IValueData<VoReal, IID_IREALDATA>;
using IStringData = IValueData<VoString, IID_ISTRINGDATA>;
using IClassIDData = IValueData<ClassID, IID_ICLASSIDDATA>;
using IUIDData = IValueData<UIDRef, IID_IUIDDATA>;
using IUIDListData = IValueData<UIDList, IID_IUIDLISTDATA>;
using IStringListData = IValueData<std::vector<VoString>, IID_ISTRINGLISTDATA>;
using IFileData = IValueData<FvFile, IID_IFILEDATA>;

/// Set to `CommandState::kRestarted` to have a command that ran dynamically make its change afresh.
using IDynamicCmdState = IValueData<CommandState, IID_IDYNAMICCMDSTATE>;

/// The children of a compound command.
class ICompoundCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ICOMPOUNDCMDDATA;

    virtual void Append(InterfacePtr<ICommand> child) = 0;
    virtual const std::vector<InterfacePtr<ICommand>>& GetCommands() const = 0;
};
