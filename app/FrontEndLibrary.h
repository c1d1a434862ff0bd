#pragma once

#include <memory>
#include <string>

#include "app/FrontEnd.h"

namespace app {

// Loads the front-end library that sits beside the executable.
class FrontEndLibrary {
public:
    // Null with a reason when the library is missing or does not load.
    static std::unique_ptr<FrontEnd> Load(std::string& error);
};

}  // namespace app
