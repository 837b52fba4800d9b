/*
 * Rewrites one object style record field by field, reading the whole of it before writing any.
 * Both streams must keep the same field order; only the key's width differs.
 */
#include "pageitems/basic/conversion/ObjectStyleInfoConversion.h"

#include "host/objectmodel/Utils.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/values/GlobalTime.h"
#include "host/values/VoString.h"

void ConvertObjectStyleInfoShortcut(IVoStream& in, IVoStream& out) {
    UID basedOn;
    VoString name;
    // Unsigned, so that a code such as 0x8001 does not turn negative when widened.
    uint16_t oldKey = 0;
    int16_t modifiers = 0;
    GlobalTime timeStamp;

    in.XferReference(basedOn);
    name.ReadWrite(in);
    in.XferAs<int16_t>(oldKey);
    in.XferInt16(modifiers);
    timeStamp.ReadWrite(in);

    // Without the host's mapping the old code stands for itself.
    const Utils<IPrivateStyleUtils> styles;
    VirtualKey key = styles ? styles->ConvertShortcutKey(oldKey) : VirtualKey{oldKey};
    out.XferReference(basedOn);
    name.ReadWrite(out);
    out.XferAs<int32_t>(key);
    out.XferInt16(modifiers);
    timeStamp.ReadWrite(out);
}
