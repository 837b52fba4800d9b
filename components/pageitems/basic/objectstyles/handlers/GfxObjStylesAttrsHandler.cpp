/*
 * Carries graphic attributes (swatches, gradient angles, stroke settings) between object styles
 * and the things styled: page items, a selection model, or a workspace's defaults. The public and
 * overridden private methods are hooks of the base class, and they share the graphic attribute
 * list that the constructor sets up. Applying takes two routes: defaults are written through the
 * attribute suite, items through commands. On both routes the fill and stroke swatches get their
 * own step, because they are UIDs that must resolve to an object before they can be used.
 * Comparing a model with a style runs through the collecting, removing and override methods, which
 * treat a gradient angle as dependent on its swatch.
 */
#include <algorithm>
#include <array>

#include "host/attributes/IGradientAttributeSuite.h"
#include "host/attributes/IGradientAttributeUtils.h"
#include "host/attributes/IGraphicAttributeSuite.h"
#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/ISwatchList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/IUIDConverter.h"
#include "host/objectmodel/Utils.h"
#include "host/session/WLocaleSetting.h"
#include "host/styles/StyleIDs.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/handlers/CGfxObjStylesAttrsHandler.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"

namespace {

/// A swatch attribute and the gradient parameter that means something only beside a gradient swatch.
struct Paint {
    ClassID swatch;
    ClassID gradient;
};

// The gap swatch is not a paint here, since it has no gradient parameter paired with it. Loops
// over this table therefore leave the gap to other code, while loops over kSwatchAttributes
// include it.
constexpr std::array kPaints{Paint{kFillSwatchAttrBoss, kGradientFillAngleAttrBoss},
                             Paint{kStrokeSwatchAttrBoss, kGradientStrokeAngleAttrBoss}};

/// The swatch attributes that items take by swatch command.
constexpr std::array kSwatchAttributes{kFillSwatchAttrBoss, kStrokeSwatchAttrBoss, kGapSwatchAttrBoss};

constexpr VoReal kStandardStrokeWeight = 1.0;
// In points, like the weight above: 0.1 / 25.4 * 72 = 0.28346. The full digits matter because the
// comparison in ZeroStandardStrokeWeight allows only 1e-8 of difference.
constexpr VoReal kFrameGridStandardStrokeWeight = 0.2834645669291339;  ///< 0.1 mm.

/// None for an attribute that is no swatch attribute.
UID SwatchOf(const AttributeBossList& attributes, ClassID attributeClass) {
    // A missing attribute and one that holds kInvalidUID give the same result here. A caller that
    // must tell "not in the list" from "set to none" has to ask ContainsAttribute first.
    return attributes.Get<UID>(attributeClass).value_or(kInvalidUID);
}

/// Nil for no swatch at all, which this host paints as none; nil, and reported, for a UID that names no object.
InterfacePtr<IVoUnknown> QuerySwatch(IDataBase* database, UID swatch) {
    // Returns before Verify, so that a legitimate none is not reported as a broken reference.
    if (!swatch) return nullptr;
    auto found = Query<IVoUnknown>(database, swatch);
    Verify(found, "swatch != nil");
    return found;
}

bool IsGradient(IDataBase* database, UID swatch) { return Has(Query<IVoUnknown>(database, swatch), IID_IGRADIENTFILL); }

/// A colour of its own, which the document's swatches do not list by name.
bool IsUnnamed(IDataBase* database, UID swatch) {
    const auto workspace = QueryWorkspace(database);
    const auto swatches = Query<ISwatchList>(workspace);
    // Without a swatch list the answer is false, so the swatch counts as named and AdjustOverrides
    // keeps its override.
    return swatches && std::ranges::find(swatches->GetSwatches(), swatch) == swatches->GetSwatches().end();
}

class GfxObjStylesAttrsHandler final : public CGfxObjStylesAttrsHandler {
public:
    explicit GfxObjStylesAttrsHandler(IVoUnknown* boss) : CGfxObjStylesAttrsHandler(boss) {
        fAcceptedAttrCategories = {kObjStylesObfcCategory, kObjStylesObscCategory, kObjStylesObccCategory,
                                   kObjStylesObccCategory2, kObjStylesGfxUndescribedCategory};
        InitGraphicAttrList();
    }

