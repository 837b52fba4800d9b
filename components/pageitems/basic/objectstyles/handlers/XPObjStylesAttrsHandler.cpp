#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "host/attributes/IGradientAttributeUtils.h"
#include "host/attributes/IGraphicAttributeOwner.h"
#include "host/attributes/IXPAttributeSuite.h"
#include "host/attributes/IXPUtils.h"
#include "host/objectmodel/IUIDConverter.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/StyleIDs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/handlers/CGfxObjStylesAttrsHandler.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"

namespace {

/// How the switch of an effect says whether it is on.
enum class SwitchRule {
    kBlendMode,    ///< An enumeration of kind 3 up to 15 is on.
    kShadowKind,   ///< On unless it reads as an enumeration of kind 4 and is 0.
    kFeatherKind,  ///< On unless it reads as an enumeration of kind 5 and is 0.
    kFlag,         ///< On when present and true.
};

/// One effect, for each of the parts object, fill, stroke and content.
struct Effect {
    std::array<CategoryID, 4> categories;
    std::array<ClassID, 4> switches;
    std::array<int32_t, 4> keys;  ///< Of the switches that are read as enumerations.
    SwitchRule rule;
};

// clang-format off
/// In the order in which the handler lists its categories.
const std::array kEffects{
    Effect{{kObjStylesXPPageItemObtcCategory, kObjStylesXPFillObtcCategory, kObjStylesXPStrokeObtcCategory, kObjStylesXPContentObtcCategory},
           {kXPObjectObtcAttrBoss, kXPFillObtcAttrBoss, kXPStrokeObtcAttrBoss, kXPContentObtcAttrBoss},
           {1, 30002, 20002, 40002}, SwitchRule::kBlendMode},
    Effect{{kObjStylesXPPageItemObvgCategory, kObjStylesXPFillObvgCategory, kObjStylesXPStrokeObvgCategory, kObjStylesXPContentObvgCategory},
           {kXPObjectObvgAttrBoss, kXPFillObvgAttrBoss, kXPStrokeObvgAttrBoss, kXPContentObvgAttrBoss},
           {11, 30201, 20201, 40201}, SwitchRule::kFeatherKind},
    Effect{{kObjStylesXPPageItemObdsCategory, kObjStylesXPFillObdsCategory, kObjStylesXPStrokeObdsCategory, kObjStylesXPContentObdsCategory},
           {kXPObjectObdsAttrBoss, kXPFillObdsAttrBoss, kXPStrokeObdsAttrBoss, kXPContentObdsAttrBoss},
           {4, 30101, 20101, 40101}, SwitchRule::kShadowKind},
    Effect{{kObjStylesXPPageItemObisCategory, kObjStylesXPFillObisCategory, kObjStylesXPStrokeObisCategory, kObjStylesXPContentObisCategory},
           {kXPObjectObisAttrBoss, kXPFillObisAttrBoss, kXPStrokeObisAttrBoss, kXPContentObisAttrBoss},
           {}, SwitchRule::kFlag},
    Effect{{kObjStylesXPPageItemObigCategory, kObjStylesXPFillObigCategory, kObjStylesXPStrokeObigCategory, kObjStylesXPContentObigCategory},
           {kXPObjectObigAttrBoss, kXPFillObigAttrBoss, kXPStrokeObigAttrBoss, kXPContentObigAttrBoss},
           {}, SwitchRule::kFlag},
    Effect{{kObjStylesXPPageItemObogCategory, kObjStylesXPFillObogCategory, kObjStylesXPStrokeObogCategory, kObjStylesXPContentObogCategory},
           {kXPObjectObogAttrBoss, kXPFillObogAttrBoss, kXPStrokeObogAttrBoss, kXPContentObogAttrBoss},
           {}, SwitchRule::kFlag},
    Effect{{kObjStylesXPPageItemObbeCategory, kObjStylesXPFillObbeCategory, kObjStylesXPStrokeObbeCategory, kObjStylesXPContentObbeCategory},
           {kXPObjectObbeAttrBoss, kXPFillObbeAttrBoss, kXPStrokeObbeAttrBoss, kXPContentObbeAttrBoss},
           {}, SwitchRule::kFlag},
    Effect{{kObjStylesXPPageItemObsaCategory, kObjStylesXPFillObsaCategory, kObjStylesXPStrokeObsaCategory, kObjStylesXPContentObsaCategory},
           {kXPObjectObsaAttrBoss, kXPFillObsaAttrBoss, kXPStrokeObsaAttrBoss, kXPContentObsaAttrBoss},
           {}, SwitchRule::kFlag},
    Effect{{kObjStylesXPPageItemObdfCategory, kObjStylesXPFillObdfCategory, kObjStylesXPStrokeObdfCategory, kObjStylesXPContentObdfCategory},
           {kXPObjectObdfAttrBoss, kXPFillObdfAttrBoss, kXPStrokeObdfAttrBoss, kXPContentObdfAttrBoss},
           {}, SwitchRule::kFlag},
    Effect{{kObjStylesXPPageItemObgfCategory, kObjStylesXPFillObgfCategory, kObjStylesXPStrokeObgfCategory, kObjStylesXPContentObgfCategory},
           {kXPObjectObgfAttrBoss, kXPFillObgfAttrBoss, kXPStrokeObgfAttrBoss, kXPContentObgfAttrBoss},
           {}, SwitchRule::kFlag},
};
// clang-format on

/// The nine settings of a gradient feather start at its switch.
constexpr std::array kFeatherBlocks{kXPObjectObgfAttrBoss, kXPStrokeObgfAttrBoss, kXPFillObgfAttrBoss,
                                    kXPContentObgfAttrBoss};
constexpr int32_t kFeatherBlockSize = 9;

/// The offset of the class in its gradient feather block, or -1.
int32_t FeatherOffset(ClassID attributeClass) {
    for (const ClassID start : kFeatherBlocks) {
        const int64_t offset = int64_t(attributeClass.Get()) - int64_t(start.Get());
        if (offset >= 0 && offset < kFeatherBlockSize) return static_cast<int32_t>(offset);
    }
    return -1;
}

constexpr VoReal kRealTolerance = 1e-8;

bool AreEqual(const XPValue& a, const XPValue& b) {
    if (a.kind != b.kind) return false;
    const auto* aNumber = std::get_if<int32_t>(&a.value);
    const auto* bNumber = std::get_if<int32_t>(&b.value);
    switch (a.kind) {
        case 2: {
            const auto* x = std::get_if<VoReal>(&a.value);
            const auto* y = std::get_if<VoReal>(&b.value);
            return x && y && std::abs(*x - *y) < kRealTolerance;
        }
        case 14: {
            const auto* x = std::get_if<InterfacePtr<IVoUnknown>>(&a.value);
            const auto* y = std::get_if<InterfacePtr<IVoUnknown>>(&b.value);
            return x && y && IsSameObject(*x, *y);
        }
        case 15: {
            const auto* x = std::get_if<VoPoint>(&a.value);
            const auto* y = std::get_if<VoPoint>(&b.value);
            return x && y && std::abs(x->x - y->x) < kRealTolerance && std::abs(x->y - y->y) < kRealTolerance;
        }
        default:
            if (a.kind == 0 || a.kind == 1 || (a.kind >= 3 && a.kind <= 13)) {
                return aNumber && bNumber && *aNumber == *bNumber;
            }
            return true;
    }
}

/// The switch of each category, by category.
struct Switch {
    ClassID attributeClass;
    int32_t key;
    SwitchRule rule;
};

const std::unordered_map<CategoryID, Switch>& SwitchesByCategory() {
    static const auto switches = [] {
        std::unordered_map<CategoryID, Switch> byCategory;
        for (const Effect& effect : kEffects) {
            for (std::size_t part = 0; part < 4; ++part) {
                byCategory.emplace(effect.categories[part],
                                   Switch{effect.switches[part], effect.keys[part], effect.rule});
            }
        }
        return byCategory;
    }();
    return switches;
}

/// The transparency effects of a style: ten effects, each for the object, its fill, its stroke and its content, and
/// each effect-and-part a category of its own. Items receive only the settings that change.
class XPObjStylesAttrsHandler final : public CGfxObjStylesAttrsHandler {
public:
    explicit XPObjStylesAttrsHandler(IVoUnknown* boss) : CGfxObjStylesAttrsHandler(boss) {
        for (const Effect& effect : kEffects) {
            fAcceptedAttrCategories.insert(fAcceptedAttrCategories.end(), effect.categories.begin(),
                                           effect.categories.end());
        }
        InitGraphicAttrList();
    }

