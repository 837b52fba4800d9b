/*
 * Fills, copies, trims and describes the lists in which a style keeps its graphic attributes.
 * InitGraphicAttrList has to run first: it builds the class list, the category list parallel to it
 * and the class-to-category map, and until then CategoryOf finds no category and treats each class
 * as foreign. The methods then reach a list through QueryAttrList, mostly gather the wanted
 * attributes in a temporary AttributeBossList, and write that into the destination. Attributes
 * that name an object by UID go through ConvertUIDAttr when they cross documents, and
 * MapToTargetDocument keeps the session's mappings, so that one source object gets one
 * counterpart.
 */
#include "pageitems/basic/objectstyles/handlers/CGfxObjStylesAttrsHandler.h"

#include <algorithm>
#include <ranges>

#include "host/attributes/GfxStylesUtils.h"
#include "host/attributes/IStrokeStyleList.h"
#include "host/attributes/IStrokeStyleUtils.h"
#include "host/attributes/ISwatchList.h"
#include "host/objectmodel/ClassInfo.h"
#include "host/objectmodel/IUIDConverter.h"
#include "host/objectmodel/Utils.h"
#include "host/styles/IStyleGroupManager.h"
#include "host/styles/IStyleMappingSession.h"
#include "pageitems/basic/objectstyles/support/StyleSupport.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"
#include "pageitems/objectstyles/IObjectAttributeList.h"
#include "pageitems/objectstyles/IObjectStyleAttrInfo.h"
#include "pageitems/objectstyles/IObjectStylesSuite.h"

namespace {

/// Queries each interface of the boss's class once, as the host would on making an attribute of it from scratch.
void InstantiateAllInterfaces(const IVoUnknown* boss) {
    if (!Verify(boss, "pUnknown != nil")) return;
    const auto info = FindClassInfo(GetClass(boss));
    if (!info) return;
    // Each result is dropped at once; the query itself is what counts here.
    for (const VoIID iid : info->interfaces | std::views::values) Query<IVoUnknown>(boss, iid);
}

}  // namespace

void CGfxObjStylesAttrsHandler::InitGraphicAttrList() {
    for (const auto& info : QueryServices<IObjectStyleAttrInfo>(kObjStylesAttrInfoService)) {
        const CategoryID category = info->GetCategory().id;
        // An empty category is refused because CategoryOf returns the same empty value for "not
        // the handler's"; a class stored with it would be taken for foreign.
        if (!category || !IsAccepted(category)) continue;
        const ClassID attributeClass = GetClass(info);
        // When two providers have the same class, the first one wins. Leaving here also keeps the
        // two vectors free of duplicates and at equal length, which DescribeAttrs needs, as it
        // reads both with one index.
        if (!categoryOfClass_.emplace(attributeClass, category).second) continue;
        fGraphicAttrList.push_back(attributeClass);
        fGraphicAttrCategories.push_back(category);
    }
}

// The empty result doubles as the test for a foreign class in RemoveForeignAttrs,
// SetGraphicFrameDefaults and AddMissingStyleAttrs.
CategoryID CGfxObjStylesAttrsHandler::CategoryOf(ClassID attributeClass) const {
    const auto found = categoryOfClass_.find(attributeClass);
    return found == categoryOfClass_.end() ? CategoryID() : found->second;
}

bool CGfxObjStylesAttrsHandler::IsAccepted(CategoryID category) const {
    return std::ranges::find(fAcceptedAttrCategories, category) != fAcceptedAttrCategories.end();
}

// The derived handler's IID picks the list, so handlers with different IIDs work on different
// lists of the same object.
InterfacePtr<IObjectAttributeList> CGfxObjStylesAttrsHandler::QueryAttrList(const IVoUnknown* target) const {
    return Query<IObjectAttributeList>(target, GetAttrListIID());
}

InterfacePtr<IObjectAttributeList> CGfxObjStylesAttrsHandler::QueryAttrList(const UIDRef& style) const {
    return Query<IObjectAttributeList>(style, GetAttrListIID());
}

void CGfxObjStylesAttrsHandler::ApplyListToAttrs(const AttributeBossList& from, IObjectAttributeList& to) {
    for (const Attribute& attribute : from) to.ApplyAttribute(attribute, GetClass(attribute));
}

void CGfxObjStylesAttrsHandler::GetAttrCategory(ClassID attributeClass, CategoryID& category) const {
    category = CategoryOf(attributeClass);
}

void CGfxObjStylesAttrsHandler::EnableAcceptedCategories(IVoUnknown* target) const {
    EnableCategories(target, fAcceptedAttrCategories);
}

