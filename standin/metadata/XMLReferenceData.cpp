/*
 * Stores an item's reference to its XML element and provides the command that sets it. The command
 * carries the element in its own IXMLReferenceData and the item in its IUIDData, then writes the
 * one into the other.
 */
#include "host/commands/Command.h"
#include "host/commands/CommandData.h"
#include "host/metadata/IXMLReferenceData.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// Stored, the element is an object of the item's own database.
class XMLReferenceData final : public CVoUnknown<IXMLReferenceData> {
public:
    using CVoUnknown::CVoUnknown;

    UIDRef GetReferencedObject() const override { return element_; }
    void SetReferencedObject(const UIDRef& element) override { Store(element_, element); }

    void ReadWrite(IVoStream& stream) {
        stream.XferReference(element_.uid);
        // Only the UID is stored, so the database is filled in from the item; a UID of zero gives
        // a nil database too.
        if (stream.IsReading()) element_.database = element_.uid ? GetDataBase(this) : nullptr;
    }

private:
    UIDRef element_;
};

class AttachXMLElementCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override {
        const UIDRef element = Data<IXMLReferenceData>().GetReferencedObject();
        const auto item = Query<IXMLReferenceData>(Data<IUIDData>().Get());
        // An element of another database is refused, because its UID would be looked up in the
        // item's own database after reading.
        if (!item || !element.Exists() || element.database != GetDataBase(item)) return Fail();
        item->SetReferencedObject(element);
    }

    VoString CreateName() const override { return "Tag Item"; }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(XMLReferenceData);
DEFINE_HOST_IMPLEMENTATION(AttachXMLElementCmd);
