/*
 * Keeps object styles in step with the swatches they name: one class reports those swatches, the
 * other repoints them when a swatch is deleted or substituted. Both read a style's graphic and
 * transparency attribute lists through the same small helpers, where a missing attribute and an
 * unset one both come out as kInvalidUID. For a change, the handler loads the style into a
 * temporary target, writes new swatch attributes there while still reading the old ones from the
 * style, and saves the target through the object styles facade. The column rule colour is the
 * exception and is set directly on the style.
 */
#include <array>

#include "host/attributes/Attribute.h"
#include "host/attributes/AttributeIDs.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/attributes/IXPUtils.h"
#include "host/attributes/SwatchReferences.h"
#include "host/document/IDocument.h"
#include "host/objectmodel/Utils.h"
#include "host/references/IRIDXNotifierHandler.h"
#include "host/text/ITextFrameOptionsData.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/ImplementationIDs.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/basic/swatches/Paints.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStylesFacade.h"
#include "pageitems/objectstyles/IObjectStylesUtils.h"

namespace {

using enum ReferenceEvent;
using enum ReferenceResult;

// Answers kInvalidUID when the list lacks the attribute, so callers need a single test for "no
// swatch". The cast holds because the query asks for IID_IATTRUIDDATA, the interface it casts to;
// change the two together. The raw pointer is borrowed from the smart pointer and must not outlive
// it.
UID SwatchOf(const IObjectAttributeList& list, ClassID swatchClass) {
    const auto attribute = list.QueryByClassID(swatchClass, IID_IATTRUIDDATA);
    const auto* swatch = static_cast<const IAttrUIDData*>(attribute.get());
    return swatch ? swatch->Get() : kInvalidUID;
}

InterfacePtr<IObjectAttributeList> QueryGraphicList(const IVoUnknown* styleOrTarget) {
    return Query<IObjectAttributeList>(styleOrTarget, IID_IGFXOBJECTATTRIBUTELIST);
}

InterfacePtr<IObjectAttributeList> QueryTransparencyList(const IVoUnknown* styleOrTarget) {
    return Query<IObjectAttributeList>(styleOrTarget, IID_IXPOBJECTATTRIBUTELIST);
}

/// Lets the host count the swatches that an object style uses among those in use.
class ObjStylesSwatchReferenceData final : public CVoUnknown<ISwatchReferenceData> {
public:
    using CVoUnknown::CVoUnknown;

    // Adds to what the list already holds and does not clear it. A style whose fill and stroke
    // both use swatch 40 adds 40 once, because each swatch is looked up before it is appended. A
    // style that lacks one of the two lists still reports the other.
    void GetSwatchReferences(UIDList& swatches) const override {
        const auto note = [&](const IObjectAttributeList& list, ClassID swatchClass) {
            const UID swatch = SwatchOf(list, swatchClass);
            if (swatch && !swatches.Contains(swatch)) swatches.Append(swatch);
        };
        if (const auto graphics = QueryGraphicList(this)) {
            for (const ClassID swatchClass : graphicClasses_) note(*graphics, swatchClass);
        }
        if (const auto effects = QueryTransparencyList(this)) {
            for (const ClassID swatchClass : Utils<IXPUtils>()->GetSwatchAttributeClasses())
                note(*effects, swatchClass);
        }
    }

private:
    const std::array<ClassID, 3> graphicClasses_{kStrokeSwatchAttrBoss, kFillSwatchAttrBoss, kGapSwatchAttrBoss};
};

/// Points the swatch attributes of object styles elsewhere when their swatches are deleted or substituted. A style
/// changes through an edit, so its items and the styles based on it follow.
class ObjStylesSwatchesRIDXNotifierHandler final : public CVoUnknown<IRIDXNotifierHandler> {
public:
    using CVoUnknown::CVoUnknown;

    // Substitution depends on this form: HandleReferences acts on kSubstitute, while
    // HandleReference answers kNotHandled for it.
    bool HandlesLists() const override { return true; }
    bool HandlesUnreferencedTargets() const override { return false; }

