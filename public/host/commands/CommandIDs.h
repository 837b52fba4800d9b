#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_ICLASSIDDATA{0x16C};
inline constexpr VoIID IID_ICOMMAND{0x1001};
inline constexpr VoIID IID_IINTDATA{0x1002};
inline constexpr VoIID IID_IBOOLDATA{0x1003};
inline constexpr VoIID IID_IUIDDATA{0x1004};
inline constexpr VoIID IID_IUIDLISTDATA{0x1006};
inline constexpr VoIID IID_ISTRINGDATA{0x1007};
inline constexpr VoIID IID_IREALDATA{0x1008};
inline constexpr VoIID IID_ISTRINGLISTDATA{0x102B};
inline constexpr VoIID IID_IFILEDATA{0xE03};
inline constexpr VoIID IID_IDYNAMICCMDSTATE{0x100C};
inline constexpr VoIID IID_ICOMPOUNDCMDDATA{0x100F};
inline constexpr VoIID IID_ICOMMANDCHECKER{0x2C1C};

/// Runs its children in order and stops at an error. Its item list becomes the items that its item compounds made.
inline constexpr ClassID kCompoundCmdBoss{0x1017};

/// Runs its children in order, giving the item that the first one made to the others.
inline constexpr ClassID kItemCompoundCmdBoss{0x1022};
