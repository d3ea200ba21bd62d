#pragma once
// The last level's cut-scene and closing credits, the scene content of its final finish
// (GameFinishFinal): the `lastScene` object past the finish line, inactive until the finish,
// with the terrace the ball rolls out onto, the cut-scene ball (player_ball, player_normal),
// its roll-out (`cutscene`), the camera's path (`timeline`, for the race camera's start view),
// the music and the particle effects; and the credits panel (`titres`) with its four cards and
// the skip button `but_back`. The sequence's positions and timings are data/finale/last_scene.json.
//
// Object paths: lastScene, lastScene/Ball, lastScene/CameraMount, lastScene/TitresCanvas/Frame/
// Titres (the cards GameName, GameAuth, Dev, Music) and lastScene/TitresCanvas/Frame/Back.
#include <filesystem>

namespace rb {

class CourseScene;
class GameFinishFinal;

// Builds the sequence for the finish on the course's finish line.
void buildLastScene(GameFinishFinal& finale, const CourseScene& course);
// The sequence's file.
std::filesystem::path lastSceneFile();

}  // namespace rb