    bool HandlesClass(ReferenceEvent event, ClassID targetClass) const override {
        // The comparison relies on the order of the ReferenceEvent enumerators, so inserting or
        // moving one changes which events reach gradients. Beyond kQuery, a substitution of colour
        // swatches is the one case accepted.
        if (event <= kQuery) return targetClass == kColorSwatchBoss || targetClass == kGradientSwatchBoss;
        return event == kSubstitute && targetClass == kColorSwatchBoss;
    }

    ReferenceResult HandleReferences(ReferenceEvent event, const UIDList& swatches, const ReferenceSource& source,
                                     const ICommand* command) override {
        if (event == kDelete) return HandleDeletedSwatch(swatches, source, command);
        // A substitution is carried out here and the answer is still kNotHandled; the result does
        // not tell whether the style changed.
        if (event == kSubstitute) SubstituteSwatchesInStyle(swatches, source, command);
        return kNotHandled;
    }

    ReferenceResult HandleReference(ReferenceEvent event, const UIDRef& swatch, const ReferenceSource& source,
                                    const ICommand* command) override {
        // A single deleted swatch is wrapped in a list, so both entry points share one path and
        // give the same result.
        if (event == kDelete) return HandleDeletedSwatch(UIDList(swatch), source, command);
        if (event != kQuery) return kNotHandled;
        const auto data = Query<ISwatchReplacementData>(command);
        // A reference counts as use when it comes from one of the two attribute lists and the
        // command carries removal data whose mode is not past kDeleteIfUnused. This too rests on
        // enumerator order. Without a command or its data the answer is kDoesNotCount.
        const bool counts = IsStyleList(source) && data && data->Get().mode <= SwatchRemoval::kDeleteIfUnused;
        return counts ? kCountsAsUse : kDoesNotCount;
    }

private:
    static bool IsStyleList(const ReferenceSource& source) {
        return source.implementation == kGfxObjectAttributeListImpl ||
               source.implementation == kXPObjectAttributeListImpl;
    }

    // Works out one replacement for the whole batch, then sends the reference to the column rule
    // or to the attribute list it came from. When no usable replacement was given, kInvalidUID is
    // passed on, which tells the later steps to ask each deleted swatch for its own substitute.
    // Once the source is recognised the answer is kHandled, even if no attribute had to change.
    ReferenceResult HandleDeletedSwatch(const UIDList& deleted, const ReferenceSource& source,
                                        const ICommand* command) const {
        const bool isColumnRule = source.implementation == kObjStylesTextFrameOptDataImpl;
        if (!IsStyleList(source) && !isColumnRule) return kNotHandled;
        IDataBase* database = deleted.GetDataBase();
        const auto data = Query<ISwatchReplacementData>(command);
        const UIDRef given = data ? data->Get().swatch : UIDRef();
        UID replacement = kInvalidUID;
        if (given != UIDRef()) {
            // Verify hands its condition back, so a failed check is reported and the work goes on
            // without the replacement. The UID is looked up in the database of the deleted
            // swatches, where a number from another database could exist by chance; hence the
            // second check on the database itself.
            const bool isValid = Verify(given.uid != kInvalidUID && database->IsValidUID(given.uid),
                                        "(replacementRef == UIDRef::gNull) || (replacementRef.GetUID () != "
                                        "kInvalidUID && iDataBase->IsValidUID (replacementRef.GetUID ()))");
            const bool isAtHome = Verify(given.database == database, "iDataBase == replacementRef.GetDataBase ()");
            // A dead or foreign swatch is no replacement, as for page items.
            if (isValid && isAtHome) replacement = given.uid;
        }
        // The column rules of a style name a swatch too: left on the deleted one, they would keep it from going.
        if (isColumnRule) {
            RepointColumnRule(deleted, {database, source.object}, replacement);
        } else {
            ReplaceSwatchInStyle(deleted, source, replacement);
        }
        return kHandled;
    }

    /// The rule colour is the style's own value, not an attribute that items take, so it changes in place.
    static void RepointColumnRule(const UIDList& deleted, const UIDRef& style, UID replacement) {
        const auto options = Query<ITextFrameOptionsData>(style);
        const UID color = options ? options->GetVerticalRuleStrokeColor() : kInvalidUID;
        // Leaves a style alone when it has no options, no rule colour, or a colour outside the
        // deleted batch.
        if (!color || !deleted.Contains(color)) return;
        options->UpdateVerticalRuleStrokeColor(
            replacement ? replacement : SubstituteOf({style.database, color}, ISwatchRenderingData::kNoTint));
    }

