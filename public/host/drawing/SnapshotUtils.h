#pragma once

#include "host/database/UIDRef.h"
#include "host/drawing/DrawFlags.h"
#include "host/drawing/IGraphicsPort.h"
#include "host/geometry/VoMatrix.h"
#include "host/values/ErrorCode.h"

/// An off-screen picture of an area of a spread, into which items are drawn one by one.
class SnapshotUtils {
public:
    static constexpr VoReal kPointsPerInch = 72;

    struct Settings {
        VoRect area;  ///< In spread coordinates. Its left-top corner is the picture's (0, 0).
        VoPoint scale{1, 1};
        VoReal resolution = kPointsPerInch;  ///< In pixels per inch.
        DrawFlags flags = DrawFlags::kNone;
    };

    SnapshotUtils(IDataBase* database, const Settings& settings);

    /// A failure when there can be no picture of that size. Nothing is drawn then.
    ErrorCode GetStatus() const;

    /// Draws an item in front of what is there.
    void Draw(UID item);

    /// In pixels.
    VoPoint GetSize() const;
    /// Holds what was drawn.
    const InterfacePtr<IGraphicsPort>& GetPort() const { return port_; }

private:
    VoMatrix SpreadToPixels() const;

    IDataBase* database_;
    Settings settings_;
    InterfacePtr<IGraphicsPort> port_;
};
