/*
 * Stores text wrap data in three persistent parts: the wrap mode with its contour options, the UID
 * of a stand-off, and a stand-off item's link to its main item with an edited flag. StandOffData
 * does not hold the stand-off's UID itself but asks the IStandOffRef on the same boss for it. Each
 * ReadWrite serves both reading and writing, so the order of its calls is the layout of the
 * record.
 */
#include "host/text/IStandOffData.h"
#include "host/text/IStandOffItemData.h"
#include "host/text/IStandOffRef.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class StandOffData final : public CVoUnknown<IStandOffData> {
public:
    using CVoUnknown::CVoUnknown;

    WrapMode GetWrapMode() const override { return mode_; }
    void SetWrapMode(WrapMode mode) override { Store(mode_, mode); }
    ContourKind GetContourKind() const override { return contour_.kind; }
    const ContourOptions& GetContourOptions() const override { return contour_; }
    void SetContourOptions(const ContourOptions& options) override { Store(contour_, options); }

    UID GetStandOffUID() const override {
        // A boss without IStandOffRef has no stand-off to name and answers kInvalidUID.
        const auto* owner = Sibling<IStandOffRef>();
        return owner ? owner->GetStandOffUID() : kInvalidUID;
    }

    void ReadWrite(IVoStream& stream) {
        // The enums are stored as 32-bit integers, so renumbering their values would change the
        // meaning of stored records.
        stream.XferAs<int32_t>(mode_);
        stream.XferAs<int32_t>(contour_.kind);
        for (VoReal& margin : contour_.margins) stream.XferReal(margin);
        stream.XferBool(contour_.isInverted);
        stream.XferBool(contour_.includesInsideEdges);
        stream.XferInt16(contour_.threshold);
        stream.XferInt32(contour_.pathIndex);
    }

private:
    WrapMode mode_ = WrapMode::kNone;
    ContourOptions contour_;
};

class StandOffRef final : public CVoUnknown<IStandOffRef> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetStandOffUID() const override { return standOff_; }
    void SetStandOffUID(UID standOff) override { Store(standOff_, standOff); }

    void ReadWrite(IVoStream& stream) { stream.XferObject(standOff_); }

private:
    UID standOff_;
};

class StandOffItemData final : public CVoUnknown<IStandOffItemData> {
public:
    using CVoUnknown::CVoUnknown;

    // Only the UID is kept and the database is taken from this object, so the main item has to
    // live in the same database.
    UIDRef GetMainItem() const override { return {GetDataBase(this), mainItem_}; }
    void SetMainItem(UID item) override { Store(mainItem_, item); }
    bool IsEdited() const override { return isEdited_; }
    void SetEdited(bool edited) override { Store(isEdited_, edited); }

    void ReadWrite(IVoStream& stream) {
        stream.XferReference(mainItem_);
        stream.XferBool(isEdited_);
    }

private:
    UID mainItem_;
    bool isEdited_ = false;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StandOffData);
DEFINE_HOST_IMPLEMENTATION(StandOffRef);
DEFINE_HOST_IMPLEMENTATION(StandOffItemData);
