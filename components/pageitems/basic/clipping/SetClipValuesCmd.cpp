/*
 * Copies a set of clip values into the settings of an image, a document or the session. The caller
 * fills the data object with a target and the values. The command then finds that object on its
 * own boss, first to choose the database it runs on and again in Do to find the settings and write
 * them. An item UID outranks a document reference, and with neither the session preferences are
 * changed.
 */
#include "host/commands/Command.h"
#include "host/document/IDocument.h"
#include "host/items/ItemIDs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/clipping/ISetClipValuesCmdData.h"

namespace {

class SetClipValuesCmdData final : public CVoUnknown<ISetClipValuesCmdData> {
public:
    using CVoUnknown::CVoUnknown;

    void SetTarget(IDataBase* database, UID item) override { item_ = {database, item}; }
    // The database is stored in item_ as well, because GetDataBase reads it from there for either
    // kind of target. The item's UID is left alone, so an item set earlier still takes precedence
    // in QuerySettings.
    void SetTargetRef(const UIDRef& document) override {
        document_ = document;
        item_.database = document.database;
    }
    void SetValues(const ClipValues& values) override { values_ = values; }

    IDataBase* GetDataBase() const override { return item_.database; }
    UID GetUID() const override { return item_.uid; }
    UIDRef GetTargetRef() const override { return document_; }
    const ClipValues& GetValues() const override { return values_; }

private:
    UIDRef item_;
    UIDRef document_;
    ClipValues values_;
};

InterfacePtr<IClipSettings> QuerySettings(const ISetClipValuesCmdData& data) {
    if (data.GetUID()) return Query<IClipSettings>(data.GetDataBase(), data.GetUID());
    if (!data.GetTargetRef().uid) return QuerySessionPreferences<IClipSettings>();
    const auto document = Query<IDocument>(data.GetTargetRef());
    return document ? Query<IClipSettings>(document->GetDocWorkSpace()) : nullptr;
}

void Assign(IClipSettings& settings, const ClipValues& values) {
    settings.SetKind(values.kind);
    settings.SetInset(values.inset);
    settings.SetFlag0(values.flag0);
    // An edited path takes just kind, inset and flag0; the settings' previous tolerance, threshold
    // and other flags stay as they were.
    if (values.kind == ClipKind::kEditedPath) return;

    settings.SetTolerance(values.tolerance);
    settings.SetThreshold(values.threshold);
    settings.SetFlag1(values.flag1);
    settings.SetFlag2(values.flag2);
    settings.SetFlag3(values.flag3);
    // The single value field has two destinations, chosen by kind. For kinds other than these two
    // it is not stored.
    if (values.kind == ClipKind::kAlphaChannel) settings.SetValueA(values.value);
    if (values.kind == ClipKind::kEmbeddedPath) settings.SetValueB(values.value);
}

/// Changes the clip settings of an image, of a document or of the session.
class SetClipValuesCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override {
        const auto* data = Sibling<ISetClipValuesCmdData>();
        if (!data) return;
        if (IDataBase* database = data->GetDataBase()) return SetTarget(database);
        SetTarget(PredefinedTarget::kSession);
    }

    void Do() override {
        const auto* data = Sibling<ISetClipValuesCmdData>();
        const auto settings = data ? QuerySettings(*data) : nullptr;
        if (!settings) return;
        Assign(*settings, data->GetValues());
        // Keeps the item's separate clip state in step with the kind: kNone stores false, every
        // other kind true.
        if (const auto isClipped = Query<IBoolData>(data->GetDataBase(), data->GetUID(), IID_ICLIPSTATE)) {
            isClipped->Set(data->GetValues().kind != ClipKind::kNone);
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(SetClipValuesCmdData, kSetClipValuesCmdDataImpl);
DEFINE_IMPLEMENTATION(SetClipValuesCmd, kSetClipValuesCmdImpl);
