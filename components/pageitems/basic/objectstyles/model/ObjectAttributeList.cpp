#include "host/objectmodel/CVoUnknown.h"
#include "host/values/IVoStream.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"

namespace {

/// One family of a style's attributes. Every change counts as one, without comparing.
class ObjectAttributeList final : public CVoUnknown<IObjectAttributeList> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t CountBosses() const override { return attributes_.CountBosses(); }
    ClassID GetClassN(int32_t index) const override { return attributes_.GetClassN(index); }

    InterfacePtr<IVoUnknown> QueryBossN(int32_t index, VoIID iid) const override {
        return Query<IVoUnknown>(attributes_.QueryBossN(index), iid);
    }

    InterfacePtr<IVoUnknown> QueryByClassID(ClassID attributeClass, VoIID iid) const override {
        return Query<IVoUnknown>(attributes_.QueryByClassID(attributeClass), iid);
    }

    void ApplyAttribute(const IVoUnknown* attribute, ClassID) override {
        PreDirty();
        attributes_.ApplyAttribute(attribute);
    }

    void ApplyAttributes(const AttributeBossList& attributes) override {
        PreDirty();
        attributes_.ApplyAttributes(attributes);
    }

    void ClearOverride(ClassID attributeClass) override {
        PreDirty();
        attributes_.ClearOverride(attributeClass);
    }

    void ClearOverrides(const AttributeBossList& attributes) override {
        PreDirty();
        attributes_.ClearOverrides(attributes);
    }

    void ClearAllOverrides() override {
        PreDirty();
        attributes_ = {};
    }

    bool ContainsAttribute(ClassID attributeClass) const override {
        return attributes_.ContainsAttribute(attributeClass);
    }

    const AttributeBossList& GetAttributeBossList() const override { return attributes_; }

    /// Exactly the host's list. Reading never merges with what the list held; a stored list that the read had to
    /// change, where a class came twice, marks the list changed so that the document keeps what it now holds.
    void ReadWrite(IVoStream& stream) {
        if (stream.IsReading()) attributes_ = {};
        const AttributeBossList::ReadStatus status = attributes_.ReadWrite(stream);
        if (stream.IsReading() && status == AttributeBossList::ReadStatus::kChangedWhileRead) PreDirty(false);
    }

private:
    AttributeBossList attributes_;
};

}  // namespace

DEFINE_IMPLEMENTATION(ObjectAttributeList, kObjectAttributeListImpl);
