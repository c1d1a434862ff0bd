#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace driving {

// The pavement where passengers who got off walk to their spots: their own
// navigation surface beside a drop stop, so they stay in the world after
// the stop lets the bus go and is put away. One who reaches her spot goes
// on her way (and frees the spot for the next); once the stop has closed
// and everyone is gone (or, for one who cannot get there, after the longest
// walk), the walkway puts itself away.
class PassengerWalkway : public engine::Component {
public:
    static constexpr double kLongestWalkSeconds = 30;

    std::vector<engine::Ref<engine::NavMeshAgent>> passengers;

    // The stop has let the bus go: nobody else gets off here.
    void Close();
    void Update() override;

private:
    bool EveryoneGone() const;

    bool closed_ = false;
    double closedFor_ = 0;
};

}  // namespace driving
