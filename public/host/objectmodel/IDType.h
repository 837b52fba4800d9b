#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

/// A 32-bit identifier. The number spaces reuse each other's numbers, so each has a type of its own.
/// Zero identifies nothing and tests false.
template <class Tag>
class IDType {
public:
    constexpr IDType() = default;
    constexpr explicit IDType(uint32_t value) : value_(value) {}

    constexpr uint32_t Get() const { return value_; }
    constexpr explicit operator bool() const { return value_ != 0; }
    constexpr auto operator<=>(const IDType&) const = default;

private:
    uint32_t value_ = 0;
};

using VoIID = IDType<struct InterfaceTag>;  ///< An interface, or the protocol of a broadcast.
using ClassID = IDType<struct ClassTag>;    ///< A boss class, or the change that a broadcast reports.
using ImplementationID = IDType<struct ImplementationTag>;
using PluginID = IDType<struct PluginTag>;
using ServiceID = IDType<struct ServiceTag>;
using CategoryID = IDType<struct CategoryTag>;  ///< A family of attributes that an object style can enable.
using ScriptID = IDType<struct ScriptTag>;
using UID = IDType<struct UIDTag>;  ///< A persistent object within its database.

inline constexpr UID kInvalidUID;
inline constexpr ClassID kInvalidClass;

/// The script ID of four characters. Case matters, and so do trailing blanks.
constexpr ScriptID MakeScriptID(const char* code) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(code[i]);
    return ScriptID(value);
}

consteval ScriptID operator""_id(const char* code, std::size_t length) {
    if (length != 4) throw "a script ID has four characters";
    return MakeScriptID(code);
}

template <class Tag>
struct std::hash<IDType<Tag>> {
    std::size_t operator()(IDType<Tag> id) const noexcept { return id.Get(); }
};
