#pragma once
// What the course's hazard zones share: who entered, the one-shot switch-off of a zone, the race
// time the scripted events run on, and the experience a zone pays.
#include <string_view>

namespace rb {

class Collider;
class Component;
class GameObject;
class Scene;
class Time;

namespace hazard {

bool isPlayer(const GameObject& other);  // tag "Player"

// A zone that is off reacts to nothing more; a missing zone counts as on.
bool zoneOn(const Collider* zone);
void switchOff(Collider* zone);

// Race time: the scaled time since the scene was loaded minus game record 0 "delta" (the level
// time at which the race clock started). Before the release "delta" is 0, so it is scene time.
double raceTime(const Time& time);
double raceTime(const Component& component);

// Game record 0 "exp" += reward, with its pop-up and the HUD's experience counter.
void payExperience(Scene& scene, int reward);

// Game record 0: key += 1.
void countUp(std::string_view raceKey);

}  // namespace hazard
}  // namespace rb
