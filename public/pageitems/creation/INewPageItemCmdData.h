#pragma once

#include <optional>
#include <vector>

#include "host/geometry/VoPoint.h"
#include "host/objectmodel/IVoUnknown.h"
#include "pageitems/creation/CreationIDs.h"
#include "pageitems/creation/NewItemModes.h"

/// The data of `kNewPageItemCmdBoss`, which leaves the new item in its item list:
///
///     NewCommand(kNewPageItemCmdBoss).Set<INewPageItemCmdData>(database, kSplineItemBoss, layer).ProcessForItems();
class INewPageItemCmdData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_INEWPAGEITEMCMDDATA;
    using Points = std::vector<VoPoint>;

    /// The item becomes the frontmost child of `parent`, unless that is `kInvalidUID`. The first two `points` span its
    /// bounds, in its inner coordinates. A mode that is left out is `kNone`; a parent or points that are left out are
    /// not used, though their getters keep the old values. Every form clears the preset UID.
    void Set(IDataBase* database, ClassID classID, GraphicAttrMode mode, UID parent, const Points& points) {
        Assign(database, classID, mode, parent, &points);
    }
    void Set(IDataBase* database, ClassID classID, GraphicAttrMode mode, UID parent) {
        Assign(database, classID, mode, parent, nullptr);
    }
    void Set(IDataBase* database, ClassID classID, GraphicAttrMode mode, const Points& points) {
        Assign(database, classID, mode, std::nullopt, &points);
    }
    void Set(IDataBase* database, ClassID classID, GraphicAttrMode mode = GraphicAttrMode::kNone) {
        Assign(database, classID, mode, std::nullopt, nullptr);
    }
    void Set(IDataBase* database, ClassID classID, UID parent, const Points& points) {
        Set(database, classID, GraphicAttrMode::kNone, parent, points);
    }
    void Set(IDataBase* database, ClassID classID, UID parent) {
        Set(database, classID, GraphicAttrMode::kNone, parent);
    }
    void Set(IDataBase* database, ClassID classID, const Points& points) {
        Set(database, classID, GraphicAttrMode::kNone, points);
    }

    virtual IDataBase* GetDataBase() const = 0;
    virtual UID GetParent() const = 0;
    virtual ClassID GetClassID() const = 0;
    virtual const Points& GetPoints() const = 0;
    virtual GraphicAttrMode GetGraphicAttrMode() const = 0;

    virtual bool HasParent() const = 0;
    virtual bool HasPoints() const = 0;
    bool HasGraphicAttributes() const { return GetGraphicAttrMode() != GraphicAttrMode::kNone; }
    bool IsGraphicFrameMode() const { return GetGraphicAttrMode() == GraphicAttrMode::kGraphicFrame; }

    /// A flag for the host's responders; the command ignores it. True at first, and reads false under an inline parent.
    virtual void SetItemOptionFlag(bool flag) = 0;
    virtual bool GetItemOptionFlag() const = 0;

    /// An existing object to make the item of, in place of a new one. Set it after `Set`.
    virtual UID GetPresetUID() const = 0;
    virtual void SetPresetUID(UID uid) = 0;

    /// `kByMode` at first.
    virtual void SetStylePolicy(StylePolicy policy) = 0;
    virtual StylePolicy GetStylePolicy() const = 0;

private:
    virtual void Assign(IDataBase* database, ClassID classID, GraphicAttrMode mode, std::optional<UID> parent,
                        const Points* points) = 0;
};
