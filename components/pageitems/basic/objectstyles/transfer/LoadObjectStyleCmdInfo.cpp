#include "host/objectmodel/Assert.h"
#include "host/styles/CLoadStyleCmdInfo.h"
#include "libs/publiclib/plugins/Registration.h"

namespace {

/// The options of a load of object styles. Only object styles are loaded, so every kind is answered with their maps.
class LoadObjectStyleCmdInfo final : public CLoadStyleCmdInfo {
public:
    using CLoadStyleCmdInfo::CLoadStyleCmdInfo;

    bool DoesCommandLoadStyleType(VoIID styleType) const override { return styleType == IID_IOBJECTSTYLEGROUPMANAGER; }

private:
    StyleLoadMaps& LoadMaps(VoIID styleType) override {
        Verify(DoesCommandLoadStyleType(styleType), "this->DoesCommandLoadStyleType(styleProtocol)");
        return maps_;
    }
    AutoStyleNameMap& AutoNames(VoIID styleType) override {
        Verify(DoesCommandLoadStyleType(styleType), "this->DoesCommandLoadStyleType(styleProtocol)");
        return autoNames_;
    }

    StyleLoadMaps maps_;
    AutoStyleNameMap autoNames_;
};

}  // namespace

DEFINE_IMPLEMENTATION(LoadObjectStyleCmdInfo, kLoadObjectStyleCmdInfoImpl);
