#pragma once

#include "host/selection/IActiveSelectionUtils.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/IPathSelection.h"
#include "support/TextFixture.h"

/// A document that is the active one, with nothing selected. Selecting makes no undo step.
class SelectionFixture : public TextFixture, private IObserver {
protected:
    explicit SelectionFixture(const PageSetup& setup = {});
    ~SelectionFixture() override;

    /// Each replaces the selection. `SelectPoints` and `SelectPaths` switch to path-point mode, and `Select` back.
    static void Select(const UIDList& items);
    static void SelectPoints(const UIDRef& item, const std::vector<PointSelector>& components);
    static void SelectPaths(const UIDList& items);
    static void SelectText(const UIDRef& frame, TextIndex start = 0, TextIndex end = 0);
    void SelectSpread(const UIDRef& targetItem = {});
    static void SelectNothing();

    /// Stand-offs included. Empty unless items are selected.
    UIDList Selected() const;

    /// A suite, or any other interface, of the current concrete selection; nil when that has none.
    template <class I>
    static InterfacePtr<I> Suite() {
        return Utils<IActiveSelectionUtils>()->QueryConcrete<I>();
    }

    /// An interface of the document's layout selection, even while that is empty.
    template <class I>
    InterfacePtr<I> LayoutSuite() const {
        return Query<I>(LayoutSelection());
    }

    /// The suites whose observers were told of a change, in order, since the last call.
    std::vector<VoIID> TakeNotifiedSuites() { return std::exchange(notified_, {}); }

private:
    InterfacePtr<IVoUnknown> LayoutSelection() const;
    void Update(const Notification& notification, const LazyNotificationData*) override;

    std::vector<VoIID> notified_;
};
