/*
 * Pairs the enumerators that scripts use with the settings of the flex records, in one table for
 * each kind of setting. The script provider takes a table as a template argument and uses it both
 * ways: to answer a stored value and to turn a given code into one.
 */
#pragma once

#include "host/scripting/CodeTable.h"
#include "pageitems/flexlayout/FlexAttrs.h"
#include "pageitems/scripting/ScriptIDs.h"

// The settings that scripts can name. A record may hold others.

inline constexpr CodeTable<FlexSizeMode> kFlexSizeModeCodes{
    {en_FlexFixed, FlexSizeMode::kFixed},
    {en_FlexAuto, FlexSizeMode::kHug},
    {en_FlexFill, FlexSizeMode::kFill},
};

inline constexpr CodeTable<FlexDirection> kFlexDirectionCodes{
    {en_FlexRow, FlexDirection::kRow},
    {en_FlexRowReverse, FlexDirection::kRowReverse},
    {en_FlexColumn, FlexDirection::kColumn},
    {en_FlexColumnReverse, FlexDirection::kColumnReverse},
};

inline constexpr CodeTable<FlexWrap> kFlexWrapCodes{
    {en_FlexNoWrap, FlexWrap::kNoWrap},
    {en_FlexWrap, FlexWrap::kWrap},
    {en_FlexWrapReverse, FlexWrap::kWrapReverse},
};

// A code has a meaning only within its table: en_FlexStart, en_FlexCenter and en_FlexEnd recur in
// both alignment tables below with values of other enumerations.
inline constexpr CodeTable<FlexJustification> kFlexJustificationCodes{
    {en_FlexStart, FlexJustification::kStart},
    {en_FlexCenter, FlexJustification::kCenter},
    {en_FlexEnd, FlexJustification::kEnd},
    {en_FlexSpaceBetween, FlexJustification::kSpaceBetween},
    {en_FlexSpaceAround, FlexJustification::kSpaceAround},
    {en_FlexSpaceEvenly, FlexJustification::kSpaceEvenly},
};

// en_FlexAuto is kAuto here but kHug among the size modes. Stretching and baseline alignment,
// which layout supports, have no code.
inline constexpr CodeTable<FlexAlignItems> kFlexAlignItemsCodes{
    {en_FlexAuto, FlexAlignItems::kAuto},
    {en_FlexStart, FlexAlignItems::kStart},
    {en_FlexEnd, FlexAlignItems::kEnd},
    {en_FlexCenter, FlexAlignItems::kCenter},
};

inline constexpr CodeTable<FlexAlignContent> kFlexAlignContentCodes{
    {en_FlexAuto, FlexAlignContent::kAuto},
    {en_FlexStart, FlexAlignContent::kStart},
    {en_FlexCenter, FlexAlignContent::kCenter},
    {en_FlexEnd, FlexAlignContent::kEnd},
};

inline constexpr CodeTable<FlexClipContent> kFlexClipContentCodes{
    {en_FlexDoNotClipContent, FlexClipContent::kDontClip},
    {en_FlexClipContent, FlexClipContent::kClip},
};
