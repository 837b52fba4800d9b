#include "host/document/IDocument.h"
#include "host/objectmodel/CVoUnknown.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/clipping/ClipRecord.h"

namespace {

class ClipSettings : public CVoUnknown<IClipSettings> {
public:
    using CVoUnknown::CVoUnknown;

    ClipKind GetKind() const final { return record_.kind; }
    VoReal GetTolerance() const final { return record_.tolerance; }
    VoReal GetInset() const final { return record_.inset; }
    uint8_t GetThreshold() const final { return record_.threshold; }
    bool GetFlag0() const final { return record_.flags & ClipRecord::kFlag0; }
    bool GetFlag1() const final { return record_.flags & ClipRecord::kFlag1; }
    bool GetFlag2() const final { return record_.flags & ClipRecord::kFlag2; }
    bool GetFlag3() const final { return record_.flags & ClipRecord::kFlag3; }
    int16_t GetValueA() const final { return record_.valueA; }
    int16_t GetValueB() const final { return record_.valueB; }

    void SetKind(ClipKind kind) final { Store(record_.kind, kind); }
    void SetTolerance(VoReal tolerance) final { Store(record_.tolerance, tolerance); }
    void SetInset(VoReal inset) final { Store(record_.inset, inset); }
    void SetThreshold(uint8_t threshold) final { Store(record_.threshold, threshold); }
    void SetFlag0(bool on) final { SetFlag(ClipRecord::kFlag0, on); }
    void SetFlag1(bool on) final { SetFlag(ClipRecord::kFlag1, on); }
    void SetFlag2(bool on) final { SetFlag(ClipRecord::kFlag2, on); }
    void SetFlag3(bool on) final { SetFlag(ClipRecord::kFlag3, on); }
    void SetValueA(int16_t value) final { Store(record_.valueA, value); }
    void SetValueB(int16_t value) final { Store(record_.valueB, value); }

protected:
    /// What both a document and an image start from.
    void Inherit(const IClipSettings& source) {
        record_.tolerance = source.GetTolerance();
        record_.inset = source.GetInset();
        record_.threshold = source.GetThreshold();
        record_.flags = (source.GetFlag0() ? ClipRecord::kFlag0 : 0) | (source.GetFlag1() ? ClipRecord::kFlag1 : 0) |
                        (source.GetFlag2() ? ClipRecord::kFlag2 : 0);
    }

    ClipRecord record_;

private:
    void SetFlag(int32_t flag, bool on) { Store(record_.flags, on ? record_.flags | flag : record_.flags & ~flag); }
};

class SessionClipSettings final : public ClipSettings {
public:
    using ClipSettings::ClipSettings;

    void ReadWrite(IVoStream& stream) { record_.ReadWrite(stream); }
};

/// Takes the session's kind, but not its flag 3.
class DocumentClipSettings final : public ClipSettings {
public:
    explicit DocumentClipSettings(IVoUnknown* boss) : ClipSettings(boss) {
        const auto session = QuerySessionPreferences<IClipSettings>();
        if (!session) return;
        Inherit(*session);
        record_.kind = session->GetKind();
    }
};

/// Starts unclipped, whatever the document's kind.
class ImageItemClipSettings final : public ClipSettings {
public:
    explicit ImageItemClipSettings(IVoUnknown* boss) : ClipSettings(boss) {
        const auto document = QueryDocument(GetDataBase(boss));
        const auto defaults = document ? Query<IClipSettings>(document->GetDocWorkSpace()) : nullptr;
        if (!defaults) return;
        Inherit(*defaults);
        if (defaults->GetFlag3()) record_.flags |= ClipRecord::kFlag3;
    }

    void ReadWrite(IVoStream& stream) { record_.ReadWrite(stream); }
};

}  // namespace

DEFINE_IMPLEMENTATION(SessionClipSettings, kSessionClipSettingsImpl);
DEFINE_IMPLEMENTATION(DocumentClipSettings, kDocumentClipSettingsImpl);
DEFINE_IMPLEMENTATION(ImageItemClipSettings, kImageItemClipSettingsImpl);