void CGfxObjStylesAttrsHandler::AddAcceptedCategories(IVoUnknown* target) {
    // This has to come first: it leaves the accepted categories alone enabled, so a hidden
    // category added before it would be lost.
    EnableAcceptedCategories(target);
    if (const auto categories = QueryEnabledCategories(target)) categories->AddCategory(kObjStylesGfxHiddenCategory);
}

std::vector<VoIID> CGfxObjStylesAttrsHandler::GetAttrDataIIDs() const {
    return {IID_INEWITEMGRAPHICDEFAULTS, IID_IGRAPHICSTATE_CHANGE, IID_IGRAPHICATTRIBUTES_CHANGE,
            IID_IGRAPHICATTRIBUTETARGET};
}

// Gathers what the mode selects and hands it over in one call. Categories are read from the two
// bosses and not from the lists, so a caller has to pass the boss that carries the enabled
// categories belonging to each list.
void CGfxObjStylesAttrsHandler::CopyAttrsByMode(const IObjectAttributeList& source, const IVoUnknown* sourceBoss,
                                                IObjectAttributeList& destination, const IVoUnknown* destinationBoss,
                                                CopyMode mode) const {
    // Taken before the destination is cleared, which may be the source itself.
    const AttributeBossList attributes = source.GetAttributeBossList();
    // Replacing also drops classes that the source lacks. The other two modes lay their attributes
    // over what the destination already holds.
    if (mode == CopyMode::kReplaceAll) destination.ClearAllOverrides();
    const auto sourceCategories = QueryEnabledCategories(sourceBoss);
    const auto destinationCategories = QueryEnabledCategories(destinationBoss);

    AttributeBossList copied;
    for (const Attribute& attribute : attributes) {
        const CategoryID category = CategoryOf(GetClass(attribute));
        switch (mode) {
            // No category test is made, so classes foreign to the handler are copied too.
            case CopyMode::kReplaceAll: copied.ApplyAttribute(attribute); break;
            case CopyMode::kSourceEnabled:
                // A source without a category list gives nothing in this mode, and a foreign class
                // is left out.
                if (category && sourceCategories && sourceCategories->HasCategory(category)) {
                    copied.ApplyAttribute(attribute);
                }
                break;
            case CopyMode::kDestinationDisabled:
                // A missing category list counts as nothing enabled, so each class of the handler
                // is then copied. For example, with classes of categories 1 and 2 in the source
                // and category 1 enabled in the destination, the class of category 2 alone is
                // copied.
                if (category && !(destinationCategories && destinationCategories->HasCategory(category))) {
                    copied.ApplyAttribute(attribute);
                }
                break;
        }
    }
    if (!copied.IsEmpty()) destination.ApplyAttributes(copied);
}

void CGfxObjStylesAttrsHandler::CopyStyleAttrsToTarget(const UIDRef& style, IVoUnknown* target, CopyMode mode) {
    const auto styleAttributes = QueryAttrList(style);
    const auto targetAttributes = QueryAttrList(target);
    if (!Verify(styleAttributes && targetAttributes, "iStyleAttributes && iTargetAttributes")) return;
    // The style's list is passed as its own boss, because the style is known here by UIDRef and
    // its enabled categories are queried from the same object.
    CopyAttrsByMode(*styleAttributes, styleAttributes, *targetAttributes, target, mode);
}

void CGfxObjStylesAttrsHandler::CopyTargetAttrsToStyle(const UIDRef& style, IVoUnknown* source, CopyMode mode) {
    const auto styleAttributes = QueryAttrList(style);
    const auto sourceAttributes = QueryAttrList(source);
    // Returns on one list for both: clearing it and copying from itself would empty the style.
    if (!Verify(styleAttributes && sourceAttributes && !IsSameObject(styleAttributes, sourceAttributes),
                "iStyleAttributes && iSourceAttributes && iStyleAttributes != iSourceAttributes")) {
        return;
    }
    // The roles are swapped against CopyStyleAttrsToTarget: here kDestinationDisabled looks at the
    // categories of the style, and kSourceEnabled at those of the given object.
    CopyAttrsByMode(*sourceAttributes, source, *styleAttributes, styleAttributes, mode);
}

