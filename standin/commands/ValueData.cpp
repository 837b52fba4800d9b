#include "host/commands/CommandData.h"
#include "host/geometry/IRectData.h"
#include "host/items/IClassIDListData.h"
#include "host/metadata/Metadata.h"
#include "host/styles/IAttrTargetData.h"
#include "host/styles/StyleIDs.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/objectstyles/ObjectStyleCmdData.h"

namespace {

void Xfer(IVoStream& stream, bool& value) { stream.XferBool(value); }
void Xfer(IVoStream& stream, int32_t& value) { stream.XferInt32(value); }
void Xfer(IVoStream& stream, VoReal& value) { stream.XferReal(value); }
void Xfer(IVoStream& stream, VoString& value) { value.ReadWrite(stream); }
void Xfer(IVoStream& stream, UIDRef& value) { stream.XferReference(value.uid); }

template <class I>
class StoredValueData : public CValueData<I> {
public:
    using CValueData<I>::CValueData;

    void Set(typename I::Value value) override { this->Store(this->value_, value); }
    void ReadWrite(IVoStream& stream) { Xfer(stream, this->value_); }
};

/// Names an object of its own database.
class StoredUIDData final : public StoredValueData<IUIDData> {
public:
    explicit StoredUIDData(IVoUnknown* boss) : StoredValueData(boss) { value_.database = GetDataBase(boss); }

    void Set(UIDRef value) override { StoredValueData::Set({value_.database, value.uid}); }
};

/// A flag that starts set.
class TrueBoolData final : public CValueData<IBoolData> {
public:
    explicit TrueBoolData(IVoUnknown* boss) : CValueData(boss) { value_ = true; }
};

using BoolData = CValueData<IBoolData>;
using IntData = CValueData<IIntData>;
using RealData = CValueData<IRealData>;
using RectData = CValueData<IRectData>;
using StringData = CValueData<IStringData>;
using ClassIDData = CValueData<IClassIDData>;
using ClassIDListData = CValueData<IClassIDListData>;
using UIDData = CValueData<IUIDData>;
using UIDListData = CValueData<IUIDListData>;
using DynamicCmdState = CValueData<IDynamicCmdState>;
using StringListData = CValueData<IStringListData>;
using FileData = CValueData<IFileData>;
using AttrTargetData = CValueData<IAttrTargetData>;
using CategoryIDListData = CValueData<ICategoryIDListData>;
using StoredBoolData = StoredValueData<IBoolData>;
using StoredIntData = StoredValueData<IIntData>;
using StoredRealData = StoredValueData<IRealData>;
using StoredStringData = StoredValueData<IStringData>;
// Flags of their own interfaces, which a `StoredBoolData` is not.
using StoredAltTextGenerationError = StoredValueData<IAltTextGenerationError>;
using StoredExportOptionsExtraFlag = StoredValueData<IExportOptionsExtraFlag>;

// An object style's references to its paragraph style and its named grid, which the reference index tells apart by
// these implementations.
const HostImplementation kParaStyleRefRecord(kObjStyleParaStyleRefImpl, kHooksOf<StoredUIDData>);
const HostImplementation kNamedGridRefRecord(kObjStyleNamedGridRefImpl, kHooksOf<StoredUIDData>);

}  // namespace

DEFINE_HOST_IMPLEMENTATION(BoolData);
DEFINE_HOST_IMPLEMENTATION(TrueBoolData);
DEFINE_HOST_IMPLEMENTATION(IntData);
DEFINE_HOST_IMPLEMENTATION(RealData);
DEFINE_HOST_IMPLEMENTATION(RectData);
DEFINE_HOST_IMPLEMENTATION(StringData);
DEFINE_HOST_IMPLEMENTATION(ClassIDData);
DEFINE_HOST_IMPLEMENTATION(ClassIDListData);
DEFINE_HOST_IMPLEMENTATION(UIDData);
DEFINE_HOST_IMPLEMENTATION(UIDListData);
DEFINE_HOST_IMPLEMENTATION(DynamicCmdState);
DEFINE_HOST_IMPLEMENTATION(StringListData);
DEFINE_HOST_IMPLEMENTATION(FileData);
DEFINE_HOST_IMPLEMENTATION(AttrTargetData);
DEFINE_HOST_IMPLEMENTATION(CategoryIDListData);
DEFINE_HOST_IMPLEMENTATION(StoredBoolData);
DEFINE_HOST_IMPLEMENTATION(StoredIntData);
DEFINE_HOST_IMPLEMENTATION(StoredRealData);
DEFINE_HOST_IMPLEMENTATION(StoredStringData);
DEFINE_HOST_IMPLEMENTATION(StoredAltTextGenerationError);
DEFINE_HOST_IMPLEMENTATION(StoredExportOptionsExtraFlag);
DEFINE_HOST_IMPLEMENTATION(StoredUIDData);
