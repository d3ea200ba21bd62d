#pragma once
// Console verbs of the ghost run:
//   print ghost                  the recording, the stored run and the shadow ball
//   expect ghost FIELD OP VALUE  one of the values print ghost shows
//   ghost-note                   remember where the ball is at this race time
//   devtool PlayerRecordingTEST  put the path recorder on the ball (call .startRecord/.stopRecord)
//   devtool EnemyRecordingTest RECORD [START]  a ball replaying plain record RECORD after START s
// "expect ghost noted-gap < R" compares the shadow ball with the note taken at the nearest race
// time (in an earlier race: notes outlive the scene); "marker-noted-gap" the break marker with
// the last note.
namespace rb {

class Console;

void registerGhostVerbs(Console& console);

}  // namespace rb
