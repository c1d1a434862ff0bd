#pragma once

namespace engine {

// The follow camera's views of the bus.
enum class CameraMode { ThirdPerson, FirstPerson, TopView, WheelCamera };

// "ThirdPerson", "FirstPerson", "TopView", "WheelCamera".
const char* CameraModeName(CameraMode mode);

}  // namespace engine