void CGfxObjStylesAttrsHandler::CopyStyleAttrsToStyle(IVoUnknown* sourceWorkspace, UID sourceStyle,
                                                      IVoUnknown* targetWorkspace, UID targetStyle) {
    // A UID has a meaning only within its database, so each style is paired with the database of
    // its own workspace.
    const auto sourceAttributes = QueryAttrList(UIDRef{GetDataBase(sourceWorkspace), sourceStyle});
    const auto targetAttributes = QueryAttrList(UIDRef{GetDataBase(targetWorkspace), targetStyle});
    // Returns on one list for both: replacing a style by itself would erase it.
    if (!Verify(sourceAttributes && targetAttributes && !IsSameObject(targetAttributes, sourceAttributes),
                "iSourceStyleAttributes && iTargetStyleAttributes && iTargetStyleAttributes != "
                "iSourceStyleAttributes")) {
        return;
    }
    targetAttributes->ClearAllOverrides();
    // The whole list is taken over without a category test. UID values are written as they are;
    // ConvertUIDAttr is the step that maps them to another document.
    targetAttributes->ApplyAttributes(sourceAttributes->GetAttributeBossList());
}

void CGfxObjStylesAttrsHandler::AddMissingStyleAttrs(IVoUnknown* sourceStyle, IVoUnknown* targetWorkspace,
                                                     UID targetStyle) {
    const auto sourceAttributes = QueryAttrList(sourceStyle);
    const auto targetAttributes = QueryAttrList(UIDRef{GetDataBase(targetWorkspace), targetStyle});
    if (!Verify(sourceAttributes && targetAttributes, "iSourceStyleAttributes && iTargetStyleAttributes")) return;
    AttributeBossList missing;
    for (const Attribute& attribute : sourceAttributes->GetAttributeBossList()) {
        const ClassID attributeClass = GetClass(attribute);
        // A value that the target already has is kept, even when the source has another. With A=1
        // and B=2 in the source and A=5 in the target, the target ends with A=5 and B=2.
        if (targetAttributes->ContainsAttribute(attributeClass)) continue;
        // A foreign class is reported, and added all the same.
        Verify(CategoryOf(attributeClass), "fGraphicAttrList.Location(attrClass) >= 0");
        missing.ApplyAttribute(attribute);
    }
    if (!missing.IsEmpty()) targetAttributes->ApplyAttributes(missing);
}

void CGfxObjStylesAttrsHandler::RemoveForeignAttrs(const UIDRef& style) {
    const auto attributes = QueryAttrList(style);
    if (!attributes) return;
    // Runs backwards because removing an entry moves the later ones down. In the list A, X, B with
    // X foreign, index 2 keeps B, index 1 removes X, and index 0 is still A; a forward loop would
    // step over B after removing X.
    for (int32_t index = attributes->CountBosses() - 1; index >= 0; --index) {
        const ClassID attributeClass = attributes->GetClassN(index);
        if (!CategoryOf(attributeClass)) attributes->ClearOverride(attributeClass);
    }
}

void CGfxObjStylesAttrsHandler::SetGraphicFrameDefaults(IVoUnknown* target, IVoUnknown* workspace, bool isRootStyle) {
    const auto attributes = QueryAttrList(target);
    if (!Verify(attributes, "attrs")) return;
    // The list starts empty so that no earlier value survives: the loop below fills in just the
    // classes that are still absent.
    attributes->ClearAllOverrides();
    AddAcceptedCategories(target);

    AttributeBossList defaults;
    GfxStylesUtils::AddDefaultAttributesToList(GetDataBase(workspace), defaults);
    for (int32_t index = defaults.CountBosses() - 1; index >= 0; --index) {
        const ClassID attributeClass = defaults.GetClassN(index);
        // The defaults can hold classes of other handlers, which must not enter this list. The
        // loop runs backwards for the same reason as in RemoveForeignAttrs.
        if (!CategoryOf(attributeClass)) defaults.ClearOverride(attributeClass);
    }
    // Written before the loop below, which asks the list itself which classes are still lacking;
    // in the other order the initial values would be put in for classes that have a default.
    ApplyListToAttrs(defaults, *attributes);

    // Classes that the defaults lack take the initial value of the attribute boss itself.
    for (const auto& info : QueryServices<IObjectStyleAttrInfo>(kObjStylesAttrInfoService)) {
        const ClassID attributeClass = GetClass(info);
        if (!CategoryOf(attributeClass) || attributes->ContainsAttribute(attributeClass)) continue;
        InstantiateAllInterfaces(info);
        attributes->ApplyAttribute(info, attributeClass);
    }
    // Comes last so that the derived handler corrects a filled list and its corrections are not
    // overwritten.
    AdjustGraphicFrameDefaults(workspace, *attributes, isRootStyle);
}

