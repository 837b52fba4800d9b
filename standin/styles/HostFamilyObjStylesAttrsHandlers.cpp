#include "host/commands/CommandData.h"
#include "host/styles/StyleIDs.h"
#include "host/text/IAnchoredObjectData.h"
#include "host/text/IStandOffData.h"
#include "host/text/TextIDs.h"
#include "objectmodel/HostImplementation.h"
#include "styles/CHostStyleHandler.h"

namespace {

/// The named grid that a style names. A grid of another database is not carried over.
struct NamedGridFamily {
    static constexpr VoIID kIID = IID_INAMEDGRIDREF;
    using Data = IUIDData;
    static void Copy(const IUIDData& from, IUIDData& to) {
        UIDRef grid = from.Get();
        // A style keeps only the number of its grid, which in another database names some other object.
        if (IDataBase* home = GetDataBase(&to); home && grid.database && grid.database != home)
            grid = {home, kInvalidUID};
        if (to.Get() != grid) to.Set(grid);
    }
    static void Convert(IUIDData& data, IDataBase* database) {
        if (data.Get().uid && data.Get().database != database) data.Set({});
    }
};

/// The text wrap of a style: its mode and contour options; the stand-off outline belongs to items alone. A style
/// holds two such settings, each under an interface of its own.
template <const VoIID& kWrapIID>
struct TextWrapFamilyOf {
    static constexpr VoIID kIID = kWrapIID;
    using Data = IStandOffData;
    static void Copy(const IStandOffData& from, IStandOffData& to) {
        if (to.GetWrapMode() != from.GetWrapMode()) to.SetWrapMode(from.GetWrapMode());
        if (to.GetContourOptions() != from.GetContourOptions()) to.SetContourOptions(from.GetContourOptions());
    }
    static void Convert(IStandOffData&, IDataBase*) {}
};

/// Where an anchored item of the style is placed.
struct AnchoredSettingsFamily {
    static constexpr VoIID kIID = IID_IANCHOREDOBJECTDATA;
    using Data = IAnchoredObjectData;
    static void Copy(const IAnchoredObjectData& from, IAnchoredObjectData& to) {
        if (to.GetPosition() != from.GetPosition()) to.SetPosition(from.GetPosition());
    }
    static void Convert(IAnchoredObjectData&, IDataBase*) {}
};

/// A family of settings that the host keeps on styles and their attribute targets, and that no module handler knows:
/// it goes between styles and targets, and from style to style; no category or item takes part.
template <class Family>
class HostFamilyObjStylesAttrsHandler final : public CHostStyleHandler {
public:
    using CHostStyleHandler::CHostStyleHandler;

    std::vector<VoIID> GetAttrDataIIDs() const override { return {Family::kIID}; }

    void ConvertUIDAttrs(IDataBase* targetDataBase, IVoUnknown* targetStyle, IVoUnknown*, IDataBase*) override {
        if (const auto data = Query<typename Family::Data>(targetStyle, Family::kIID)) {
            Family::Convert(*data, targetDataBase);
        }
    }

private:
    /// Whatever the mode: the family has no category that a style could leave off.
    void Copy(const IVoUnknown* from, IVoUnknown* to, CopyMode) override {
        const auto source = Query<typename Family::Data>(from, Family::kIID);
        const auto destination = Query<typename Family::Data>(to, Family::kIID);
        if (source && destination) Family::Copy(*source, *destination);
    }
};

using NamedGridObjStylesAttrsHandler = HostFamilyObjStylesAttrsHandler<NamedGridFamily>;
using TextWrapObjStylesAttrsHandler = HostFamilyObjStylesAttrsHandler<TextWrapFamilyOf<IID_ISTANDOFFDATA>>;
using SecondTextWrapObjStylesAttrsHandler = HostFamilyObjStylesAttrsHandler<TextWrapFamilyOf<IID_ITEXTWRAPSETTINGS>>;
using AnchoredSettingsObjStylesAttrsHandler = HostFamilyObjStylesAttrsHandler<AnchoredSettingsFamily>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(NamedGridObjStylesAttrsHandler);
DEFINE_HOST_IMPLEMENTATION(TextWrapObjStylesAttrsHandler);
DEFINE_HOST_IMPLEMENTATION(SecondTextWrapObjStylesAttrsHandler);
DEFINE_HOST_IMPLEMENTATION(AnchoredSettingsObjStylesAttrsHandler);
