/*
 * Translates between the names of script IDs and their codes, in both directions, from one table
 * that the two .inc lists fill at compile time. A constant's prefix tells its kind, so the same
 * word can name a class and a property without a clash. ParseID goes through a hash map made from
 * the table; the other functions scan the table itself, which suits messages and listings.
 */
#include "runner/ScriptNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ostream>
#include <unordered_map>

#include "pageitems/scripting/ScriptIDs.h"
#include "runner/RequestError.h"

namespace {

struct NamedID {
    std::string_view constant;
    ScriptID id;
    std::string_view about = {};  ///< What the ID means, where its name does not tell it.

    // Cuts at the first underscore: p_GeometricBounds gives GeometricBounds, and a later
    // underscore would stay in the name.
    std::string_view Name() const { return constant.substr(constant.find('_') + 1); }
};

// A third argument of an entry becomes its about text; __VA_OPT__ drops the comma where there is
// none.
constexpr NamedID kNamedIDs[] = {
#define SCRIPT_ID(name, code, ...) {#name, name __VA_OPT__(, ) __VA_ARGS__},
#include "host/scripting/HostScriptIDs.inc"
#include "pageitems/scripting/ScriptIDs.inc"
#undef SCRIPT_ID
};

struct KindInfo {
    std::string_view prefix;
    std::string_view noun;
};

/// In the order of `IDKind`.
constexpr KindInfo kKinds[] = {{"c_", "class"}, {"m_", "method"}, {"p_", "property"}, {"en_", "enumeration"}};

const KindInfo& InfoOf(IDKind kind) { return kKinds[static_cast<int>(kind)]; }

/// For a text that is no name of its kind: the name that differs only in case, else where to look.
std::string AdviceOn(IDKind kind, std::string_view text) {
    // Taken as unsigned char, because tolower is undefined for a negative value.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const NamedID& named : kNamedIDs) {
        if (named.constant.starts_with(InfoOf(kind).prefix) &&
            std::ranges::equal(named.Name(), text, {}, lower, lower)) {
            return "write \"" + std::string(named.Name()) + '"';
        }
    }
    return "pagehost --ids lists them";
}

}  // namespace

ScriptID ParseID(IDKind kind, std::string_view text) {
    // Built at the first call and then kept. Its keys view string literals, so they stay valid.
    static const auto byConstant = [] {
        std::unordered_map<std::string_view, ScriptID> ids;
        for (const NamedID& named : kNamedIDs) ids.emplace(named.constant, named.id);
        return ids;
    }();
    // The constant is put together where it fits, so that most look-ups make no string of their own.
    const std::string_view prefix = InfoOf(kind).prefix;
    std::array<char, 64> room;
    // Declared outside the branch, because constant may view it until the look-up is done.
    std::string made;
    std::string_view constant;
    if (prefix.size() + text.size() <= room.size()) {
        std::ranges::copy(text, std::ranges::copy(prefix, room.begin()).out);
        constant = {room.data(), prefix.size() + text.size()};
    } else {
        made = std::string(prefix).append(text);
        constant = made;
    }
    const auto found = byConstant.find(constant);
    if (found != byConstant.end()) return found->second;

    // Tried after the names, so a four-letter name wins over a code spelt the same. Any four
    // printable ASCII characters pass, the space included, whether or not the table knows the
    // code.
    const bool isCode = text.size() == 4 && std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
    if (isCode) return MakeScriptID(text.data());
    throw RequestError("there is no " + std::string(InfoOf(kind).noun) + " \"" + std::string(text) + "\"; " +
                       AdviceOn(kind, text));
}

std::string DescribeID(IDKind kind, ScriptID id) {
    const NamedID* best = nullptr;
    for (const NamedID& named : kNamedIDs) {
        // No failure is about an enumeration that happens to share the code.
        if (kind != IDKind::kEnumeration && named.constant.starts_with(InfoOf(IDKind::kEnumeration).prefix)) continue;
        // The first match of whatever kind is held as a stopgap, and a match of the wanted kind
        // replaces it.
        if (named.id == id && (!best || named.constant.starts_with(InfoOf(kind).prefix))) best = &named;
    }
    const std::string code = "'" + CodeOf(id) + "'";
    return best ? std::string(best->Name()) + " (" + code + ")" : code;
}

bool IsNamed(IDKind kind, ScriptID id) {
    return std::ranges::any_of(kNamedIDs, [&](const NamedID& named) {
        return named.id == id && named.constant.starts_with(InfoOf(kind).prefix);
    });
}

std::string_view AboutID(IDKind kind, ScriptID id) {
    const auto named = std::ranges::find_if(kNamedIDs, [&](const NamedID& named) {
        return named.id == id && named.constant.starts_with(InfoOf(kind).prefix);
    });
    return named == std::end(kNamedIDs) ? std::string_view() : named->about;
}

void ListIDs(std::ostream& out) {
    // The table is passed once for each kind, which groups the output without sorting: property
    // 'gbnd' GeometricBounds.
    for (const auto& [prefix, noun] : kKinds) {
        for (const NamedID& named : kNamedIDs) {
            if (!named.constant.starts_with(prefix)) continue;
            out << noun << " '" << CodeOf(named.id) << "' " << named.Name();
            if (!named.about.empty()) out << ": " << named.about;
            out << '\n';
        }
    }
}
