#pragma once

#include "host/database/UIDList.h"
#include "host/drawing/DrawingIDs.h"

// The tools and drags of a host that has windows. A host without them has none of these.

class IToolUtils : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITOOLUTILS;

    /// The tool that is in use among those of a type, or nil.
    virtual InterfacePtr<IVoUnknown> QueryActiveTool(ClassID toolType) const = 0;
    virtual InterfacePtr<IVoUnknown> QueryTool(ClassID toolClass) const = 0;
};

/// On the live-shape tool, and on the trackers of its handles.
class ILiveShapeToolData : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILIVESHAPETOOLDATA;

    enum class Pointer : int32_t { kOther = 0, kDirectSelection = 1, kLiveShape = 2 };

    /// Whether the user has opened the shape for editing, so that its mode handles replace the main one.
    virtual bool IsInEditMode() const = 0;

    /// The last tool in use, apart from those that only move the view.
    virtual Pointer GetLastPointer() const = 0;
    virtual void SetLastPointer(Pointer pointer) = 0;

    virtual void SetHoveredHandle(int32_t handleID) = 0;
    virtual void SetDraggedHandle(const UIDList& items, int32_t handleID) = 0;
};

/// On the session's workspace.
class ILiveShapePrefs : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ILIVESHAPEPREFS;

    virtual bool ShowsMainHandle() const = 0;
};

class ITrackerRegistry;

/// Carries out one drag.
class ITracker : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRACKER;

    /// With `successors`, it may hand the drag over to another tracker from there.
    virtual void Init(IVoUnknown* view, ITrackerRegistry* successors) = 0;
};

/// On the session.
class ITrackerRegistry : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_ITRACKERREGISTRY;

    virtual InterfacePtr<ITracker> QueryTracker(ClassID trackerType, ClassID trackerClass) const = 0;
};