    // Mixed means that some attribute has more than one value in the selection; the first one
    // found ends the search. Null categories check the whole list, while an empty vector checks
    // nothing and gives false.
    bool IsSelectionMixed(IVoUnknown* model, IVoUnknown*, const std::vector<CategoryID>* categories) override {
        const auto suite = Query<IGraphicAttributeSuite>(model);
        if (!Verify(suite, "iGfxAttrSuite")) return false;
        for (std::size_t i = 0; i < fGraphicAttrList.size(); ++i) {
            // The category is looked up by the attribute's index, so both lists must keep the same
            // length and order.
            if (categories && std::ranges::find(*categories, fGraphicAttrCategories[i]) == categories->end()) continue;
            if (suite->CountValues(fGraphicAttrList[i]) > 1) return true;
        }
        return false;
    }

    // Rewrites in place the attributes whose values are UIDs, since a UID from the source database
    // has to be turned into one that fits the target. A new UID-valued attribute needs its own
    // call here with the matching kind; swatches and the stroke line use different ones.
    void ConvertUIDAttrs(IDataBase* targetDataBase, IVoUnknown* targetStyle, IVoUnknown* targetWorkspace,
                         IDataBase* sourceDataBase) override {
        const auto attributes = QueryAttrList(targetStyle);
        const auto converter = QuerySession<IUIDConverter>();
        if (!attributes || !converter) return;
        for (const ClassID swatch : kSwatchAttributes) {
            ConvertUIDAttr(*converter, targetDataBase, *attributes, targetWorkspace, sourceDataBase, swatch,
                           UIDKind::kSwatch);
        }
        ConvertUIDAttr(*converter, targetDataBase, *attributes, targetWorkspace, sourceDataBase,
                       kGraphicStyleStrokeLineImplAttrBoss, UIDKind::kStrokeStyle);
    }

private:
    bool IsHiddenInDescription(ClassID attributeClass) const override {
        return attributeClass == kUndescribedGraphicAttrBoss;
    }

    // Works in two passes: plain attributes first, then fill and stroke swatches. The old style's
    // list may be null, in which case no swatch is held back as a user's choice.
    void ApplyAttrsToDefaultSelection(IVoUnknown* workspace, const AttributeBossList& toApply,
                                      const AttributeBossList& current, const AttributeBossList* old,
                                      IDataBase* database) override {
        const auto suite = Query<IGraphicAttributeSuite>(workspace);
        if (!Verify(suite, "iGfxAttrSuite")) return;
        for (const Attribute& attribute : toApply) {
            const ClassID attributeClass = GetClass(attribute);
            // These two wait for the loop over kPaints. The gap swatch is not in that table, so it
            // is written here like any other attribute.
            if (attributeClass == kStrokeSwatchAttrBoss || attributeClass == kFillSwatchAttrBoss) continue;
            WriteDefault(*suite, attribute);
        }
        for (const Paint& paint : kPaints) {
            // A default swatch that differs from the old style's was set by the user since, and stays.
            const Attribute currentSwatch = current.QueryByClassID(paint.swatch);
            // Example: the old style has fill 10. If the current fill is 10, the new style's fill
            // goes in; if it is 12, or the defaults hold no fill attribute, the fill is left
            // alone. An old style without a fill attribute blocks nothing.
            if (old && old->ContainsAttribute(paint.swatch) && !(currentSwatch && old->ContainsExact(*currentSwatch))) {
                continue;
            }
            // Needed before SwatchOf, which would return the same invalid UID for a style that
            // says nothing about this paint, and the code below would then take it for none.
            if (!toApply.ContainsAttribute(paint.swatch)) continue;
            const UID uid = SwatchOf(toApply, paint.swatch);
            if (!uid) {
                // No swatch at all is this host's none, and is written as any other value.
                WriteDefault(*suite, toApply.QueryByClassID(paint.swatch));
                continue;
            }
            const auto swatch = QuerySwatch(database, uid);
            if (!swatch) continue;
            if (paint.swatch == kFillSwatchAttrBoss) {
                suite->SetFillSwatch(GetClass(swatch), uid);
            } else {
                suite->SetStrokeSwatch(GetClass(swatch), uid);
            }
        }
    }

