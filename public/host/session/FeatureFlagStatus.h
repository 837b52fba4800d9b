#pragma once

/// Features that the host can switch on. All are off when a session starts.
namespace FeatureFlagStatus {

bool IsGenerativeAltTextEnabled();
void SetGenerativeAltTextEnabled(bool enabled);

}  // namespace FeatureFlagStatus
