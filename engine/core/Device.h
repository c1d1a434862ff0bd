#pragma once

#include <functional>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

// What the game may ask about the machine. Memory is read from the OS once;
// memory and reachability can be overridden (scenarios play a low-memory or
// offline device). Vibrations are recorded; the window front-end may forward
// them to a gamepad through vibrateHook.
class Device {
public:
    // Used when the OS does not tell the memory size.
    static constexpr int kFallbackMemoryMb = 4096;

    Device();
    static Device& Get();

    // Total system memory in MB.
    int systemMemorySize() const { return systemMemoryMb_; }
    void OverrideSystemMemory(int megabytes) { systemMemoryMb_ = megabytes; }

    // Default: ReachableViaLocalArea.
    NetworkReachability reachability() const { return reachability_; }
    void SetReachability(NetworkReachability value) { reachability_ = value; }

    void Vibrate(int milliseconds);
    // Every Vibrate call's duration in ms, oldest first.
    const std::vector<int>& vibrations() const { return vibrations_; }
    std::function<void(int milliseconds)> vibrateHook;

private:
    int systemMemoryMb_;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalArea;
    std::vector<int> vibrations_;
};

}  // namespace engine
