#pragma once
// The console's view of the race camera:
//   print camera                  live view, camera position, ball position, field of view,
//                                 roll, aspect state, sound pitch, blending
//   expect camera FIELD OP VALUE  one of the values print camera shows
// Its operations are reached with "call CameraFollow.NAME [ARGS]".
namespace rb {

class Console;

void registerCameraVerbs(Console& console);

}  // namespace rb
