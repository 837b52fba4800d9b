// The host's side of the concrete selections' bosses.

#include "host/items/IHierarchy.h"
#include "host/selection/CViewInterface.h"
#include "host/selection/IConcreteSelection.h"
#include "host/selection/ILayoutSelection.h"
#include "host/selection/ILayoutTarget.h"
#include "host/selection/IPathSelection.h"
#include "objectmodel/HostImplementation.h"
#include "selection/SelectionManager.h"

namespace {

class TargetChangeNotifier final : public CVoUnknown<ITargetChangeNotifier> {
public:
    using CVoUnknown::CVoUnknown;

    // Until this is called the database is null, and DataBaseOf then answers null for the
    // selection.
    void SetDataBase(IDataBase* ofTarget) override { database = ofTarget; }
    void NotifyTargetChanging(const IVoUnknown&) override { SelectionManager::Current().SelectionWillChange(); }

    IDataBase* database = nullptr;
};

/// A workspace has no notifier, and lies in its database.
IDataBase* DataBaseOf(const IVoUnknown* selection) {
    // Queries the class itself rather than its interface, since the database is a plain field of
    // it.
    const auto notifier = Query<TargetChangeNotifier>(selection);
    return notifier ? notifier->database : GetDataBase(selection);
}

class ConcreteSelection final : public CVoUnknown<IConcreteSelection> {
public:
    using CVoUnknown::CVoUnknown;

    IDataBase* GetSelectionDataBase() const override { return DataBaseOf(this); }

    // An interface of the selection's own comes first. Otherwise the layout selection of the same
    // database is asked, which takes a database to find; without one, only this boss is queried.
    InterfacePtr<IVoUnknown> QuerySelectionInterface(VoIID iid) const override {
        if (Has(this, iid) || !DataBaseOf(this)) return Query<IVoUnknown>(this, iid);
        return Query<IVoUnknown>(SelectionManager::Current().Of(DataBaseOf(this)).Of(SelectionKind::kLayout).boss, iid);
    }

    void DeselectAll() override { SelectionManager::Current().DeselectAll(); }
};

class LayoutSelection final : public CVoUnknown<ILayoutSelection> {
public:
    using CVoUnknown::CVoUnknown;

    void Select(const UIDList& items, SelectionAction action) override {
        // Replacing with nothing deselects everything through the manager, while adding nothing
        // changes nothing.
        if (items.IsEmpty()) {
            if (action == SelectionAction::kReplace) SelectionManager::Current().DeselectAll();
            return;
        }
        // Lives until the function returns, so the edits to both target and paths fall within one
        // change. It comes after the checks, so that a call with nothing to select does not begin
        // one here.
        const SelectionManager::LayoutChange change(DataBaseOf(this));
        // Adding keeps the selected paths, since the items they lie on stay. Replacing clears them
        // below, or they could outlast their items.
        if (action == SelectionAction::kAdd) return Target().AddItems(items);
        Target().SetItems(items);
        Paths().Clear();
    }

    void Deselect(const UIDList& items) override {
        // RemoveItem takes a bare UID, which in another database may name a different item, so
        // items from elsewhere are turned away first.
        if (items.IsEmpty() || items.GetDataBase() != DataBaseOf(this) || !Target().HasItems()) return;
        const SelectionManager::LayoutChange change(DataBaseOf(this));
        for (const UIDRef item : items) {
            Target().RemoveItem(item.uid);
            const auto hierarchy = Query<IHierarchy>(item);
            // Paths may be selected on items inside the removed one, so with a hierarchy its
            // descendants are deselected as well.
            Paths().DeselectItems(hierarchy ? hierarchy->GetDescendents() : UIDList(item));
        }
        // Once the last item is gone, no path stays selected without a target.
        if (!Target().HasItems()) Paths().Clear();
    }

    void SetKeyObject(const UIDRef& key) override {
        const SelectionManager::LayoutChange change(DataBaseOf(this));
        Target().SetKeyObject(key);
    }

private:
    // Target and paths must sit on the same boss as this selection, since both are dereferenced
    // unchecked.
    ILayoutTarget& Target() const { return *Sibling<ILayoutTarget>(); }
    IPathSelection& Paths() const { return *Sibling<IPathSelection>(); }
};

class PathPointSelection final : public CVoUnknown<IPathPointSelection> {
public:
    using CVoUnknown::CVoUnknown;

    // An empty list need not name a database.
    void SelectItems(const UIDList& items) override {
        const SelectionManager::LayoutChange change(DataBaseOf(this));
        // An empty list means that no path stays selected. It is handled apart, so SetItemsFully
        // gets only lists with items.
        items.IsEmpty() ? Paths().Clear() : Paths().SetItemsFully(items);
    }

    void AddItems(const UIDList& items) override {
        const SelectionManager::LayoutChange change(DataBaseOf(this));
        if (!items.IsEmpty()) Paths().SelectItemsFully(items);
    }

    void SelectPathPoints(const PathSelectionList& components, SelectionAction action) override {
        const SelectionManager::LayoutChange change(DataBaseOf(this));
        // Replacing with no components clears the selection. Any other action adds, and then an
        // empty list leaves the paths as they are.
        if (action == SelectionAction::kReplace) {
            components.IsEmpty() ? Paths().Clear() : Paths().SetSelection(components);
        } else if (!components.IsEmpty()) {
            Paths().AddToSelection(components);
        }
    }

private:
    IPathSelection& Paths() const { return *Sibling<IPathSelection>(); }
};

class SelectedText final : public CVoUnknown<ITextTarget> {
public:
    using CVoUnknown::CVoUnknown;

    // The focus comes from the manager's aim and not from this boss, so it is current at each
    // call.
    TextFocus GetFocus() const override { return SelectionManager::Current().GetAim().text; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(TargetChangeNotifier);
DEFINE_HOST_IMPLEMENTATION(ConcreteSelection);
DEFINE_HOST_IMPLEMENTATION(LayoutSelection);
DEFINE_HOST_IMPLEMENTATION(PathPointSelection);
DEFINE_HOST_IMPLEMENTATION(SelectedText);
