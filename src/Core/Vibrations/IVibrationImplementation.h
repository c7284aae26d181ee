#pragma once

#include <cstdint>

namespace Vibrations {

enum class DefaultVibrationType { Light, Medium, Heavy };

class IVibrationImplementation {
public:
    virtual ~IVibrationImplementation() = default;

    virtual bool IsVibrationsAvailable() = 0;
    /// The duration is in milliseconds; the intensity runs from 1 to 255.
    virtual void CustomSingleVibrate(std::int64_t duration, int intensity, float sharpness) = 0;
    virtual void DefaultVibrate(DefaultVibrationType vibrationType) = 0;
};

/// For runs without a device.
class VibrationImplementationMock final : public IVibrationImplementation {
public:
    bool IsVibrationsAvailable() override { return true; }
    void CustomSingleVibrate(std::int64_t, int, float) override {}
    void DefaultVibrate(DefaultVibrationType) override {}
};

} // namespace Vibrations