    bool IsSelectionMixed(IVoUnknown* model, IVoUnknown*, const std::vector<CategoryID>* categories) override {
        const auto suite = Query<IXPAttributeSuite>(model);
        return suite && HasMixedClass(*suite, categories);
    }

    void AddAcceptedCategories(IVoUnknown* target) override { EnableAcceptedCategories(target); }

    void ConvertUIDAttrs(IDataBase* targetDataBase, IVoUnknown* targetStyle, IVoUnknown* targetWorkspace,
                         IDataBase* sourceDataBase) override {
        const auto attributes = QueryAttrList(targetStyle);
        const auto converter = QuerySession<IUIDConverter>();
        const Utils<IXPUtils> xpUtils;
        if (!attributes || !converter || !xpUtils) return;
        const AttributeBossList walked = attributes->GetAttributeBossList();
        for (const Attribute& attribute : walked) {
            const ClassID attributeClass = GetClass(attribute);
            const auto value = xpUtils->ReadValue(attribute, xpUtils->GetKeyOfClass(attributeClass));
            // An unreadable setting is passed over: the swatches after it still belong to the source document.
            if (!value) continue;
            if (value->kind == 0) {
                ConvertUIDAttr(*converter, targetDataBase, *attributes, targetWorkspace, sourceDataBase, attributeClass,
                               UIDKind::kSwatch);
            }
        }
    }

