/*
 * Decides whether a string can serve as a tag name by testing its first unit against the start
 * rule and then every unit against the wider part rule.
 */
#include <algorithm>

#include "host/objectmodel/CVoUnknown.h"
#include "host/styles/IExportTagScriptUtils.h"
#include "objectmodel/HostImplementation.h"

namespace {

bool IsAsciiLetter(char16_t unit) { return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z'); }

/// Units beyond ASCII are taken for letters of other scripts; export writes them as they are.
bool IsNameStart(char16_t unit) { return IsAsciiLetter(unit) || unit == u'_' || unit >= 0x80; }

bool IsNamePart(char16_t unit) {
    return IsNameStart(unit) || (unit >= u'0' && unit <= u'9') || unit == u'-' || unit == u'.';
}

class ExportTagScriptUtils final : public CVoUnknown<IExportTagScriptUtils> {
public:
    using CVoUnknown::CVoUnknown;

    // Empty text is refused first, because front() needs a unit. "a-1" passes; "1a" fails on its
    // first unit and "a b" on the space.
    bool IsValidTagName(const VoString& name) const override {
        const WideString& text = name.Text();
        return !text.empty() && IsNameStart(text.front()) && std::ranges::all_of(text, IsNamePart);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ExportTagScriptUtils);
