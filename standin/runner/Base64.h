#pragma once

#include <cstdint>
#include <span>
#include <string>

/// Appends the bytes in base 64, with `=` padding to whole groups of four.
void AppendBase64(std::span<const uint8_t> bytes, std::string& text);
