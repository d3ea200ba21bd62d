#pragma once
// "ridgeball store ...": the stored progress of a data folder, for players, modders and bug
// reports. The game must not be running on that folder (the folder's lock is taken).
//
//   store [--data-dir DIR] dump                           every record in plain text
//   store [--data-dir DIR] get game|plain N KEY
//   store [--data-dir DIR] set game|plain N KEY VALUE     change one value and commit
//   store [--data-dir DIR] export FILE                    the enciphered state ("-": stdout)
//   store [--data-dir DIR] import FILE                    install an enciphered state
//   store [--data-dir DIR] restore [NAME]                 list, or install, a set-aside state
//
// import and restore check that the file deciphers and splits before anything is replaced,
// bind it to this device, and keep the state they replace in set-aside/.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace rb {

int runStoreTool(const std::vector<std::string>& args, const std::filesystem::path& defaultDataDir, std::ostream& out,
                 std::ostream& err);

}  // namespace rb
