#pragma once

#include <vector>

#include "host/objectmodel/CVoUnknown.h"
#include "host/styles/IStyleNameTable.h"

class IVoStream;

/// The host's list logic. A subclass answers for its kind of styles: adding and removing, the root style, the extra
/// defaults and the names.
class CStyleNameTable : public CVoUnknown<IStyleNameTable> {
public:
    using CVoUnknown::CVoUnknown;

    UID FindByName(const VoString& name) const override;
    int32_t GetNumStyles() const override { return static_cast<int32_t>(styles_.size()); }
    void InsertStyle(UID style, int32_t position) override;
    UID GetNthStyle(int32_t n) const override;
    int32_t GetStyleIndex(UID style) const override;
    UID GetDefaultStyleUID() const override { return defaultStyle_; }
    void SetDefaultStyleUID(UID style) override { Store(defaultStyle_, style); }
    bool IsBasedOn(UID style, UID ancestor) const override;
    void ReSort() override;
    void SetRootStyleUID(UID style) override { Store(rootStyle_, style); }
    bool DoesStyleNameMatch(const VoString& name, UID style) const override;

    /// The list, the root style and the default style.
    void ReadWrite(IVoStream& stream);

protected:
    /// The stored root style, which may be `kInvalidUID` or dead.
    UID GetStoredRootStyleUID() const { return rootStyle_; }
    const std::vector<UID>& GetStyles() const { return styles_; }
    /// Takes the style out of the list, and out of the default; nothing when it is not listed.
    void RemoveFromList(UID style);

private:
    std::vector<UID> styles_;
    UID rootStyle_;
    UID defaultStyle_;
};