    std::vector<CategoryID> GetTextDefaultsCategories() const override {
        // The content column by category number, which puts shadow before feather and outer glow before inner glow,
        // unlike the order of the accepted categories.
        return {kObjStylesXPContentObtcCategory, kObjStylesXPContentObdsCategory, kObjStylesXPContentObvgCategory,
                kObjStylesXPContentObisCategory, kObjStylesXPContentObogCategory, kObjStylesXPContentObigCategory,
                kObjStylesXPContentObbeCategory, kObjStylesXPContentObsaCategory, kObjStylesXPContentObdfCategory,
                kObjStylesXPContentObgfCategory};
    }

private:
    /// Whether the effect of the category is on in the list. The first three effects count as on while their switch
    /// is missing or unreadable, the others as off; a category of no effect counts as on.
    static bool IsEffectEnabled(CategoryID category, const AttributeBossList& attributes, const IXPUtils& xpUtils) {
        const auto& switches = SwitchesByCategory();
        const auto found = switches.find(category);
        if (found == switches.end()) return true;
        const Switch& effectSwitch = found->second;
        const Attribute attribute = attributes.QueryByClassID(effectSwitch.attributeClass);
        if (effectSwitch.rule == SwitchRule::kFlag) {
            const auto flag = Query<IAttrBoolData>(attribute);
            return flag && flag->Get();
        }
        const auto value =
            Query<IAttrIntData>(attribute) ? xpUtils.ReadValue(attribute, effectSwitch.key) : std::nullopt;
        if (!value) return true;
        const auto* number = std::get_if<int32_t>(&value->value);
        const uint32_t held = number ? static_cast<uint32_t>(*number) : 0;
        switch (effectSwitch.rule) {
            case SwitchRule::kBlendMode: return value->kind == 3 && held <= 15;
            case SwitchRule::kShadowKind: return !(value->kind == 4 && held == 0);
            case SwitchRule::kFeatherKind: return !(value->kind == 5 && held == 0);
            case SwitchRule::kFlag: break;
        }
        return true;
    }

