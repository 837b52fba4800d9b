#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "host/objectmodel/IDType.h"
#include "host/values/VoReal.h"

/// A little-endian stream of stored data. One call both reads and writes a field, so that a format is written down
/// once. A read past the end fails the stream; a failed stream stays failed and reads zeros.
class IVoStream {
    static_assert(std::endian::native == std::endian::little);

public:
    virtual bool IsReading() const = 0;
    bool IsWriting() const { return !IsReading(); }

    /// The bytes that are left to read; 0 when writing.
    virtual std::size_t GetRemainingLength() const = 0;

    bool HasFailed() const { return failed_; }
    void Fail() { failed_ = true; }

    /// Ends the stream: a stream to a file puts what was written there, and fails when it cannot. Nothing is
    /// transferred afterwards.
    virtual void Close() {}

    virtual void XferBytes(void* bytes, std::size_t length) = 0;

    /// An object that the writer merely refers to. A duplicate refers to the same one, unless that is copied too.
    virtual void XferReference(UID& uid) { XferID(uid); }

    /// An object that the writer owns: it is duplicated and deleted with its owner.
    virtual void XferObject(UID& uid) { XferID(uid); }

    /// Whether the stream needs the objects that the writer owns. One that only looks for references does not.
    virtual bool WantsOwnedObjects() const { return true; }

    void XferByte(uint8_t& value) { XferBytes(&value, sizeof value); }
    void XferInt16(int16_t& value) { XferBytes(&value, sizeof value); }
    void XferInt32(int32_t& value) { XferBytes(&value, sizeof value); }
    void XferReal(VoReal& value) { XferBytes(&value, sizeof value); }

    /// Sixteen bits.
    void XferBool(bool& value) { XferAs<int16_t>(value); }

    /// An enumeration, boolean or integer that is stored as the integer type `Stored`.
    template <class Stored, class Value>
    void XferAs(Value& value) {
        auto stored = static_cast<Stored>(value);
        XferBytes(&stored, sizeof stored);
        if (IsReading()) value = static_cast<Value>(stored);
    }

    template <class Tag>
    void XferID(IDType<Tag>& id) {
        XferBytes(&id, sizeof id);
    }

    /// Writes `count`, or reads one, as an int32 and returns it. A count that is negative, or whose elements of at
    /// least `elementSize` bytes cannot fit in what remains, fails the stream and gives 0.
    std::size_t XferCount(std::size_t count, std::size_t elementSize) {
        auto stored = static_cast<int32_t>(count);
        XferInt32(stored);
        if (IsWriting()) return count;
        if (stored < 0 || static_cast<std::size_t>(stored) * elementSize > GetRemainingLength()) Fail();
        return HasFailed() ? 0 : static_cast<std::size_t>(stored);
    }

    /// A count and that many elements, each through `xfer(element)`. A failed read leaves the list empty.
    template <class Element, class Xfer>
    void XferList(std::vector<Element>& list, std::size_t elementSize, Xfer xfer) {
        const std::size_t count = XferCount(list.size(), elementSize);
        if (IsReading()) list.assign(count, Element{});
        for (std::size_t i = 0; i < count && !HasFailed(); ++i) xfer(list[i]);
        if (IsReading() && HasFailed()) list.clear();
    }

    /// A count and that many owned objects, which a stream that wants none passes over whole.
    void XferObjectList(std::vector<UID>& list) {
        if (WantsOwnedObjects()) XferList(list, sizeof(UID), [this](UID& uid) { XferObject(uid); });
    }

protected:
    ~IVoStream() = default;

private:
    bool failed_ = false;
};