void CGfxObjStylesAttrsHandler::SetTextFrameDefaults(IVoUnknown* target, IVoUnknown* workspace) {
    Verify(target && workspace, "targetBoss && ws");
    // Has to precede the text frame corrections, because it clears the list. A text frame style is
    // never treated as the root style here.
    SetGraphicFrameDefaults(target, workspace, false);
    if (const auto attributes = QueryAttrList(target)) AdjustTextFrameDefaults(workspace, *attributes);
}

void CGfxObjStylesAttrsHandler::SetFrameGridDefaults(IVoUnknown* target, IVoUnknown* workspace) {
    // A frame grid takes the text frame defaults unchanged.
    SetTextFrameDefaults(target, workspace);
}

void CGfxObjStylesAttrsHandler::FillStyleAttrsFromModel(IVoUnknown* model, IVoUnknown* target, IVoUnknown* workspace) {
    const auto attributes = QueryAttrList(target);
    if (!Verify(attributes, "styleGFXAttrs")) return;
    attributes->ClearAllOverrides();

    std::vector<VoString> applied;
    if (const auto suite = Query<IObjectStylesSuite>(model)) suite->GetAppliedObjectStyleNames(applied);
    IDataBase* database = GetDataBase(workspace);
    UID baseStyle;
    if (const auto styles = Query<IStyleGroupManager>(workspace, IID_IOBJECTSTYLEGROUPMANAGER)) {
        // A base is taken from the selection only when it shows exactly one style. With no name,
        // as when the suite is absent, or with two different names, the root style serves as the
        // base.
        baseStyle = applied.size() == 1 ? styles->FindByName(applied.front()) : styles->GetRootStyleUID();
    }
    const auto baseAttributes = QueryAttrList(UIDRef{database, baseStyle});
    // A missing base is reported but does not stop the fill; the style then gets just the values
    // that the selection gives.
    Verify(baseAttributes, "baseAttrs");

    AttributeBossList values;
    // Passing nil for the mixed list leaves out classes with several values, which the loop below
    // then treats like absent ones.
    CollectModelAttrs(model, values, nullptr);
    // What the selection does not give, mixed or absent, comes from the style that it shows.
    if (baseAttributes) {
        const AttributeBossList& base = baseAttributes->GetAttributeBossList();
        for (const ClassID attributeClass : fGraphicAttrList) {
            // The selection's own value has precedence over the base. If the selection gives one
            // value for A and several for B, A stays and B comes from the base style.
            if (values.ContainsAttribute(attributeClass)) continue;
            values.ApplyAttribute(base.QueryByClassID(attributeClass));
        }
    }
    // Works on the gathered values, so it has to run before they are written into the style's
    // list.
    if (const Utils<IStrokeStyleUtils> strokeStyles; strokeStyles) strokeStyles->AdoptStrokeStyles(values, database);
    ApplyListToAttrs(values, *attributes);
}

CategoryAttrMap CGfxObjStylesAttrsHandler::DescribeAttrs(const AttributeBossList& attributes, IVoUnknown* workspace,
                                                         const std::vector<CategoryID>* categories,
                                                         CategoryNameMap* names) const {
    CategoryAttrMap described;
    // Walks the handler's classes rather than the given list, so foreign classes are passed over
    // and the result follows the handler's order, whatever the order of `attributes`.
    for (std::size_t i = 0; i < fGraphicAttrList.size(); ++i) {
        const ClassID attributeClass = fGraphicAttrList[i];
        const CategoryID category = fGraphicAttrCategories[i];
        if (!attributes.ContainsAttribute(attributeClass)) continue;
        // An empty vector is not the same as nil: it matches no category, and nothing is
        // described.
        if (categories && std::ranges::find(*categories, category) == categories->end()) continue;
        if (IsHiddenInDescription(attributeClass)) continue;

        const Attribute attribute = attributes.QueryByClassID(attributeClass);
        const AttributeDescription pair{attribute->GetName(), attribute->DescribeValue(workspace)};
        const auto info = Query<IObjectStyleAttrInfo>(attribute);
        const IObjectStyleAttrInfo::Category own = info ? info->GetCategory() : IObjectStyleAttrInfo::Category{};
        Verify(own.id == category, "myCategoryID == categoryID");
        // Tests the category that the attribute itself reports. An attribute without the
        // information interface has an empty one, so it is reported above but still described.
        if (own.id == kObjStylesGfxHiddenCategory || own.id == kObjStylesGfxUndescribedCategory) continue;

        const auto entry = std::ranges::find(described, category, &CategoryAttrEntry::categoryID);
        if (entry == described.end()) {
            // Entries are opened on the first described attribute, so a category whose attributes
            // are all left out does not appear.
            described.push_back({category, {pair}});
        } else if (std::ranges::find(entry->attributes, pair) == entry->attributes.end()) {
            // Reached for a pair that the category does not have yet. Two classes that both read
            // "Weight: 1 pt" give one entry, while "Weight: 1 pt" and "Weight: 2 pt" give two.
            entry->attributes.push_back(pair);
        }
        // Placed after the tests above so that a name is added just for a category that has an
        // entry; GetStyleDescription checks that the two counts agree.
        if (names && std::ranges::find(*names, category, &CategoryNameEntry::categoryID) == names->end()) {
            names->push_back({category, own.name});
        }
    }
    return described;
}

