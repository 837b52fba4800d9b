/*
 * Keeps objects in pages indexed by UID and hands creation and deletion on to the session's undo
 * history. NewUID goes through Recreate, which makes the object, and Exchange, which puts it in
 * its slot; undo uses Exchange to swap objects in and out. An object that leaves its slot while
 * someone still holds it stays in dead_, so that the destructor can cut its tie to the database
 * too.
 */
#include "database/DataBase.h"

#include "database/UndoHistory.h"
#include "objectmodel/ObjectModel.h"
#include "objectmodel/Session.h"

DataBase::~DataBase() {
    // What was derived from this database must not hold for another one made at its address.
    NoteEdit();
    NoteSettingsEdit();
    Session::Current().History().Forget(*this);
    // Whoever still holds one of the objects must not reach a database that is gone.
    for (VoControllingUnknown* object : Objects()) BossAccess::Place(*object, nullptr, kInvalidUID);
    for (VoControllingUnknown* object : dead_) BossAccess::Place(*object, nullptr, kInvalidUID);
}

// Recreate raises last_ only on success, so an unknown class uses up no UID: with last_ at 41, the
// new object gets 42 and last_ becomes 42.
UID DataBase::NewUID(ClassID classID) {
    const UID uid(last_.Get() + 1);
    VoControllingUnknown* object = Recreate(uid, classID);
    if (!object) return kInvalidUID;
    Session::Current().History().Created(*object);
    return uid;
}

void DataBase::DeleteUID(UID uid) {
    if (VoControllingUnknown* object = FindBoss(uid)) Session::Current().History().Delete(*object);
}

// UID 5000 is slot 904 of page 1. A page that was never made, or lies past the end, gives nil like
// an empty slot.
VoControllingUnknown* DataBase::FindBoss(UID uid) const {
    const std::size_t page = uid.Get() / kPageSize;
    return page < pages_.size() && pages_[page] ? (*pages_[page])[uid.Get() % kPageSize].get() : nullptr;
}

std::vector<VoControllingUnknown*> DataBase::Objects() const {
    std::vector<VoControllingUnknown*> objects;
    for (const auto& page : pages_) {
        if (!page) continue;
        for (VoControllingUnknown* object : *page) {
            if (object) objects.push_back(object);
        }
    }
    return objects;
}

VoControllingUnknown* DataBase::Recreate(UID uid, ClassID classID) {
    if (!uid || IsValidUID(uid)) return nullptr;
    const auto object = CreateObject<VoControllingUnknown>(classID);
    if (!object) return nullptr;
    // The object knows its database and UID before Exchange makes it findable.
    BossAccess::Place(*object, this, uid);
    Exchange(uid, object);
    ReserveUIDsUpTo(uid);
    return object;
}

InterfacePtr<VoControllingUnknown> DataBase::Exchange(UID uid, InterfacePtr<VoControllingUnknown> boss) {
    NoteSettingsEdit();
    const std::size_t page = uid.Get() / kPageSize;
    if (page >= pages_.size()) pages_.resize(page + 1);
    if (!pages_[page]) pages_[page] = std::make_unique<Page>();
    auto& place = (*pages_[page])[uid.Get() % kPageSize];
    // The old occupant goes into dead_ before boss comes out, so exchanging an object for itself
    // leaves it living. The set holds no reference; the returned pointer does.
    if (place) dead_.insert(place);
    if (boss && !dead_.empty()) dead_.erase(boss);
    return std::exchange(place, std::move(boss));
}

void DataBase::AttachInvalHandler(std::unique_ptr<IInvalHandler> handler) {
    invalHandlers_.push_back(std::move(handler));
}

IInvalHandler* DataBase::FindInvalHandler(InvalHandlerID id) const {
    for (const auto& handler : invalHandlers_) {
        if (handler->GetHandlerID() == id) return handler.get();
    }
    return nullptr;
}

// A count rather than a flag, so that disablers can nest.
DBChangesMonitorDisabler::DBChangesMonitorDisabler(IDataBase* database) : database_(database) {
    if (database_) ++DataBase::Of(*database_).disablers_;
}

DBChangesMonitorDisabler::~DBChangesMonitorDisabler() {
    if (database_) --DataBase::Of(*database_).disablers_;
}

void DBUtils::AttachInvalHandler(IDataBase* database, std::unique_ptr<IInvalHandler> handler) {
    DataBase::Of(*database).AttachInvalHandler(std::move(handler));
}

IInvalHandler* DBUtils::GetInvalHandler(IDataBase* database, InvalHandlerID id) {
    return database ? DataBase::Of(*database).FindInvalHandler(id) : nullptr;
}

bool DBUtils::StartCollectingInvals(IDataBase* database, IInvalHandler& handler) {
    return database && Session::Current().History().Collect(*database, handler);
}
