/*
 * Holds the request that NewPageItemCmd carries out. Assign fills in the database, class, mode,
 * parent and points together and resets the preset UID, so SetPresetUID has to follow Assign. The
 * Has flags say whether the latest Assign gave a parent or points, and readers must ask them first
 * because older values can remain stored.
 */
#include "host/items/IHierarchy.h"
#include "host/objectmodel/CVoUnknown.h"
#include "host/objectmodel/Utils.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/creation/INewPageItemCmdData.h"
#include "pageitems/queries/IPageItemTypeUtils.h"

namespace {

class NewPageItemCmdData final : public CVoUnknown<INewPageItemCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    IDataBase* GetDataBase() const override { return database_; }
    UID GetParent() const override { return parent_; }
    ClassID GetClassID() const override { return classID_; }
    const Points& GetPoints() const override { return points_; }
    GraphicAttrMode GetGraphicAttrMode() const override { return mode_; }
    bool HasParent() const override { return hasParent_; }
    bool HasPoints() const override { return hasPoints_; }

    void SetItemOptionFlag(bool flag) override { itemOptionFlag_ = flag; }
    // The stored flag counts only while the parent is not inline. The parent is looked up at each
    // call, and not at all when the flag is off.
    bool GetItemOptionFlag() const override {
        return itemOptionFlag_ && !Utils<IPageItemTypeUtils>()->IsInline(Query<IHierarchy>(database_, parent_));
    }

    UID GetPresetUID() const override { return presetUID_; }
    void SetPresetUID(UID uid) override { presetUID_ = uid; }

    void SetStylePolicy(StylePolicy policy) override { stylePolicy_ = policy; }
    StylePolicy GetStylePolicy() const override { return stylePolicy_; }

private:
    void Assign(IDataBase* database, ClassID classID, GraphicAttrMode mode, std::optional<UID> parent,
                const Points* points) override {
        database_ = database;
        classID_ = classID;
        mode_ = mode;
        presetUID_ = kInvalidUID;

        // A parent passed as kInvalidUID counts as none, just like an absent one.
        hasParent_ = parent && *parent != kInvalidUID;
        if (parent) {
            // Changing a valid stored parent to a different one is reported, but the new one is
            // stored all the same.
            Verify(!parent_ || parent_ == *parent, "fParent == kInvalidUID || fParent == parent");
            parent_ = *parent;
        }
        // A null pointer clears the flag and leaves the old points in place, while an empty list
        // counts as given.
        hasPoints_ = points != nullptr;
        if (points) points_ = *points;
    }

    IDataBase* database_ = nullptr;
    UID parent_;
    ClassID classID_;
    Points points_;
    GraphicAttrMode mode_ = GraphicAttrMode::kNone;
    bool hasPoints_ = false;
    bool hasParent_ = false;
    bool itemOptionFlag_ = true;
    UID presetUID_;
    StylePolicy stylePolicy_ = StylePolicy::kByMode;
};

}  // namespace

DEFINE_IMPLEMENTATION(NewPageItemCmdData, kNewPageItemCmdDataImpl);
