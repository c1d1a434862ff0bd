#pragma once

#include <string>
#include <vector>

namespace app {

class EventTrail;

// One checkable statement of a scenario (the words after `expect`, or after
// `wait until`). Check reads the running game; an unknown form is an error,
// distinct from a statement that does not hold. Event expectations read the
// run's event trail in order (see EventTrail).
class Expectation {
public:
    enum class Outcome { Held, Failed, Error };
    struct Result {
        Outcome outcome;
        std::string detail;  // what was found, or what is wrong with the words
    };

    // events: where event expectations read; without it they are an error.
    explicit Expectation(std::vector<std::string> words, EventTrail* events = nullptr)
        : words_(std::move(words)), events_(events) {}
    Result Check() const;

private:
    Result CheckObject() const;
    Result CheckText() const;
    Result CheckPref() const;
    Result CheckNoPref() const;
    Result CheckValue() const;
    Result CheckNumber(double found) const;
    Result CheckLog(bool wanted) const;
    Result CheckFile() const;
    Result CheckEvent(const std::string& kind, const std::string& name, bool wanted) const;

    std::vector<std::string> words_;
    EventTrail* events_;
};

}  // namespace app
