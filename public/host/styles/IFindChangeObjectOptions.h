#pragma once

#include "host/attributes/AttributeBossList.h"
#include "host/commands/CommandData.h"
#include "host/styles/StyleIDs.h"
#include "host/values/ErrorCode.h"

/// On the session's workspace, in a host that searches for objects: the attributes to look for, and those to give what
/// is found. Both are of the kind of search that is current.
class IFindChangeObjectOptions : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFINDCHANGEOBJECTOPTIONS;

    enum class List { kFind, kChange };

    /// The kind of search that is current, which a find/change command passes on.
    virtual int32_t GetSearchKind() const = 0;

    virtual const AttributeBossList& GetGraphicAttributes(List list) const = 0;

    /// Replaces the whole list, as an undoable change.
    virtual ErrorCode SetGraphicAttributes(List list, const AttributeBossList& attributes) = 0;

    /// The database whose objects the criteria name.
    virtual IDataBase* GetDataBase() const = 0;
};

/// On the session, in a host that searches for objects: the search under way.
class IFindChangeContext : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFINDCHANGECONTEXT;

    virtual bool IsActive() const = 0;
    /// The database searched.
    virtual IDataBase* GetDataBase() const = 0;
};

/// The attributes whose domain is this go with the lists of the object search.
inline constexpr int32_t kFindChangeObjectAttrsDomain = 3;

/// On `kSetFindChangeObjectAttrsCmdBoss`: what becomes of the criteria. A list that is neither set nor has a class
/// removed stays as it is.
class IFindChangeObjectAttrsCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IFINDCHANGEOBJECTATTRSCMDDATA;

    virtual void SetSearchKind(int32_t searchKind) = 0;
    virtual void SetFindList(const AttributeBossList& attributes) = 0;
    virtual void RemoveFromFindList(ClassID attributeClass) = 0;
    virtual void SetChangeList(const AttributeBossList& attributes) = 0;
    virtual void RemoveFromChangeList(ClassID attributeClass) = 0;
};

/// On `kSetFindChangeObjectAttrsCmdBoss`: `kFindChangeObjectAttrsDomain` for the export options.
using IFindChangeAttrsDomainData = IValueData<int32_t, IID_IFINDCHANGEATTRSDOMAINDATA>;
