/*
 * Joins a relative path to the data folder without checking existence.
 */
#include "engine/core/JsonFile.h"

#include "engine/core/DataRoot.h"

namespace engine {

std::filesystem::path FindDataFile(const std::filesystem::path& relative) { return DataRoot::Folder() / relative; }

}  // namespace engine