    // Runs one swatch command per resolvable swatch over all the items, then applies the attribute
    // lists to them. A failed command is reported and the work goes on, so one failure does not
    // stop the remaining attributes.
    void ApplyAttrsToUIDList(const UIDList& items, const AttributeBossList& toApply, IDataBase* database) override {
        const Utils<IGraphicAttributeUtils> attributeUtils;
        // A copy, because unresolvable swatches are struck from it while toApply stays as given.
        AttributeBossList attributes = toApply;
        for (const ClassID swatchAttribute : kSwatchAttributes) {
            // No swatch at all is this host's none, not a fault: the lists below give it to the items.
            const UID uid = SwatchOf(toApply, swatchAttribute);
            if (!uid) continue;
            const auto swatch = QuerySwatch(database, uid);
            if (!swatch) {
                // Left out of the lists too, so that it does not refuse the rest of the style.
                attributes.ClearOverride(swatchAttribute);
                continue;
            }
            const auto command = attributeUtils->CreateSwatchCommand(GetClass(swatch), uid, swatchAttribute, items);
            const ErrorCode error = CmdUtils::ProcessCommand(command);
            Verify(error == kSuccess, "error == kSuccess");
        }
        // Reached, for instance, when the style's only attribute was a swatch whose UID names no
        // object.
        if (attributes.IsEmpty()) return;

        const Utils<IGradientAttributeUtils> gradientUtils;
        const std::vector<ClassID> gradientClasses =
            gradientUtils ? gradientUtils->GetGradientAttributeClasses(attributes) : std::vector<ClassID>();
        // Items whose adjusted lists are the same take them in one command.
        ItemsSharingLists sharing(items.GetDataBase(), [&](const AttributeBossList& list, const UIDList& sharers) {
            const ErrorCode error = attributeUtils->ApplyAttributes(list, sharers);
            Verify(error == kSuccess, "error == kSuccess");
        });
        for (const UIDRef item : items) {
            // The host leaves all but gradient attributes as they are: without them no item needs a copy of its own.
            if (gradientClasses.empty()) {
                sharing.Add(item, attributes);
                continue;
            }
            // The swatches go once more, inside each item's list.
            AttributeBossList adjusted = attributes;
            if (gradientUtils) gradientUtils->AdjustForItem(item, gradientClasses, attributes, adjusted);
            sharing.Add(item, std::move(adjusted));
        }
        sharing.Flush();
    }

    // The root style gets none for stroke, fill and gap, and loses the standard stroke weight.
    // Other styles get a black stroke with no fill or gap colour and keep their weight.
    void AdjustGraphicFrameDefaults(IVoUnknown* workspace, IObjectAttributeList& attributes,
                                    bool isRootStyle) override {
        IDataBase* database = GetDataBase(workspace);
        const Utils<ISwatchUtils> swatchUtils;
        const UID noneSwatch = swatchUtils->GetNoneSwatchUID(database);
        const UID blackSwatch = isRootStyle ? noneSwatch : swatchUtils->GetBlackSwatchUID(database);
        if (isRootStyle) Verify(blackSwatch == noneSwatch, "blackSwatchUID == noneSwatchUID");
        SetDefaultSwatchAttrs(attributes, blackSwatch, noneSwatch);
        if (isRootStyle) ZeroStandardStrokeWeight(attributes);
    }

