#pragma once

#include <memory>

namespace engine {

// Base of everything a Ref<T> can point at. The life token is shared with
// every Ref; it is cleared when the object dies, so a Ref never dangles.
class Object {
public:
    Object() : life_(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *life_ = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Object*>& lifeToken() const { return life_; }

private:
    std::shared_ptr<Object*> life_;
};

}  // namespace engine
