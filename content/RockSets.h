#pragma once
// The course's rocks that fall on a script: "rock_set" (the rock sequences of level_05 and
// level_06 and the rock rain of level_08, by "sequence", with their rocks in "rocks"),
// "rock_trigger" (a course trigger of a set named by "set"; without one, the training start's
// rock zone) and "falling_rock" (a rock that falls and breaks when something starts it). The
// fields are described in data/courses/README.md.
namespace rb {

struct CourseHooks;

void addRockKinds(CourseHooks& hooks);

}  // namespace rb
