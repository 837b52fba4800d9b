#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "host/commands/CommandIDs.h"
#include "host/objectmodel/ObjectModelIDs.h"

/// How undo treats the data of an implementation that has a ReadWrite hook. All of them are saved.
enum class Storage {
    kSnapshots,    ///< `PreDirty` takes a snapshot.
    kEdits,        ///< The implementation records small edits of its own, and never calls `PreDirty`.
    kCache,        ///< Derived from other data: never restored, and no modification of the document.
    kOutsideUndo,  ///< Never restored.
};

/// One interface of a boss class. While its implementation is not installed, queries for it answer nil.
struct InterfaceRow {
    VoIID iid;
    ImplementationID implementation;
    Storage storage = Storage::kSnapshots;
};

/// The stand-in's own implementations and classes are known by name. Their IDs are hashes with the top bit set.
constexpr uint32_t kNamedIDBit = 0x8000'0000;

constexpr uint32_t HashName(std::string_view name) {
    uint32_t hash = 2166136261;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619;
    return hash | kNamedIDBit;
}

consteval ImplementationID operator""_impl(const char* name, std::size_t length) {
    return ImplementationID(HashName({name, length}));
}

consteval ClassID operator""_class(const char* name, std::size_t length) { return ClassID(HashName({name, length})); }

/// The interfaces that nearly every request asks of a page item, most asked first. Their rows come first in every
/// class, so that a boss keeps them in a few neighbouring cache lines: a pass over many items then waits on memory
/// less often. The table of page items gives them.
std::span<const VoIID> MostAskedInterfaces();

/// What one table says of one class. Any number of entries may speak of the same class; where two give one interface,
/// the later table wins, as a test's does over the stand-in's.
struct BossEntry {
    ClassID id;
    ClassID base;
    std::vector<InterfaceRow> rows;
    std::vector<ServiceID> services;
};

/// A class that has the interfaces of `base`, except where its own rows replace them.
BossEntry Boss(ClassID id, ClassID base, std::initializer_list<InterfaceRow> rows);
BossEntry Boss(ClassID id, std::initializer_list<InterfaceRow> rows);

/// More interfaces for a class of another table, and for the classes that extend it.
BossEntry AddTo(ClassID id, std::initializer_list<InterfaceRow> rows);

BossEntry CommandBoss(ClassID id, ImplementationID command, std::initializer_list<InterfaceRow> data = {});

/// A class of which the session makes one boss, as a provider of `services`.
BossEntry ServiceBoss(ClassID id, std::initializer_list<ServiceID> services, std::initializer_list<InterfaceRow> rows);

/// Define one at namespace scope, and its classes are known from the first session on.
struct BossTable {
    BossTable(std::initializer_list<BossEntry> entries);
};

/// Implementation IDs that take the hooks of a plug-in's implementation when the plug-in installs it: the same class,
/// stored and reported under a number of its own. Define one at namespace scope, as a `BossTable`.
struct ImplementationAliases {
    struct Alias {
        ImplementationID alias;
        ImplementationID of;
    };
    ImplementationAliases(std::initializer_list<Alias> aliases);
};

// Plain values that are not stored. Under another ID, write the row out: {IID_IFLAG, "BoolData"_impl}.
// "StoredBoolData", "StoredIntData", "StoredRealData", "StoredStringData" and "StoredUIDData" are the stored kinds.
inline constexpr InterfaceRow kBoolData{IID_IBOOLDATA, "BoolData"_impl};
inline constexpr InterfaceRow kIntData{IID_IINTDATA, "IntData"_impl};
inline constexpr InterfaceRow kRealData{IID_IREALDATA, "RealData"_impl};
inline constexpr InterfaceRow kStringData{IID_ISTRINGDATA, "StringData"_impl};
inline constexpr InterfaceRow kClassIDData{IID_ICLASSIDDATA, "ClassIDData"_impl};
inline constexpr InterfaceRow kUIDData{IID_IUIDDATA, "UIDData"_impl};
inline constexpr InterfaceRow kUIDListData{IID_IUIDLISTDATA, "UIDListData"_impl};
inline constexpr InterfaceRow kDynamicCmdState{IID_IDYNAMICCMDSTATE, "DynamicCmdState"_impl};
