#pragma once

#include <string>
#include <vector>

namespace app {

// One checkable statement of a scenario (the words after `expect`, or after
// `wait until`). Check reads the running game; an unknown form is an error,
// distinct from a statement that does not hold.
class Expectation {
public:
    enum class Outcome { Held, Failed, Error };
    struct Result {
        Outcome outcome;
        std::string detail;  // what was found, or what is wrong with the words
    };

    explicit Expectation(std::vector<std::string> words) : words_(std::move(words)) {}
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

    std::vector<std::string> words_;
};

}  // namespace app
