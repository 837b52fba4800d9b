#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "host/values/IVoStream.h"

/// Appends to a string of bytes, which outlives it.
class WriteStream : public IVoStream {
public:
    explicit WriteStream(std::string& bytes) : bytes_(bytes) {}

    bool IsReading() const final { return false; }
    std::size_t GetRemainingLength() const final { return 0; }
    void XferBytes(void* bytes, std::size_t length) final { bytes_.append(static_cast<const char*>(bytes), length); }

private:
    std::string& bytes_;
};

/// Reads bytes that outlive it.
class ReadStream : public IVoStream {
public:
    explicit ReadStream(std::string_view bytes) : rest_(bytes) {}
    // Shared pointers own some, and another class extends it.
    virtual ~ReadStream() = default;

    bool IsReading() const final { return true; }
    std::size_t GetRemainingLength() const final { return rest_.size(); }

    void XferBytes(void* bytes, std::size_t length) final {
        if (length > rest_.size()) Fail();
        if (HasFailed()) {
            std::fill_n(static_cast<char*>(bytes), length, '\0');
            return;
        }
        // Most fields are numbers: copies of a known size need no call.
        switch (length) {
            case 2: std::memcpy(bytes, rest_.data(), 2); break;
            case 4: std::memcpy(bytes, rest_.data(), 4); break;
            case 8: std::memcpy(bytes, rest_.data(), 8); break;
            default: std::copy_n(rest_.data(), length, static_cast<char*>(bytes));
        }
        rest_.remove_prefix(length);
    }

private:
    std::string_view rest_;
};
