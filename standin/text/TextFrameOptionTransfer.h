/*
 * Lays down, field by field, how each group of options is streamed, with one function for both
 * reading and writing. The order of the calls is the format: no names or tags go along, so moving,
 * adding or dropping a call makes data that is already stored read into the wrong fields.
 * `TextFramePrefs` uses the general options, and the stored groups use the other three.
 */
#pragma once

#include "host/text/TextFrameOptions.h"
#include "host/values/IVoStream.h"

// The stored forms of the text-frame options that frames and workspaces keep. Enumerations go as 32 bits.

inline void XferColumns(IVoStream& stream, TextFrameColumns& columns) {
    stream.XferInt32(columns.numberOfColumns);
    stream.XferBool(columns.useFixedWidthColumns);
    stream.XferReal(columns.columnWidth);
    stream.XferBool(columns.useFlexibleWidthColumns);
    stream.XferReal(columns.flexibleColumnWidthMax);
    stream.XferReal(columns.gutterWidth);
}

inline void XferAutoSize(IVoStream& stream, TextFrameAutoSize& autoSize) {
    // The explicit `int32_t` fixes the stored width, so it does not hang on the underlying type of
    // the enumeration.
    stream.XferAs<int32_t>(autoSize.dimension);
    stream.XferAs<int32_t>(autoSize.refPoint);
    stream.XferBool(autoSize.hasMinHeight);
    stream.XferReal(autoSize.minHeight);
    stream.XferBool(autoSize.hasMinWidth);
    stream.XferReal(autoSize.minWidth);
    stream.XferBool(autoSize.noLineBreak);
}

// The column and auto-size parts are nested in place, without a length of their own, so a change
// to either shifts what follows it in this group.
inline void XferGeneralOptions(IVoStream& stream, TextFrameGeneralOptions& options) {
    XferColumns(stream, options.columns);
    stream.XferReal(options.insets.left);
    stream.XferReal(options.insets.top);
    stream.XferReal(options.insets.right);
    stream.XferReal(options.insets.bottom);
    stream.XferBool(options.ignoreWrap);
    stream.XferAs<int32_t>(options.verticalJustify);
    stream.XferReal(options.maxVJInterParaSpace);
    stream.XferBool(options.vjBalanceColumns);
    stream.XferAs<int32_t>(options.firstLineOffset);
    stream.XferReal(options.minFirstLineOffset);
    XferAutoSize(stream, options.autoSize);
}

inline void XferBaselineFrameGrid(IVoStream& stream, BaselineFrameGrid& grid) {
    // This order is not that of `TEXT_FRAME_OPTION_MEMBERS`, which names `relativeOption` before
    // `startingOffset`; the stored form goes by the calls here.
    stream.XferBool(grid.useCustomGrid);
    stream.XferReal(grid.startingOffset);
    stream.XferAs<int32_t>(grid.relativeOption);
    stream.XferReal(grid.increment);
    stream.XferReference(grid.color);
}

inline void XferFootnoteOptions(IVoStream& stream, TextFrameFootnoteOptions& options) {
    stream.XferBool(options.enableOverrides);
    stream.XferBool(options.spanFootnotesAcross);
    stream.XferReal(options.minimumSpacing);
    stream.XferReal(options.spaceBetweenFootnotes);
}

inline void XferVerticalColumnRule(IVoStream& stream, VerticalColumnRule& rule) {
    stream.XferBool(rule.useVerticalRule);
    stream.XferReal(rule.offset);
    stream.XferReal(rule.topInset);
    stream.XferBool(rule.insetChain);
    stream.XferReal(rule.bottomInset);
    stream.XferReal(rule.strokeWidth);
    stream.XferReference(rule.strokeColor);
    // The stroke type goes as two values, its kind and then its style, through different calls of
    // the stream.
    stream.XferID(rule.strokeType.kind);
    stream.XferReference(rule.strokeType.style);
    stream.XferReal(rule.tint);
    stream.XferBool(rule.overprint);
    // The height mode is part of the stored rule, although `kRuleFields` leaves it out.
    stream.XferAs<int32_t>(rule.heightMode);
}
