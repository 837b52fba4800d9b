#pragma once

#include <algorithm>

#include "host/objectmodel/Assert.h"
#include "host/scripting/CodeTable.h"
#include "pageitems/align/AlignCommands.h"
#include "pageitems/scripting/ScriptIDs.h"

/// A reference, as commands know it and as the session stores it.
struct AlignToChoice {
    AlignTo reference;
    AlignToAction action;
};

inline constexpr CodeTable<AlignToChoice> kAlignToCodes{
    {en_AlignToItems, {AlignTo::kSelection, AlignToAction::kSelection}},
    {en_AlignToKeyObject, {AlignTo::kKeyObject, AlignToAction::kKeyObject}},
    {en_AlignToPage, {AlignTo::kPage, AlignToAction::kPage}},
    {en_AlignToSpread, {AlignTo::kSpread, AlignToAction::kSpread}},
    {en_AlignToMargins, {AlignTo::kMargins, AlignToAction::kMargins}},
    {en_CodeToBl, {AlignTo::kBleed, AlignToAction::kBleed}},
};

/// The row of the session's setting. An unknown action is reported, and stands for the selection.
inline const CodeTable<AlignToChoice>::Row& SessionAlignTo() {
    const AlignToAction action = QuerySessionPreferences<IActionIDData>()->GetActionID();
    const auto* row = std::ranges::find(kAlignToCodes, action, [](const auto& each) { return each.value.action; });
    const bool isKnown = Verify(row != kAlignToCodes.end(),
                                "unknown action ID AlignDistributePropertiesScriptProvider::AccessAlignType()");
    return isKnown ? *row : *kAlignToCodes.begin();
}

inline InterfacePtr<IDistributeOffsetData> QuerySessionOffsets(OffsetRecord record) {
    return QuerySessionPreferences<IDistributeOffsetData>(IIDOf(record));
}