    bool IsHiddenInDescription(ClassID attributeClass) const override { return FeatherOffset(attributeClass) >= 4; }

    void ApplyAttrsToDefaultSelection(IVoUnknown* workspace, const AttributeBossList& toApply, const AttributeBossList&,
                                      const AttributeBossList*, IDataBase*) override {
        const auto suite = Query<IXPAttributeSuite>(workspace);
        if (!suite) return;
        AttributeBossList attributes;
        for (const Attribute& attribute : toApply) {
            if (!Verify(attribute, "gfxAttrInfo && gfxAttrInfo->IsGraphicAttribute()")) continue;
            // A class that the defaults lack takes a fresh attribute of the same value, as this host makes one.
            attributes.ApplyAttribute(suite->CountValues(GetClass(attribute)) == 0
                                          ? MakeAttribute(GetClass(attribute), attribute->GetValue())
                                          : attribute);
        }
        suite->ApplyAttributes(attributes, nullptr, 0);
    }

    /// The attributes of `toApply` that an item with `inEffect` takes: those whose value differs from the item's, and
    /// those of an effect that is on where either value cannot be read. An item without attributes has none in effect.
    AttributeBossList ChangesOver(const AttributeBossList& inEffect, const AttributeBossList& toApply,
                                  const IXPUtils& xpUtils) const {
        AttributeBossList changes;
        for (const Attribute& attribute : toApply) {
            const ClassID attributeClass = GetClass(attribute);
            const int32_t key = xpUtils.GetKeyOfClass(attributeClass);
            const Attribute current = inEffect.QueryByClassID(xpUtils.GetClassOfKey(key));
            const auto wanted = xpUtils.ReadValue(attribute, key);
            const auto held = current ? xpUtils.ReadValue(current, key) : std::nullopt;
            if (wanted && held) {
                if (!AreEqual(*wanted, *held)) changes.ApplyAttribute(attribute);
            } else if (IsEffectEnabled(CategoryOf(attributeClass), toApply, xpUtils)) {
                changes.ApplyAttribute(attribute);
            }
        }
        return changes;
    }

    void ApplyAttrsToUIDList(const UIDList& items, const AttributeBossList& toApply, IDataBase*) override {
        const Utils<IGradientAttributeUtils> gradientUtils;
        const Utils<IXPUtils> xpUtils;
        if (!xpUtils) return;
        // What the items of the call before met is kept: a style applied one request at a time meets it again. It is
        // taken out meanwhile, so that a call within this one keeps its own.
        std::optional<Last> last = std::exchange(last_, std::nullopt);
        if (!last || !HoldSameAttributes(last->toApply, toApply)) {
            last = Last{toApply,
                        gradientUtils ? gradientUtils->GetGradientAttributeClasses(toApply) : std::vector<ClassID>(),
                        std::nullopt,
                        {}};
        }
        const std::vector<ClassID>& gradientClasses = last->gradientClasses;
        // Items that take the same changes take them in one command.
        ItemsSharingLists sharing(items.GetDataBase(), [&](const AttributeBossList& list, const UIDList& sharers) {
            const ErrorCode error = xpUtils->ApplyAttributes(list, sharers);
            Verify(error == kSuccess, "error == kSuccess");
        });
        const auto take = [&](const UIDRef& item, AttributeBossList changes) {
            if (gradientUtils) gradientUtils->AdjustForItem(item, gradientClasses, toApply, changes);
            sharing.Add(item, std::move(changes));
        };
        // Items whose attributes are those of the item before take its changes, which depend on nothing else.
        std::optional<AttributeBossList>& before = last->inEffect;
        AttributeBossList& changesBefore = last->changes;
        const auto changesOf = [&](const AttributeBossList& inEffect) -> const AttributeBossList& {
            if (!before || !HoldSameAttributes(*before, inEffect)) {
                changesBefore = ChangesOver(inEffect, toApply, *xpUtils);
                before = inEffect;
            }
            return changesBefore;
        };
        if (const AttributeBossList* alike = InEffectOnItems()) {
            // Every item has these attributes in effect, and so takes the same changes: the items are not read.
            const AttributeBossList& changes = changesOf(*alike);
            for (const UIDRef item : items) take(item, changes);
        } else {
            for (const UIDRef item : items) {
                // The item's attributes are read once, in place of once for each attribute.
                const auto owner = Query<IGraphicAttributeOwner>(item);
                take(item, changesOf(owner ? owner->GetAttributes() : AttributeBossList()));
            }
        }
        sharing.Flush();
        last_ = std::move(last);
    }

