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
    void XferBytes(void* bytes, std::size_t length) final {
        const auto* from = static_cast<const char*>(bytes);
        // Most fields are numbers: appends of a known size copy without a call.
        switch (length) {
            case 2: bytes_.append(from, 2); break;
            case 4: bytes_.append(from, 4); break;
            case 8: bytes_.append(from, 8); break;
            default: bytes_.append(from, length);
        }
    }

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
        if (length > rest_.size() || HasFailed()) [[unlikely]] {
            return ReadPastTheEnd(bytes, length);
        }
        // Most fields are numbers: copies of a known size need no call, and the way to them no frame.
        switch (length) {
            case 2: std::memcpy(bytes, rest_.data(), 2); break;
            case 4: std::memcpy(bytes, rest_.data(), 4); break;
            case 8: std::memcpy(bytes, rest_.data(), 8); break;
            default: return Copy(bytes, length);
        }
        rest_.remove_prefix(length);
    }

private:
    [[gnu::noinline]] void Copy(void* bytes, std::size_t length) {
        std::copy_n(rest_.data(), length, static_cast<char*>(bytes));
        rest_.remove_prefix(length);
    }

    [[gnu::noinline]] void ReadPastTheEnd(void* bytes, std::size_t length) {
        if (length > rest_.size()) Fail();
        std::fill_n(static_cast<char*>(bytes), length, '\0');
    }

    std::string_view rest_;
};