    void ReplaceSwatchInStyle(const UIDList& deleted, const ReferenceSource& source, UID replacement) const {
        if (!Verify(IsStyleList(source),
                    "ridxSource.GetImplID () == kGfxObjectAttributeListImpl || "
                    "ridxSource.GetImplID() == kXPObjectAttributeListImpl")) {
            return;
        }
        // The source names the style by UID alone, so the database comes from the deleted
        // swatches. The target is filled before the replacement step, so the new swatches are laid
        // over the style's attributes and not the other way round.
        const UIDRef style{deleted.GetDataBase(), source.object};
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        Utils<IObjectStylesUtils>()->FillTargetFromStyle(style, target.get(), kInvalidUID);
        const bool changed = source.implementation == kGfxObjectAttributeListImpl
                                 ? ReplaceSwatchInGraphicList(deleted, style, target.get(), replacement)
                                 : ReplaceSwatchInTransparencyList(deleted, style, target.get(), replacement);
        if (changed) SaveTargetInStyle(style, target.get());
    }

    // Reads from the style and writes to the target, so a replacement made for one paint cannot
    // affect the test for the next. With 40 deleted, a fill on 40 and a stroke on 41, the fill
    // alone is rewritten. The result tells the caller whether there is anything to save.
    static bool ReplaceSwatchInGraphicList(const UIDList& deleted, const UIDRef& style, IVoUnknown* target,
                                           UID replacement) {
        const auto graphics = QueryGraphicList(Query<IVoUnknown>(style).get());
        const auto into = QueryGraphicList(target);
        if (!graphics || !into) return false;
        bool changed = false;
        for (const Paint& paint : kGraphicPaints) {
            const UID swatch = SwatchOf(*graphics, paint.swatchClass);
            if (!swatch || !deleted.Contains(swatch)) continue;
            UID next = replacement;
            if (!next) {
                // The substitute may depend on the tint, so the tint attribute paired with this
                // same paint is looked up. A style that sets no tint asks with kNoTint.
                const auto tint = graphics->QueryByClassID(paint.tintClass, IID_IATTRREALDATA);
                const auto* tintValue = static_cast<const IAttrRealData*>(tint.get());
                next = SubstituteOf({style.database, swatch},
                                    tintValue ? tintValue->Get() : ISwatchRenderingData::kNoTint);
            }
            into->ApplyAttribute(MakeAttribute(paint.swatchClass, next).get(), paint.swatchClass);
            changed = true;
        }
        return changed;
    }

    static bool ReplaceSwatchInTransparencyList(const UIDList& deleted, const UIDRef& style, IVoUnknown* target,
                                                UID replacement) {
        const auto effects = QueryTransparencyList(Query<IVoUnknown>(style).get());
        const auto into = QueryTransparencyList(target);
        if (!effects || !into) return false;
        IDataBase* database = style.database;
        const Utils<ISwatchUtils> swatches;
        const Utils<IXPUtils> effectUtils;
        // Effects need a plain colour: neither a gradient nor None.
        const bool needsFallback = replacement && (database->GetClass(replacement) == kGradientSwatchBoss ||
                                                   replacement == swatches->GetNoneSwatchUID(database));
        // Stays kInvalidUID when the replacement is usable as it is, and that later switches the
        // special case for effects off. With no replacement at all, the test above stops before it
        // asks the database for a class.
        const UID fallback = needsFallback ? swatches->GetBlackSwatchUID(database) : kInvalidUID;
        bool changed = false;
        for (const ClassID swatchClass : effectUtils->GetSwatchAttributeClasses()) {
            const UID swatch = SwatchOf(*effects, swatchClass);
            if (!swatch || !deleted.Contains(swatch)) continue;
            UID next = replacement;
            if (!replacement) {
                next = SubstituteOf({database, swatch}, ISwatchRenderingData::kNoTint);
            } else if (fallback && effectUtils->IsEffectColor(swatchClass)) {
                // An effect colour prefers the default swatch of its own attribute and takes Black
                // when there is none. If the replacement is gradient 70 and the default is 12, the
                // effect gets 12; an attribute that is not an effect colour still gets 70.
                const UID ofEffect = effectUtils->GetDefaultSwatch(swatchClass, database);
                next = ofEffect ? ofEffect : fallback;
            }
            into->ApplyAttribute(MakeAttribute(swatchClass, next).get(), swatchClass);
            changed = true;
        }
        return changed;
    }