    void AdjustGraphicFrameDefaults(IVoUnknown* workspace, IObjectAttributeList& attributes, bool) override {
        const Utils<IXPUtils> xpUtils;
        if (!xpUtils) return;
        IDataBase* database = GetDataBase(workspace);
        AttributeBossList defaults;
        for (int32_t index = attributes.CountBosses() - 1; index >= 0; --index) {
            const ClassID attributeClass = attributes.GetClassN(index);
            const int32_t key = xpUtils->GetKeyOfClass(attributeClass);
            const auto value =
                xpUtils->ReadValue(attributes.QueryByClassID(attributeClass, IID_IGRAPHICATTRIBUTEINFO), key);
            auto standard = xpUtils->GetDefaultValue(key);
            if (!value || !standard) break;
            const auto* swatch = std::get_if<int32_t>(&standard->value);
            const bool differs = !AreEqual(*standard, *value);
            const bool unsetSwatch =
                !differs && standard->kind == 0 && swatch && *swatch == 0 && key != kXPKeyWithoutDefaultSwatch;
            if (!differs && !unsetSwatch) continue;
            if (unsetSwatch)
                standard->value = static_cast<int32_t>(xpUtils->GetDefaultSwatchOfKey(key, database).Get());
            const Attribute fresh = xpUtils->CreateAttribute(key, *standard);
            if (!Verify(fresh, "iNewDefAttr != nil")) continue;
            defaults.ApplyAttribute(fresh);
            attributes.ClearOverride(attributeClass);
        }
        ApplyListToAttrs(defaults, attributes);
    }

    void AdjustTextFrameDefaults(IVoUnknown*, IObjectAttributeList&) override {}

    void CollectModelAttrs(IVoUnknown* model, AttributeBossList& values, AttributeBossList* mixed) override {
        if (const auto suite = Query<IXPAttributeSuite>(model)) CollectFromSuite(*suite, values, mixed);
    }

    void RemoveAttrsUnsupportedBySelection(IVoUnknown* model, AttributeBossList& attributes) override {
        const auto suite = Query<IXPAttributeSuite>(model);
        if (!suite) return;
        for (int32_t index = attributes.CountBosses() - 1; index >= 0; --index) {
            const ClassID attributeClass = attributes.GetClassN(index);
            if (suite->CountValues(attributeClass) == 0) attributes.ClearOverride(attributeClass);
        }
    }

    void AdjustOverrides(IDataBase*, const AttributeBossList&, const AttributeBossList&,
                         AttributeBossList& overrides) override {
        for (const ClassID start : kFeatherBlocks) {
            for (const int32_t offset : {3, 5, 4}) overrides.ClearOverride(GradientFeatherSetting(start, offset));
        }
    }

    VoIID GetAttrListIID() const override { return IID_IXPOBJECTATTRIBUTELIST; }
    bool ReduceToChangedAttrs() const override { return false; }

    /// The last list that items were given, and the changes that it made to the last attributes in effect.
    struct Last {
        AttributeBossList toApply;
        std::vector<ClassID> gradientClasses;
        std::optional<AttributeBossList> inEffect;
        AttributeBossList changes;
    };
    std::optional<Last> last_;
};

}  // namespace

DEFINE_IMPLEMENTATION(XPObjStylesAttrsHandler, kXPObjStylesAttrsHandlerImpl);
