#include "host/attributes/IGraphicAttributeUtils.h"
#include "host/attributes/IGraphicStyleAttributeBossList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/attributes/IXPUtils.h"
#include "host/attributes/SwatchReferences.h"
#include "host/document/IDocument.h"
#include "host/items/ItemIDs.h"
#include "host/objectmodel/Utils.h"
#include "host/references/IRIDXNotifierHandler.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/basic/swatches/Paints.h"

namespace {

using enum ReferenceEvent;
using enum ReferenceResult;

std::vector<Paint> AllPaints() {
    std::vector<Paint> paints(kGraphicPaints.begin(), kGraphicPaints.end());
    for (const ClassID effect : Utils<IXPUtils>()->GetSwatchAttributeClasses())
        paints.push_back({effect, kInvalidClass});
    return paints;
}

/// None also for a replacement that the database cannot refer to.
UID ReplacementIn(const IDataBase* database, const ICommand* command) {
    const auto data = Query<ISwatchReplacementData>(command);
    const UIDRef replacement = data ? data->Get().swatch : UIDRef();
    if (replacement == UIDRef()) return kInvalidUID;
    const bool isValid = Verify(database->IsValidUID(replacement.uid),
                                "(replacementRef == UIDRef::gNull) || (replacementRef.GetUID () != kInvalidUID && "
                                "iDataBase->IsValidUID (replacementRef.GetUID ()))");
    const bool isAtHome = Verify(replacement.database == database, "iDataBase == replacementRef.GetDataBase ()");
    return isValid && isAtHome ? replacement.uid : kInvalidUID;
}

/// What keeps the look of a swatch that goes without a replacement.
UID SubstituteFor(UID swatch, const Paint& paint, const UIDRef& owner) {
    const auto rendering = Query<ISwatchRenderingData>(owner.database, swatch);
    if (!rendering) return swatch;
    const auto tint = Query<IGraphicStyleAttributeBossList>(owner)->QueryAttribute<IAttrRealData>(paint.tintClass);
    return rendering->GetSubstitute(tint ? tint->Get() : ISwatchRenderingData::kNoTint);
}

/// Images and effects need a plain colour, so they take neither a gradient nor None.
UID UsableReplacement(UID replacement, const Paint& paint, const UIDRef& owner) {
    const Utils<ISwatchUtils> swatches;
    IDataBase* database = owner.database;
    if (database->GetClass(replacement) != kGradientSwatchBoss && replacement != swatches->GetNoneSwatchUID(database)) {
        return replacement;
    }
    const UID black = swatches->GetBlackSwatchUID(database);
    if (Has(owner, IID_IIMAGEATTRIBUTES)) return black;

    const Utils<IXPUtils> effects;
    if (!effects->IsEffectColor(paint.swatchClass)) return replacement;
    const UID ofEffect = effects->GetDefaultSwatch(paint.swatchClass, database);
    return ofEffect ? ofEffect : black;
}

bool IsAttributeList(const ReferenceSource& source) {
    return source.implementation == kGraphicStyleAttributeBossListImpl;
}

/// Points the swatch attributes of items and defaults elsewhere when their swatches are deleted or replaced.
class BasicSwatchesRIDXNotifierHandler final : public CVoUnknown<IRIDXNotifierHandler> {
public:
    using CVoUnknown::CVoUnknown;

    bool HandlesLists() const override { return true; }
    bool HandlesUnreferencedTargets() const override { return false; }

    bool HandlesClass(ReferenceEvent event, ClassID targetClass) const override {
        if (targetClass == kColorSwatchBoss) return event <= kSubstitute;
        return targetClass == kGradientSwatchBoss && event < kSubstitute;
    }

    ReferenceResult HandleReferences(ReferenceEvent event, const UIDList& swatches, const ReferenceSource& source,
                                     const ICommand* command) override {
        if (!IsAttributeList(source) || (event != kDelete && event != kSubstitute)) return kNotHandled;
        const UIDRef owner{swatches.GetDataBase(), source.object};
        if (!Verify(Has<IGraphicStyleAttributeBossList>(owner), "iGfxAttrList != nil")) return kHandled;
        if (event == kDelete) {
            HandleDeletion(swatches, owner, command);
        } else {
            HandleSubstitution(swatches, owner, command);
        }
        return kHandled;
    }

    ReferenceResult HandleReference(ReferenceEvent event, const UIDRef& swatch, const ReferenceSource& source,
                                    const ICommand* command) override {
        if (event != kQuery) return HandleReferences(event, swatch, source, command);
        const auto data = Query<ISwatchReplacementData>(command);
        const bool counts = IsAttributeList(source) && data && data->Get().mode < SwatchRemoval::kDeleteIfUnused;
        return counts ? kCountsAsUse : kDoesNotCount;
    }

private:
    void HandleDeletion(const UIDList& swatches, const UIDRef& owner, const ICommand* command) const {
        const UID replacement = ReplacementIn(owner.database, command);
        Repaint(swatches, owner, [&](UID swatch, const Paint& paint) {
            return replacement ? UsableReplacement(replacement, paint, owner) : SubstituteFor(swatch, paint, owner);
        });
    }

    void HandleSubstitution(const UIDList& swatches, const UIDRef& owner, const ICommand* command) const {
        const auto map = QueryPreferences<ISwatchMap>(owner);
        const auto mappings = Query<ISwatchMappingData>(command);
        Repaint(swatches, owner, [&](UID swatch, const Paint&) {
            if (!map || !map->Get().contains(swatch)) return swatch;
            const UID substitute = map->Get().at(swatch);
            if (mappings) mappings->Record({owner.database, swatch}, substitute);
            return substitute;
        });
    }

    /// Gives each paint that uses one of the swatches `successor(swatch, paint)`.
    template <class Successor>
    void Repaint(const UIDList& swatches, const UIDRef& owner, Successor successor) const {
        const auto attributes = Query<IGraphicStyleAttributeBossList>(owner);
        AttributeBossList changes;
        for (const Paint& paint : paints_) {
            const auto used = attributes->QueryAttribute<IAttrUIDData>(paint.swatchClass);
            if (!used || !swatches.Contains(used->Get())) continue;
            const UID next = successor(used->Get(), paint);
            if (next != used->Get()) changes.ApplyAttribute(MakeAttribute(paint.swatchClass, next));
        }
        // Even an empty list is applied.
        Verify(Utils<IGraphicAttributeUtils>()->ApplyAttributes(changes, owner) == kSuccess, "errorCode == kSuccess");
    }

    const std::vector<Paint> paints_ = AllPaints();
};

}  // namespace

DEFINE_IMPLEMENTATION(BasicSwatchesRIDXNotifierHandler, kBasicSwatchesRIDXNotifierHandlerImpl);
