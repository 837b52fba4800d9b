#pragma once

#include "host/items/ItemIDs.h"
#include "host/objectmodel/InterfacePtr.h"

class IBaseVisitor;

/// What a visited object says it is.
enum class VisitKind : int32_t {
    kDocument = 0,
    kSpread = 1,
    kMasterSpread = 2,
    kSpreadLayer = 3,
    kPage = 4,
    kGuide = 5,
    kGroup = 6,
    kSpline = 7,
    kImage = 8,
    kPlacedPage = 9,
    kSVG = 10,
    kHTML = 11,
    kMedia = 12,
    kFormField = 13,
    kMultiStateItem = 14,
    kTextContent = 15,
    kTextColumn = 16,
    kTextOnPath = 17,
    kInlineRoot = 18,
    kTable = 19,
    kStandOff = 20,
};

/// Decides what a visit does. True, here and below, means a hit.
class IVisitorClient : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IVISITORCLIENT;

    virtual bool Visit(VisitKind kind, IVoUnknown* visited, IBaseVisitor& visitor) = 0;
};

class IVisitable : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IVISITABLE;

    /// Calls `visitor.Visit` with its own kind.
    virtual bool Accept(IBaseVisitor& visitor) = 0;
};

class IVisitableContainer : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IVISITABLECONTAINER;

    /// `client` may be nil.
    virtual int32_t GetChildCount(const IVisitorClient* client) const = 0;
    /// Nil for a child that takes no visitors.
    virtual InterfacePtr<IVisitable> QueryChild(int32_t index) const = 0;
};

/// Walks containers on behalf of a client.
class IBaseVisitor : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IBASEVISITOR;

    /// A nil target leaves the earlier one. Answers whether the client was taken, which needs a target; a refusal
    /// leaves the earlier client. `visitAll` is stored either way.
    virtual bool Init(const IVoUnknown* target, IVisitorClient* client, bool visitAll) = 0;
    /// Borrowed.
    virtual IVisitorClient* GetClient() const = 0;
    /// Whether a walk goes on after a hit.
    virtual bool GetVisitAll() const = 0;

    /// Has the children accept this visitor, from the last to the first. Answers whether any was a hit.
    virtual bool VisitChildren(const IVisitableContainer* container) = 0;
    /// The client's answer; false without a client.
    virtual bool Visit(VisitKind kind, IVoUnknown* visited) = 0;
};
