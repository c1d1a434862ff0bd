#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

// Moves its object along waypoints at a constant speed in scaled time, facing
// along each segment (yaw only). StartMove puts the object on
// points[startIndex] and heads for the next point; at the last point it stops
// and calls onFinished, or with `loop` carries on to points[0] and round again.
class PathMover : public Component {
public:
    std::vector<Vector3> points;  // world positions, metres
    float speed = 5;              // metres per second
    int startIndex = 0;           // clamped into the list on StartMove
    bool loop = false;
    std::function<void()> onFinished;

    void StartMove();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    // Stops where it is; onFinished is not called.
    void Stop();

    bool moving() const { return moving_ && !paused_; }
    bool finished() const { return finished_; }
    // The waypoint last reached (the start of the segment being travelled).
    int currentIndex() const { return current_; }

    void Update() override;

private:
    int NextIndex(int index) const;
    // Moves up to `distance` metres towards the next point; returns what is left over.
    float Travel(float distance);
    void Arrive();
    void Face(Vector3 direction);

    bool moving_ = false;
    bool paused_ = false;
    bool finished_ = false;
    int current_ = 0;
    int target_ = 0;
};

}  // namespace engine