    static UID SubstituteOf(const UIDRef& swatch, VoReal tint) {
        const auto rendering = Query<ISwatchRenderingData>(swatch);
        return rendering ? rendering->GetSubstitute(tint) : swatch.uid;
    }

    // Handles the one list that the reference came from, so a style that uses swatches in both
    // lists needs a call for each. The new swatch comes from the swatch map of the style's
    // preferences; a swatch without an entry there is left as it is.
    void SubstituteSwatchesInStyle(const UIDList& swatches, const ReferenceSource& source,
                                   const ICommand* command) const {
        if (!IsStyleList(source)) return;
        const UIDRef style{swatches.GetDataBase(), source.object};
        const auto map = QueryPreferences<ISwatchMap>(style);
        const auto mappings = Query<ISwatchMappingData>(command);
        const auto target = CreateBoss(kObjectStyleAttrTargetBoss);
        Utils<IObjectStylesUtils>()->FillTargetFromStyle(style, target.get(), kInvalidUID);
        const bool isGraphic = source.implementation == kGfxObjectAttributeListImpl;
        const auto list = isGraphic ? QueryGraphicList(Query<IVoUnknown>(style).get())
                                    : QueryTransparencyList(Query<IVoUnknown>(style).get());
        const auto into = isGraphic ? QueryGraphicList(target.get()) : QueryTransparencyList(target.get());
        if (!list || !into) return;

        bool recorded = false;
        bool changed = false;
        const auto substitute = [&](ClassID swatchClass) {
            const UID swatch = SwatchOf(*list, swatchClass);
            if (!swatch || !swatches.Contains(swatch) || !map || !map->Get().contains(swatch)) return;
            const UID next = map->Get().at(swatch);
            // Recorded before the test for an unchanged swatch, so the command also learns of
            // swatches that map to themselves.
            if (mappings) mappings->Record({style.database, swatch}, next);
            recorded = true;
            if (next == swatch) return;
            into->ApplyAttribute(MakeAttribute(swatchClass, next).get(), swatchClass);
            changed = true;
        };
        if (isGraphic) {
            for (const Paint& paint : kGraphicPaints) substitute(paint.swatchClass);
        } else {
            // The drop shadow's colour is the one transparency attribute that a substitution reaches.
            substitute(kXPObjectObdsColorAttrBoss);
        }
        // The two lists differ here. If the map sends 40 to 40, recorded is true and changed is
        // false: a graphic list is saved even so, a transparency list is not.
        if (isGraphic ? recorded : changed) SaveTargetInStyle(style, target.get());
    }

    // Goes through the facade's edit and does not write to the style directly, because that is how
    // dependents follow. A failed edit is reported through Verify, but the callers get no result
    // and carry on.
    static void SaveTargetInStyle(const UIDRef& style, IVoUnknown* target) {
        const auto workspace = Utils<IObjectStylesUtils>()->QueryWorkspaceOfDataBase(style.database);
        const auto record = Query<IObjectStyleInfo>(style);
        if (!record || !Verify(Has<IStyleGroupHierarchy>(style), "iStyleHier")) return;
        const ErrorCode result = Utils<Facade::IObjectStylesFacade>()->EditObjectStyle(
            target, record.get(), workspace.get(), StylePathOf(style), 0, true);
        Verify(result == kSuccess, "errorCode == kSuccess");
    }
};

}  // namespace

// The classes sit in an unnamed namespace, so other sources cannot name them; these implementation
// IDs are what ties them to the plug-in.
DEFINE_IMPLEMENTATION(ObjStylesSwatchReferenceData, kObjStylesSwatchReferenceDataImpl);
DEFINE_IMPLEMENTATION(ObjStylesSwatchesRIDXNotifierHandler, kObjStylesSwatchesRIDXNotifierHandlerImpl);
