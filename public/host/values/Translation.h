#pragma once

#include <initializer_list>

#include "host/values/VoString.h"

/// The user's words for a key. An unknown key stands for itself, as does text that is no key.
VoString Translated(const VoString& key);

/// Puts the first parameter in place of each "^1", the second in place of each "^2", and so on up to nine. Markers in
/// the parameters themselves, and those without a parameter, stay.
VoString ReplaceStringParameters(const VoString& text, std::initializer_list<VoString> parameters);
