#pragma once
// Console expectations and printer of the menu scene:
//   expect menu FIELD OP VALUE   FIELD: video (1 usable, 0 not), videowait (seconds until the
//                                rewarded video may be watched again, 0 when it may), tip (the
//                                tip number on the loading page, 0 for none), level (the race to
//                                load), ready (1 once the race is loaded and continue is usable),
//                                quit (1 while the quit confirmation is open), camera (the pose)
//   print menu                   those fields
namespace rb {

class Console;

void registerMenuVerbs(Console& console);

}  // namespace rb
