#include "app/FrontEndLibrary.h"

#include <dlfcn.h>

#include <filesystem>

namespace app {
namespace {

// Beside the program in a build folder; in an installed game, in its own
// library folder.
std::filesystem::path LibraryPath() {
    std::error_code ignored;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    auto beside = folder / BUSLINE_FRONTEND_LIBRARY;
    if (std::filesystem::exists(beside, ignored)) return beside;
    return folder / BUSLINE_FRONTEND_FROM_BIN / BUSLINE_FRONTEND_LIBRARY;
}

}  // namespace

std::unique_ptr<FrontEnd> FrontEndLibrary::Load(std::string& error) {
    const auto path = LibraryPath();
    // Never closed: the window's objects, and the exit handlers of the
    // libraries it brings, point into it until the process ends.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        error = std::string("cannot load the front-end: ") + dlerror();
        return nullptr;
    }
    auto* create = reinterpret_cast<CreateFrontEnd*>(dlsym(library, kCreateFrontEndSymbol));
    if (!create) {
        error = path.string() + " has no " + kCreateFrontEndSymbol;
        return nullptr;
    }
    return std::unique_ptr<FrontEnd>(create());
}

}  // namespace app