CategoryAttrMap CGfxObjStylesAttrsHandler::GetStyleDescription(IVoUnknown* style, IVoUnknown* workspace,
                                                               CategoryNameMap& names) {
    // Cleared before the early return, so the caller gets no old names with an empty description.
    // DescribeAttrs only appends, and names left from before would upset the count check below.
    names.clear();
    const auto attributes = QueryAttrList(style);
    const auto enabled = QueryEnabledCategories(style);
    if (!attributes || !enabled) return {};
    CategoryAttrMap described =
        DescribeAttrs(attributes->GetAttributeBossList(), workspace, &enabled->GetCategories(), &names);
    Verify(described.size() == names.size(), "categoryAttrMap.size() == categoryNameMap.size()");
    return described;
}

void CGfxObjStylesAttrsHandler::ConvertUIDAttr(IUIDConverter& converter, IDataBase* targetDataBase,
                                               IObjectAttributeList& attributes, IVoUnknown* targetWorkspace,
                                               IDataBase* sourceDataBase, ClassID attributeClass, UIDKind kind) const {
    // A list without this class is left as it is; no attribute is added to it.
    const auto old = attributes.QueryByClassID(attributeClass, IID_IGRAPHICATTRIBUTEINFO);
    if (!old) return;
    const auto oldUID = Query<IAttrUIDData>(old);
    if (!Verify(oldUID, "uidData")) return;
    // The converted value goes into a new object, because attributes do not change once a list
    // holds them and the old one may be shared with other lists.
    const auto converted = CreateObject<IAttrUIDData>(attributeClass);
    if (!converted) return;

    // An attribute that names no object skips the mapping, and the new attribute keeps the UID it
    // was created with.
    if (const UID uid = oldUID->Get()) {
        const UID mapped = MapToTargetDocument(&converter, sourceDataBase, uid, targetDataBase, this);
        converted->Set(mapped);
        // With no counterpart the attribute is set to name nothing, and nothing is listed in the
        // target workspace.
        if (mapped) {
            if (kind == UIDKind::kSwatch) {
                const auto swatches = Query<ISwatchList>(targetWorkspace);
                // The search keeps a swatch from being listed twice when several attributes name
                // it.
                if (swatches && std::ranges::find(swatches->GetSwatches(), mapped) == swatches->GetSwatches().end()) {
                    swatches->Add(mapped);
                }
            } else {
                ListStrokeStyle(targetWorkspace, Query<IAttrClassIDData>(old)->Get(), mapped);
            }
        }
    }
    // Stands outside the UID test because the stroke type is held apart from the UID and has to be
    // carried over even when no style object is named.
    if (kind == UIDKind::kStrokeStyle) {
        Query<IAttrClassIDData>(converted)->Set(Query<IAttrClassIDData>(old)->Get());
    }
    attributes.ApplyAttribute(converted, attributeClass);
}

UID MapToTargetDocument(IUIDConverter* converter, IDataBase* source, UID uid, IDataBase* target,
                        const IVoUnknown* requester) {
    const auto mappings = QuerySession<IStyleMappingSession>();
    // Earlier mappings are asked first, so repeated uses of one source object lead to the same
    // target object without a second conversion. Without a session mapping, each call goes to the
    // converter.
    UID mapped = mappings ? mappings->GetMappedStyle(source, target, uid) : kInvalidUID;
    if (!mapped && converter) {
        mapped = converter->ConvertUID(source, uid, target, requester);
        // The result is recorded even when the converter finds no counterpart. An invalid UID
        // fails the test above, so a later call asks the converter again.
        if (mappings) mappings->RecordMapping(source, target, uid, mapped);
    }
    return mapped;
}

void ListStrokeStyle(IVoUnknown* workspace, ClassID kind, UID style) {
    const auto strokeStyles = Query<IStrokeStyleList>(workspace);
    // The check makes repeated calls harmless: a style that is already listed under this kind is
    // not added again. A workspace without a stroke style list is left alone.
    if (strokeStyles && !strokeStyles->Contains(kind, style)) strokeStyles->Add(style);
}
