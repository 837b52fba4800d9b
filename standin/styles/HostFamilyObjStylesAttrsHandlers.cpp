#include <algorithm>
#include <ranges>
#include <span>

#include "host/commands/CommandData.h"
#include "host/items/IHierarchy.h"
#include "host/selection/ILayoutTarget.h"
#include "host/styles/StyleIDs.h"
#include "host/text/IAnchoredObjectData.h"
#include "host/text/IStandOffData.h"
#include "host/text/TextIDs.h"
#include "objectmodel/HostImplementation.h"
#include "objectmodel/ObjectModel.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/ObjectStyleIDs.h"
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

/// One setting of a family that items carry in a record of the same kind as the style's: the part of the family
/// (an index into the family's categories) that a style enables it by, whether two records agree on it, and how one
/// record takes it from another.
template <class Data>
struct ItemSetting {
    std::size_t part;
    bool (*same)(const Data& one, const Data& other);
    void (*copy)(const Data& from, Data& to);
};

template <auto kMember>
bool SameContour(const IStandOffData& one, const IStandOffData& other) {
    return one.GetContourOptions().*kMember == other.GetContourOptions().*kMember;
}

template <auto kMember>
void CopyContour(const IStandOffData& from, IStandOffData& to) {
    ContourOptions options = to.GetContourOptions();
    options.*kMember = from.GetContourOptions().*kMember;
    to.SetContourOptions(options);
}

template <auto kMember>
constexpr ItemSetting<IStandOffData> ContourSetting(std::size_t part) {
    return {part, SameContour<kMember>, CopyContour<kMember>};
}

/// The parts of a text wrap: how text keeps clear of the item, how far and on which side; and how its outline is
/// found.
enum WrapPart : std::size_t { kWrapPart, kContourPart };

constexpr ItemSetting<IStandOffData> kWrapSettings[]{
    {kWrapPart,
     [](const IStandOffData& one, const IStandOffData& other) { return one.GetWrapMode() == other.GetWrapMode(); },
     [](const IStandOffData& from, IStandOffData& to) { to.SetWrapMode(from.GetWrapMode()); }},
    ContourSetting<&ContourOptions::margins>(kWrapPart),
    ContourSetting<&ContourOptions::isInverted>(kWrapPart),
    ContourSetting<&ContourOptions::kind>(kContourPart),
    ContourSetting<&ContourOptions::includesInsideEdges>(kContourPart),
    ContourSetting<&ContourOptions::threshold>(kContourPart),
    ContourSetting<&ContourOptions::pathIndex>(kContourPart),
};

/// A text wrap of a style, under the interface and by the categories of each part. The stand-off outline belongs to
/// items alone. An item takes the wrap that it carries under the same interface as the style.
template <const VoIID& kWrapIID, const CategoryID& kWrapCategory, const CategoryID& kContourCategory>
struct TextWrapFamilyOf {
    static constexpr VoIID kIID = kWrapIID;
    using Data = IStandOffData;
    static constexpr CategoryID kCategories[]{kWrapCategory, kContourCategory};
    static constexpr std::span<const ItemSetting<Data>> kSettings{kWrapSettings};
    static InterfacePtr<IStandOffData> QueryCarried(const UIDRef& item) { return Query<IStandOffData>(item, kIID); }
};

constexpr ItemSetting<IAnchoredObjectData> kAnchoredSettings[]{
    {0,
     [](const IAnchoredObjectData& one, const IAnchoredObjectData& other) {
         return one.GetPosition() == other.GetPosition();
     },
     [](const IAnchoredObjectData& from, IAnchoredObjectData& to) { to.SetPosition(from.GetPosition()); }},
};

/// Where an anchored item of the style is placed. The anchor that holds an item in text carries them; an item that no
/// anchor holds, one inside an anchored group among them, carries none.
struct AnchoredSettingsFamily {
    static constexpr VoIID kIID = IID_IANCHOREDOBJECTDATA;
    using Data = IAnchoredObjectData;
    static constexpr CategoryID kCategories[]{kAnchoredObjectSettingsCategory};
    static constexpr std::span<const ItemSetting<Data>> kSettings{kAnchoredSettings};
    static InterfacePtr<IAnchoredObjectData> QueryCarried(const UIDRef& item) {
        return Query<IAnchoredObjectData>(GetParentRef(item));
    }
};