    void AdjustTextFrameDefaults(IVoUnknown* workspace, IObjectAttributeList& attributes) override {
        const UID noneSwatch = Utils<ISwatchUtils>()->GetNoneSwatchUID(GetDataBase(workspace));
        SetDefaultSwatchAttrs(attributes, noneSwatch, noneSwatch);
        ZeroStandardStrokeWeight(attributes);
    }

    // Sorts the model's attributes by how many values each suite counts: one value goes to values,
    // several to mixed, and an attribute that neither suite counts is left out. With a null mixed
    // list the ambiguous ones are dropped rather than passed off as single values.
    void CollectModelAttrs(IVoUnknown* model, AttributeBossList& values, AttributeBossList* mixed) override {
        const auto graphicSuite = Query<IGraphicAttributeSuite>(model);
        const auto gradientSuite = Query<IGradientAttributeSuite>(model);
        if (!Verify(graphicSuite && gradientSuite, "iGfxAttrSuite && iGradAttrSuite")) return;
        for (const ClassID attributeClass : fGraphicAttrList) {
            const int32_t gradients = gradientSuite->CountValues(attributeClass);
            const int32_t graphics = graphicSuite->CountValues(attributeClass);
            const auto valueOf = [&](bool fromGradients) {
                return fromGradients ? gradientSuite->QueryAttribute(attributeClass)
                                     : graphicSuite->QueryAttribute(attributeClass);
            };
            // The gradient suite is preferred when it meets the condition itself. With 2 gradient
            // values and 1 graphic value, the gradient attribute goes to mixed; with 1 and 3, the
            // graphic one does; with 1 and 1, the gradient attribute goes to values.
            if (gradients > 1 || graphics > 1) {
                if (mixed) mixed->ApplyAttribute(valueOf(gradients > 1));
            } else if (gradients == 1 || graphics == 1) {
                values.ApplyAttribute(valueOf(gradients == 1));
            }
        }
    }

    void RemoveAttrsUnsupportedBySelection(IVoUnknown* model, AttributeBossList& attributes) override {
        const auto suite = Query<IGraphicAttributeSuite>(model);
        if (!Verify(suite, "iGfxAttrSuite")) return;
        // Runs from the end because ClearOverride takes entries out of the list being walked.
        // Removing entry 1 of 3 moves only entry 2, which has already been checked.
        for (int32_t index = attributes.CountBosses() - 1; index >= 0; --index) {
            const ClassID attributeClass = attributes.GetClassN(index);
            if (suite->CountValues(attributeClass) == 0) attributes.ClearOverride(attributeClass);
        }
    }

    // Drops differences that should not count as overrides: gradient angles in every case, and a
    // fill or stroke swatch when model and style hold separate unnamed swatches of the same
    // colour.
    void AdjustOverrides(IDataBase* database, const AttributeBossList& modelAttributes,
                         const AttributeBossList& styleAttributes, AttributeBossList& overrides) override {
        for (const Paint& paint : kPaints) overrides.ClearOverride(paint.gradient);
        for (const Paint& paint : kPaints) {
            if (!overrides.ContainsAttribute(paint.swatch) || !modelAttributes.ContainsAttribute(paint.swatch) ||
                !styleAttributes.ContainsAttribute(paint.swatch)) {
                continue;
            }
            const UID modelSwatch = SwatchOf(modelAttributes, paint.swatch);
            const UID styleSwatch = SwatchOf(styleAttributes, paint.swatch);
            // A swatch that is no object is left an override, not compared.
            if (!QuerySwatch(database, modelSwatch) || !QuerySwatch(database, styleSwatch)) continue;
            // Both must be unnamed. A swatch listed in the document is a choice by name, so it
            // stays an override even if its colour equals the other one.
            if (!IsUnnamed(database, modelSwatch) || !IsUnnamed(database, styleSwatch)) continue;
            const Utils<ISwatchUtils> swatchUtils;
            const auto modelColor = swatchUtils->GetColor({database, modelSwatch});
            // Compares colours, not UIDs: model swatch 40 and style swatch 52 with equal colours
            // clear the override. If the model's swatch yields no colour, the override stays.
            if (modelColor && modelColor == swatchUtils->GetColor({database, styleSwatch})) {
                overrides.ClearOverride(paint.swatch);
            }
        }
    }

