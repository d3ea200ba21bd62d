#pragma once
// Console verbs of the outside services:
//   expect analytics ~ REGEX     some event line of the analytics file matches (flushed first)
//   expect analytics-count OP N  the number of event lines in the analytics file
//   print analytics              the analytics file's lines
//   ntp-time                     one time query to the configured server; prints the result
namespace rb {

class Console;

void registerServiceVerbs(Console& console);

}  // namespace rb
