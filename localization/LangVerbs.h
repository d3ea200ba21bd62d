#pragma once
// Console verbs of the localization:
//   lang NAME                     switch the running game to English or Russian (as the options
//                                 page's buttons do: the choice is stored)
//   expect text PATH OP "TEXT"    the text a UI text or a 3D text at PATH shows
//   print lang                    the current language, the loaded one and the strings count
namespace rb {

class Console;

void registerLangVerbs(Console& console);

}  // namespace rb
