/*
 * Keeps a database's stroke styles as a list of UIDs, where the class of the object behind a UID
 * tells its kind. Lookups by kind read that class from the database, so the list stores nothing
 * else. Adding a style and reading the list from a stream both report a settings edit.
 */
#include <algorithm>
#include <vector>

#include "database/DataBase.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

class StrokeStyleList final : public CVoUnknown<IStrokeStyleList> {
public:
    using CVoUnknown::CVoUnknown;

    StrokeType GetStrokeType(ClassID kind) const override {
        // The first style of the kind wins; without one the answer still carries the kind, with
        // `kInvalidUID` as its style.
        const auto found =
            std::ranges::find(styles_, kind, [&](UID style) { return GetDataBase(this)->GetClass(style); });
        return {kind, found == styles_.end() ? kInvalidUID : *found};
    }

    void Add(UID style) override {
        PreDirty();
        DataBase::NoteSettingsEdit();
        styles_.push_back(style);
    }

    bool Contains(ClassID kind, UID style) const override {
        // The list is searched first, so the database is asked only for the class of a listed
        // style.
        return std::ranges::find(styles_, style) != styles_.end() && GetDataBase(this)->GetClass(style) == kind;
    }

    VoString GetStrokeTypeName(const StrokeType& type) const override {
        if (!Contains(type.kind, type.style)) return {};
        if (type.kind == kSolidStrokeBoss) return VoString::FromUTF8("Solid");
        if (type.kind == kDashedStrokeBoss) return VoString::FromUTF8("Dashed");
        return {};
    }

    void ReadWrite(IVoStream& stream) {
        if (stream.IsReading()) DataBase::NoteSettingsEdit();
        stream.XferList(styles_, sizeof(UID), [&](UID& style) { stream.XferObject(style); });
    }

private:
    std::vector<UID> styles_;
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(StrokeStyleList);
