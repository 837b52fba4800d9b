/*
 * Fixes the IDs by which model change listeners are found.
 */
#pragma once

#include "host/objectmodel/IDType.h"

inline constexpr VoIID IID_IM2MMESSAGELISTENER{0x70012};

inline constexpr ServiceID kModelChangeListenerService{0x70013};
