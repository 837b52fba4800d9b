#pragma once

#include <array>
#include <set>

#include "host/database/UIDRef.h"
#include "host/selection/ISelectionExtension.h"

enum class SelectionKind { kDefault, kLayout, kText, kSpread };

/// The four concrete selections of one database, with the extensions of their suites.
class DocumentSelections {
public:
    struct Concrete {
        InterfacePtr<IVoUnknown> boss;
        std::vector<ISelectionExtension*> extensions;
        std::set<VoIID> observedProtocols;
    };

    explicit DocumentSelections(IDataBase* database);

    /// Starts the extensions, and lets `observer` hear the document and its workspace until `Shutdown`.
    void Startup(IObserver& observer);
    void Shutdown(IObserver& observer);

    IDataBase* GetDataBase() const { return database_; }
    const Concrete& Of(SelectionKind kind) const { return concretes_[static_cast<std::size_t>(kind)]; }

    /// An interface of the layout selection, borrowed; nil when nobody supplies it.
    template <class I>
    I* Layout() const {
        return Query<I>(Of(SelectionKind::kLayout).boss);
    }

private:
    std::array<InterfacePtr<ISubject>, 2> Subjects() const;

    IDataBase* database_;
    std::array<Concrete, 4> concretes_;
};
