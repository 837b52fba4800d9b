#pragma once

#include "host/values/ErrorCode.h"

inline constexpr ErrorCode kOutOfBoundsError = 0x2C01;  ///< The item would leave its allowed area.
inline constexpr ErrorCode kTooSmallError = 0x2C02;
inline constexpr ErrorCode kTooLargeError = 0x2C03;  ///< Too far beyond the allowed area, or not finite.
inline constexpr ErrorCode kSingularMatrixError = 0x2C04;
/// A line or point would gain a dimension, or a shape lose one.
inline constexpr ErrorCode kDegenerateResizeError = 0x2C05;
inline constexpr ErrorCode kInvalidBoundsError = 0x2C06;  ///< Empty bounds, or not one rectangle per item.
inline constexpr ErrorCode kInvalidPathError = 0x2C07;    ///< No such path, or the point is unchanged.
inline constexpr ErrorCode kInvalidPointIndexError = 0x2C08;
inline constexpr ErrorCode kSkewTooLargeError = 0x2C09;
inline constexpr ErrorCode kItemLockedError = 0x2C0A;
inline constexpr ErrorCode kDifferentParentError = 0x2C0D;  ///< The reference item is not a sibling.
inline constexpr ErrorCode kInlineOutOfBoundsError = 0x2C0E;

inline constexpr ErrorCode kNoValueError = 0x2C11;      ///< No item has the property.
inline constexpr ErrorCode kMixedValuesError = 0x2C12;  ///< The items disagree.
inline constexpr ErrorCode kNoCreationTargetError = 0x2C13;
inline constexpr ErrorCode kNoImageInfoError = 0x2C14;
inline constexpr ErrorCode kNotMasterItemError = 0x2C17;    ///< The item is not tied to a master item.
inline constexpr ErrorCode kNothingToRepeatError = 0x2C18;  ///< No transformation is recorded.
inline constexpr ErrorCode kDifferentDocumentError = 0x2C1D;
inline constexpr ErrorCode kInPlaceGunError = 0x2C20;

inline constexpr ErrorCode kNoPlacedContentError = 0x2C21;
inline constexpr ErrorCode kNoMetadataError = 0x2C22;
inline constexpr ErrorCode kNoMetadataPropertyError = 0x2C23;
inline constexpr ErrorCode kMetadataIsStructureError = 0x2C24;
inline constexpr ErrorCode kMetadataIsArrayError = 0x2C25;
inline constexpr ErrorCode kNoXMLElementError = 0x2C26;
inline constexpr ErrorCode kNoXMLAttributeError = 0x2C27;
inline constexpr ErrorCode kMixedMetadataError = 0x2C28;
inline constexpr ErrorCode kMixedXMLAttributesError = 0x2C29;
inline constexpr ErrorCode kInvalidEpubTypeError = 0x2C2A;
inline constexpr ErrorCode kInvalidSizeNumberError = 0x2C2B;  ///< A custom size has no leading number.
inline constexpr ErrorCode kInvalidSizeUnitError = 0x2C2C;    ///< A custom size has no known unit.
inline constexpr ErrorCode kInvalidLabelSourceError = 0x2C30;
inline constexpr ErrorCode kNoImageDataError = 0x2C31;

inline constexpr ErrorCode kFlexInvalidDirectionOrSizeMode = 0x2C33;
inline constexpr ErrorCode kFlexInvalidWrap = 0x2C34;
inline constexpr ErrorCode kFlexInvalidJustification = 0x2C35;
inline constexpr ErrorCode kFlexInvalidAlignItems = 0x2C36;
inline constexpr ErrorCode kFlexInvalidAlignContent = 0x2C37;
inline constexpr ErrorCode kFlexNullObject = 0x2C39;
