#pragma once

#include <string_view>

#include "host/database/UIDList.h"
#include "host/placing/PlacingIDs.h"
#include "host/values/ErrorCode.h"

/// A suite of the selection.
class ILinkedItemsSuite : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILINKEDITEMSSUITE;

    /// The selected items whose content comes from a file.
    virtual UIDList GetLinkedItems() const = 0;
};

/// The application to edit with.
struct AppInfo {
    std::u16string_view path{};
};

/// Leaves the choice to the system.
inline constexpr AppInfo kNullAppInfo;

/// In a host that can open linked content in the application that made it.
class IEditOriginalUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IEDITORIGINALUTILS;

    virtual bool CanEditOriginal(const UIDRef& item) const = 0;
    virtual ErrorCode EditOriginal(const UIDRef& item, const AppInfo& application) = 0;
};
