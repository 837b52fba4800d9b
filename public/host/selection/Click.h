#pragma once

class IVoUnknown;

/// Where the user points. Only the host looks inside either; both are borrowed.
struct Click {
    const IVoUnknown* view = nullptr;
    const IVoUnknown* hitData = nullptr;
};
