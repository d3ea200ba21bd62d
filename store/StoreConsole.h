#pragma once
// Console verbs of the record store:
//   get game|plain N KEY               print a value
//   set game|plain N KEY VALUE         change a value (in memory, like the game does)
//   save                               commit the whole state
//   expect game|plain N KEY OP VALUE   compare a value (OP: == != < <= > >= ~)
//   print records                      every record, decoded
namespace rb {

class Console;

void registerStoreVerbs(Console& console);

}  // namespace rb
