#pragma once

#include "host/items/MathML.h"
#include "host/objectmodel/Utils.h"

/// The stand-in has no formula editor, and only remembers what one would have been asked.
class MathMLRecorder final : public CVoUnknown<IMathMLUtils> {
public:
    using CVoUnknown::CVoUnknown;

    /// That of the running session.
    static MathMLRecorder& Get() { return static_cast<MathMLRecorder&>(*Utils<IMathMLUtils>()); }

    bool IsMathMLObject(const UIDRef& item) const override;
    void HandleGlobalRequest(const std::string& request) override { requests.emplace_back(UIDRef(), request); }
    void HandleItemRequest(const UIDRef& item, const std::string& request) override {
        requests.emplace_back(item, request);
    }

    /// A global request has no item.
    std::vector<std::pair<UIDRef, std::string>> requests;
};
