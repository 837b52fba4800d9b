/*
 * Compares and registers the script objects that stand for a piece of text. Two are equal when
 * their targets have the same focus and the proxy base finds them equal too.
 */
#include "text/TextObject.h"

#include "host/scripting/CScript.h"
#include "objectmodel/HostImplementation.h"

namespace {

class TextObjectScript final : public CProxyScript {
public:
    using CProxyScript::CProxyScript;

    bool IsEqual(const IScript* other, const RequestContext& context) const override {
        const auto text = Query<ITextTarget>(other);
        return text && text->GetFocus() == Sibling<ITextTarget>()->GetFocus() && CProxyScript::IsEqual(other, context);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(TextObjectScript);
DEFINE_HOST_IMPLEMENTATION(TextObjectTarget);
