#pragma once

#include <memory>
#include <vector>

#include "host/objectmodel/ISession.h"

class CommandProcessor;
class DataBase;
class IPlugIn;
class UndoHistory;

/// One run of the host, from loading the plug-in to closing the last document. One exists at a time.
class Session {
public:
    /// `plugIn` may be nil.
    explicit Session(IPlugIn* plugIn);
    Session(const Session&) = delete;
    ~Session();

    static Session& Current() { return *current_; }
    static bool IsRunning() { return current_ != nullptr; }

    /// Keeps a database open until `Close`, or the end of the session.
    DataBase& Adopt(std::unique_ptr<DataBase> database);
    void Close(IDataBase& database);

    /// The session's own database first, then the others in the order in which they were opened.
    const std::vector<std::unique_ptr<DataBase>>& DataBases() const { return databases_; }

    UndoHistory& History() const { return *history_; }
    CommandProcessor& Processor() const { return *processor_; }

    ISession* Interface() const { return interface_; }
    IVoUnknown* Utilities() const { return utilities_; }

    ExecutionContextMode mode = ExecutionContextMode::kCreated;

    /// The request data that the last script request gave back, emptied, for the next one.
    InterfacePtr<IVoUnknown>& SpareRequest() { return spareRequest_; }

private:
    static Session* current_;

    std::unique_ptr<UndoHistory> history_;
    std::unique_ptr<CommandProcessor> processor_;
    InterfacePtr<ISession> interface_;
    InterfacePtr<IVoUnknown> utilities_;
    std::vector<std::unique_ptr<DataBase>> databases_;
    InterfacePtr<IVoUnknown> spareRequest_;
};
