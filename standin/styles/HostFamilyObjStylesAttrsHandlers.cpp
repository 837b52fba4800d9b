#include "host/commands/CommandData.h"
#include "host/styles/StyleIDs.h"
#include "host/text/IAnchoredObjectData.h"
#include "host/text/IStandOffData.h"
#include "host/text/IStyleStoryOptions.h"
#include "host/text/TextIDs.h"
#include "objectmodel/HostImplementation.h"
#include "pageitems/objectstyles/IObjStylesAttrHandler.h"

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

/// The story options that a style gives the stories of its frames.
struct StoryOptionsFamily {
    static constexpr VoIID kIID = IID_IOBJSTYLESTORYOPTIONS;
    using Data = IStyleStoryOptions;
    static void Copy(const IStyleStoryOptions& from, IStyleStoryOptions& to) {
        if (to.GetFirstSwitch() != from.GetFirstSwitch()) to.SetFirstSwitch(from.GetFirstSwitch());
        if (to.GetSecondSwitch() != from.GetSecondSwitch()) to.SetSecondSwitch(from.GetSecondSwitch());
    }
    static void Convert(IStyleStoryOptions&, IDataBase*) {}
};

/// A family of settings that the host keeps on styles and their attribute targets, and that no module handler knows:
/// it goes between styles and targets, and from style to style; no category or item takes part.
template <class Family>
class HostFamilyObjStylesAttrsHandler final : public CVoUnknown<IObjStylesAttrHandler> {
public:
    using CVoUnknown::CVoUnknown;

    void FillStyleAttrsFromModel(IVoUnknown*, IVoUnknown*, IVoUnknown*) override {}
    void SetStyleAttrsInDefaultSelection(IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {}
    void SetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {}
    void SetGraphicFrameDefaults(IVoUnknown*, IVoUnknown*, bool) override {}
    void SetTextFrameDefaults(IVoUnknown*, IVoUnknown*) override {}
    void SetFrameGridDefaults(IVoUnknown*, IVoUnknown*) override {}
    void FillStyleAttrsForApply(IVoUnknown*, IVoUnknown*, IVoUnknown*, bool) override {}

    void CopyStyleAttrsToTarget(const UIDRef& style, IVoUnknown* target, CopyMode) override {
        Copy(Query<IVoUnknown>(style), target);
    }
    void CopyTargetAttrsToStyle(const UIDRef& style, IVoUnknown* source, CopyMode) override {
        Copy(source, Query<IVoUnknown>(style));
    }
    void CopyStyleAttrsToStyle(IVoUnknown* sourceWorkspace, UID sourceStyle, IVoUnknown* targetWorkspace,
                               UID targetStyle) override {
        Copy(Query<IVoUnknown>(GetDataBase(sourceWorkspace), sourceStyle),
             Query<IVoUnknown>(GetDataBase(targetWorkspace), targetStyle));
    }
    void AddMissingStyleAttrs(IVoUnknown*, IVoUnknown*, UID) override {}

    bool HasOverrides(IVoUnknown*, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*) override { return false; }
    bool IsSelectionMixed(IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*) override { return false; }
    void AddAcceptedCategories(IVoUnknown*) override {}
    std::vector<CategoryID> GetAcceptedAttrCategories() const override { return {}; }
    CategoryAttrMap GetOverridesDescription(IVoUnknown*, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>*,
                                            CategoryNameMap&) override {
        return {};
    }
    CategoryAttrMap GetStyleDescription(IVoUnknown*, IVoUnknown*, CategoryNameMap&) override { return {}; }
    std::vector<VoIID> GetAttrDataIIDs() const override { return {Family::kIID}; }

    void ConvertUIDAttrs(IDataBase* targetDataBase, IVoUnknown* targetStyle, IVoUnknown*, IDataBase*) override {
        if (const auto data = Query<typename Family::Data>(targetStyle, Family::kIID)) {
            Family::Convert(*data, targetDataBase);
        }
    }
    void RemoveForeignAttrs(const UIDRef&) override {}
    std::vector<CategoryID> GetTextDefaultsCategories() const override { return {}; }
    std::vector<CategoryID> GetGraphicDefaultsCategories() const override { return {}; }
    void GetAttrCategory(ClassID, CategoryID&) const override {}
    void PostSetStyleAttrsInUIDList(const UIDList&, IVoUnknown*, IVoUnknown*, const std::vector<CategoryID>&) override {
    }

private:
    static void Copy(const IVoUnknown* from, IVoUnknown* to) {
        const auto source = Query<typename Family::Data>(from, Family::kIID);
        const auto destination = Query<typename Family::Data>(to, Family::kIID);
        if (source && destination) Family::Copy(*source, *destination);
    }
};

using NamedGridObjStylesAttrsHandler = HostFamilyObjStylesAttrsHandler<NamedGridFamily>;
using TextWrapObjStylesAttrsHandler = HostFamilyObjStylesAttrsHandler<TextWrapFamilyOf<IID_ISTANDOFFDATA>>;
using SecondTextWrapObjStylesAttrsHandler = HostFamilyObjStylesAttrsHandler<TextWrapFamilyOf<IID_ITEXTWRAPSETTINGS>>;
using AnchoredSettingsObjStylesAttrsHandler = HostFamilyObjStylesAttrsHandler<AnchoredSettingsFamily>;
using StoryOptionsObjStylesAttrsHandler = HostFamilyObjStylesAttrsHandler<StoryOptionsFamily>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(NamedGridObjStylesAttrsHandler);
DEFINE_HOST_IMPLEMENTATION(TextWrapObjStylesAttrsHandler);
DEFINE_HOST_IMPLEMENTATION(SecondTextWrapObjStylesAttrsHandler);
DEFINE_HOST_IMPLEMENTATION(AnchoredSettingsObjStylesAttrsHandler);
DEFINE_HOST_IMPLEMENTATION(StoryOptionsObjStylesAttrsHandler);