/// Whether `categories` enable the category; a nil list enables none.
bool Enables(const IObjStylesAttrCategoriesList* categories, CategoryID category) {
    return categories && categories->HasCategory(category);
}

/// The items of a selection, without stand-offs; locked items among them.
UIDList SelectedItems(IVoUnknown* model) {
    const auto target = Query<ILayoutTarget>(model);
    return target ? target->GetItemList(StandOffFilter::kStrip, LockFilter::kKeep) : UIDList();
}

/// A family of settings that items carry in a record like the style's: styles give it to their items by the categories
/// that they enable, setting by setting. An item keeps a setting in which it departed from the style that it had, where
/// that style enabled it, unless its category is cleared. Items that carry no such record are passed over. The
/// defaults take none of them, and they have no description.
template <class Family>
class ItemFamilyObjStylesAttrsHandler final : public CHostStyleHandler {
    using Data = typename Family::Data;
    using Setting = ItemSetting<Data>;

public:
    using CHostStyleHandler::CHostStyleHandler;

    /// The settings of the first selected item that carries them.
    void FillStyleAttrsFromModel(IVoUnknown* model, IVoUnknown* target, IVoUnknown*) override {
        const auto into = Query<Data>(target, Family::kIID);
        if (!into) return;
        for (const UIDRef item : SelectedItems(model)) {
            if (const auto carried = Family::QueryCarried(item)) {
                for (const Setting& setting : Family::kSettings) setting.copy(*carried, *into);
                return;
            }
        }
    }

    void SetStyleAttrsInUIDList(const UIDList& items, IVoUnknown* target, IVoUnknown*,
                                const std::vector<CategoryID>& clearCategories) override {
        const auto style = Query<Data>(target, Family::kIID);
        const auto enabled = Query<IObjStylesAttrCategoriesList>(target);
        if (!style || !enabled) return;
        const auto& uids = items.UIDs();
        // Many items lie all over memory; an anchored item's settings are its parent's.
        constexpr VoIID kUsed[] = {Family::kIID, IID_IHIERARCHY, IID_IOBJECTSTYLEUIDDATA};
        for (std::size_t index = 0; index < uids.size(); ++index) {
            PrefetchAhead(index, uids.size(), kUsed,
                          [&](std::size_t at) { return items.GetRef(static_cast<int32_t>(at)).FindBoss(); });
            const UIDRef item = items.GetRef(static_cast<int32_t>(index));
            const auto carried = Family::QueryCarried(item);
            if (!carried) continue;
            const UIDRef oldStyle = OldStyleOf(item);
            const auto old = Query<Data>(oldStyle, Family::kIID);
            const auto oldEnabled = Query<IObjStylesAttrCategoriesList>(oldStyle);
            for (const Setting& setting : Family::kSettings) {
                const CategoryID category = CategoryOf(setting);
                if (!enabled->HasCategory(category) || setting.same(*carried, *style)) continue;
                const bool cleared = std::ranges::find(clearCategories, category) != clearCategories.end();
                const bool keeps = !cleared && old && Enables(oldEnabled, category) && !setting.same(*carried, *old);
                if (!keeps) setting.copy(*style, *carried);
            }
        }
    }

    /// A child style follows its parent setting by setting, except where it set one apart from the old parent.
    void FillStyleAttrsForApply(IVoUnknown* fill, IVoUnknown* apply, IVoUnknown* old, bool ignoreOld) override {
        const auto filled = Query<Data>(fill, Family::kIID);
        const auto applied = Query<Data>(apply, Family::kIID);
        const auto before = Query<Data>(old, Family::kIID);
        if (!filled || !applied) return;
        for (const Setting& setting : Family::kSettings) {
            if (ignoreOld || !before || setting.same(*filled, *before)) setting.copy(*applied, *filled);
        }
    }

    /// Whether a selected item departs from the style in a setting that the style enables, among the categories.
    bool HasOverrides(IVoUnknown* model, IVoUnknown*, IVoUnknown* style,
                      const std::vector<CategoryID>* categories) override {
        const auto record = Query<Data>(style, Family::kIID);
        const auto enabled = Query<IObjStylesAttrCategoriesList>(style);
        if (!record || !enabled) return false;
        const auto concerned = [&](const Setting& setting) {
            return enabled->HasCategory(CategoryOf(setting)) && Among(categories, setting);
        };
        return std::ranges::any_of(SelectedItems(model), [&](const UIDRef& item) {
            const auto carried = Family::QueryCarried(item);
            return carried && std::ranges::any_of(Family::kSettings, [&](const Setting& setting) {
                       return concerned(setting) && !setting.same(*carried, *record);
                   });
        });
    }