    // Keeps a gradient angle together with its swatch. If the style being applied has a gradient
    // swatch, that swatch joins the angle in toApply; if its swatch is no gradient, the angle is
    // removed. An angle whose style has no swatch attribute stays untouched, as does everything
    // when there are no old attributes.
    void ResolveUIDAttrsForApply(IDataBase* database, AttributeBossList& toApply, const AttributeBossList& applying,
                                 const AttributeBossList&, bool noOldAttrs) override {
        if (noOldAttrs) return;
        for (const Paint& paint : kPaints) {
            if (!toApply.ContainsAttribute(paint.gradient) || !applying.ContainsAttribute(paint.swatch)) continue;
            if (IsGradient(database, SwatchOf(applying, paint.swatch))) {
                toApply.ApplyAttribute(applying.QueryByClassID(paint.swatch));
            } else {
                toApply.ClearOverride(paint.gradient);
            }
        }
    }

    VoIID GetAttrListIID() const override { return IID_IGFXOBJECTATTRIBUTELIST; }

    /// Into the defaults, whether they have the class already or not.
    static void WriteDefault(IGraphicAttributeSuite& suite, const IVoUnknown* attribute) {
        if (suite.CountValues(GetClass(attribute)) != 0) {
            suite.ChangeAttribute(0, attribute);
        } else {
            suite.AddAttribute(attribute);
        }
    }

    /// A stroke of `strokeSwatch`, no fill and no gap colour.
    static void SetDefaultSwatchAttrs(IObjectAttributeList& attributes, UID strokeSwatch, UID noneSwatch) {
        const AttributeBossList swatches{MakeAttribute(kStrokeSwatchAttrBoss, strokeSwatch),
                                         MakeAttribute(kFillSwatchAttrBoss, noneSwatch),
                                         MakeAttribute(kGapSwatchAttrBoss, noneSwatch)};
        // All or nothing: if the temporary list does not hold all three swatches, none of them
        // reaches the attributes.
        if (!Verify(swatches.CountBosses() == 3, "tempAttrList->GetAttributeCount() == 3")) return;
        ApplyListToAttrs(swatches, attributes);
    }

    /// A style without a stroke colour shows no stroke weight either, where the defaults hold the standard one.
    static void ZeroStandardStrokeWeight(IObjectAttributeList& attributes) {
        const auto weight = attributes.GetAttributeBossList().Get<VoReal>(kStrokeWeightAttrBoss);
        if (!weight) return;
        // The locale's byte that says frame grids is its feature set, whatever its place in this host's record.
        const VoReal standard = WLocaleSetting::GetLocale().features == FeatureSet::kFrameGrid
                                    ? kFrameGridStandardStrokeWeight
                                    : kStandardStrokeWeight;
        // Only the standard weight is zeroed, so a weight chosen on purpose survives. Outside
        // frame grid locales 1.0 becomes 0.0 and 0.5 stays; in a frame grid locale 1.0 stays,
        // because the standard there is about 0.2835. The tolerance absorbs floating-point
        // rounding.
        if (std::abs(*weight - standard) <= 1e-8) {
            attributes.ApplyAttribute(MakeAttribute(kStrokeWeightAttrBoss, 0.0), kStrokeWeightAttrBoss);
        }
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(GfxObjStylesAttrsHandler, kGfxObjStylesAttrsHandlerImpl);
