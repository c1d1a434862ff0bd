#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace utilities {

// Stands in for the store's review prompt: asking for it only makes sure the
// return from the prompt shows no app-open ad.
class RManager : public engine::Component {
public:
    static engine::Ref<RManager> instance;

    void Start() override;
    void show_review();
};

}  // namespace utilities