    /// Whether the selected items that carry the settings disagree on one of them, among the categories.
    bool IsSelectionMixed(IVoUnknown* model, IVoUnknown*, const std::vector<CategoryID>* categories) override {
        InterfacePtr<Data> first;
        for (const UIDRef item : SelectedItems(model)) {
            auto carried = Family::QueryCarried(item);
            if (!carried) continue;
            if (!first) {
                first = std::move(carried);
                continue;
            }
            if (std::ranges::any_of(Family::kSettings, [&](const Setting& setting) {
                    return Among(categories, setting) && !setting.same(*carried, *first);
                })) {
                return true;
            }
        }
        return false;
    }

    const std::vector<CategoryID>& GetAcceptedAttrCategories() const override {
        static const std::vector<CategoryID> kAccepted = [] {
            std::vector<CategoryID> categories;
            for (const CategoryID category : Family::kCategories) {
                if (std::ranges::find(categories, category) == categories.end()) categories.push_back(category);
            }
            return categories;
        }();
        return kAccepted;
    }
    std::vector<VoIID> GetAttrDataIIDs() const override { return {Family::kIID}; }

private:
    /// Setting by setting, as the mode says of the setting's own category: a style may enable a wrap without its
    /// contour.
    void Copy(const IVoUnknown* source, IVoUnknown* destination, CopyMode mode) override {
        const auto from = Query<Data>(source, Family::kIID);
        const auto to = Query<Data>(destination, Family::kIID);
        if (!from || !to) return;
        const auto sourceEnabled = Query<IObjStylesAttrCategoriesList>(source);
        const auto destinationEnabled = Query<IObjStylesAttrCategoriesList>(destination);
        for (const Setting& setting : Family::kSettings) {
            const CategoryID category = CategoryOf(setting);
            if (mode == CopyMode::kReplaceAll ||
                (mode == CopyMode::kSourceEnabled && Enables(sourceEnabled, category)) ||
                (mode == CopyMode::kDestinationDisabled && !Enables(destinationEnabled, category))) {
                setting.copy(*from, *to);
            }
        }
    }

    static CategoryID CategoryOf(const Setting& setting) { return Family::kCategories[setting.part]; }

    /// A nil list restricts nothing.
    static bool Among(const std::vector<CategoryID>* categories, const Setting& setting) {
        return !categories || std::ranges::find(*categories, CategoryOf(setting)) != categories->end();
    }

    /// The style that the item has; nothing for none.
    static UIDRef OldStyleOf(const UIDRef& item) {
        const auto styleData = Query<IUIDData>(item, IID_IOBJECTSTYLEUIDDATA);
        return {item.database, styleData ? styleData->Get().uid : kInvalidUID};
    }
};

using NamedGridObjStylesAttrsHandler = HostFamilyObjStylesAttrsHandler<NamedGridFamily>;
using TextWrapObjStylesAttrsHandler = ItemFamilyObjStylesAttrsHandler<
    TextWrapFamilyOf<IID_ISTANDOFFDATA, kStandOffDataAttributeCategory, kStandOffContourAttributeCategory>>;
// This host's items carry one text wrap, which the first form gives them; the second goes to items that carry a
// second one.
using SecondTextWrapObjStylesAttrsHandler = ItemFamilyObjStylesAttrsHandler<
    TextWrapFamilyOf<IID_ITEXTWRAPSETTINGS, kTextWrapSettingsAttributeCategory, kTextWrapSettingsAttributeCategory>>;
using AnchoredSettingsObjStylesAttrsHandler = ItemFamilyObjStylesAttrsHandler<AnchoredSettingsFamily>;

}  // namespace

DEFINE_HOST_IMPLEMENTATION(NamedGridObjStylesAttrsHandler);
DEFINE_HOST_IMPLEMENTATION(TextWrapObjStylesAttrsHandler);
DEFINE_HOST_IMPLEMENTATION(SecondTextWrapObjStylesAttrsHandler);
DEFINE_HOST_IMPLEMENTATION(AnchoredSettingsObjStylesAttrsHandler);
