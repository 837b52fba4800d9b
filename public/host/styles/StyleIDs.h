#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IOBJECTSTYLEGROUPMANAGER{0x1B924};  ///< The IStyleGroupManager of object styles.
inline constexpr VoIID IID_IOBJECTSTYLEUIDDATA{0x1B908};
inline constexpr VoIID IID_IPARASTYLEUIDDATA{0x1B918};
inline constexpr VoIID IID_IATTRTARGETDATA{0x1018};
inline constexpr VoIID IID_ISTYLEMAPPINGSESSION{0x159};
inline constexpr VoIID IID_ISTYLESCRIPTUTILS{0x23E};
inline constexpr VoIID IID_IPRIVATESTYLEUTILS{0xCA11};
/// IStyleLayoutUtils: the page that a style's position refers to.
inline constexpr VoIID IID_ISTYLELAYOUTUTILS{0x6E4B};
/// IPageItemOverrides: where an item departs from its style's layout.
inline constexpr VoIID IID_IPAGEITEMOVERRIDES{0x6E4D};
inline constexpr VoIID IID_IFINDCHANGEOBJECTOPTIONS{0x8401};
