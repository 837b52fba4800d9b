/*
 * Numbers the interfaces and boss classes of flexible layout, apart from their declarations; the
 * interface headers beside it take their `kIID` from here, so a query by type asks for the number
 * given here.
 */
#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IFLEXLAYOUTCONTAINERATTRIBUTES{0x2CAB};
inline constexpr VoIID IID_IFLEXLAYOUTCONTENTATTRIBUTES{0x2CAC};
inline constexpr VoIID IID_IFLEXLAYOUTUTILS{0x2CAD};
inline constexpr VoIID IID_IFLEXLAYOUTYOGAUTILS{0x2CAE};
inline constexpr VoIID IID_IFLEXLAYOUTSCRIPTUTILS{0x2CAF};
inline constexpr VoIID IID_IFLEXLAYOUTFACADE{0x2CB0};
inline constexpr VoIID IID_IFLEXLAYOUTOPTIONSDATA{0x2CB1};
inline constexpr VoIID IID_IFLEXLAYOUTPREFERENCES{0x2CB2};
inline constexpr VoIID IID_IFLEXINVALIDATIONTABLE{0x2CB3};
inline constexpr VoIID IID_IFLEXSELECTIONUTILS{0x2CB4};

/* The class numbers have gaps, unlike the interface numbers above: 0x1E20B is followed by 0x1E20D,
   so don't count on from a neighbour. */
inline constexpr ClassID kFlexLayoutObjectBoss{0x1B992};
inline constexpr ClassID kFlexLayoutOptionsDataBoss{0x1B990};
inline constexpr ClassID kSetFlexAttributesCmdBoss{0x1E20A};
inline constexpr ClassID kSetFlexPreferencesCmdBoss{0x1E20B};
inline constexpr ClassID kSetFlexContentAttributesCmdBoss{0x1E20D};
inline constexpr ClassID kSetAppDefaultsFlexAttrCmdBoss{0x1E20F};
inline constexpr ClassID kFlexLayoutListenerBoss{0x1E2A6};
