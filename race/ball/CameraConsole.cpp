/*
 * Lets the console print and check the state of the race camera. Both verbs build the same table
 * of named text values from the live CameraFollow, so what one prints the other can test. They
 * only read; without a race camera both fail with a console error.
 */
#include "race/ball/CameraConsole.h"

#include <iomanip>
#include <map>
#include <sstream>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenFade.h"
#include "platform/rig/CameraBlender.h"
#include "platform/rig/VirtualCamera.h"
#include "race/ball/CameraFollow.h"

namespace rb {

namespace {

using Tokens = Console::Tokens;

CameraFollow& cameraOf(Console& c) {
  // The instance is asked for only while a scene exists. Callers can rely on cam_main being set in
  // what is returned.
  CameraFollow* follow = c.engine().scene() != nullptr ? CameraFollow::Instance() : nullptr;
  if (follow == nullptr || follow->cam_main == nullptr) throw ConsoleError("no race camera in this scene");
  return *follow;
}

std::string number(double v) {
  std::ostringstream out;
  // Six significant digits: 1234.5678 becomes 1234.57, and expectations are compared with this
  // rounded text.
  out << std::setprecision(6) << v;
  return out.str();
}

// An absent camera or fade reads as 0 and an absent sound as pitch 1. The ball's three values are
// left out altogether when the race view follows nothing.
std::map<std::string, std::string> cameraValues(CameraFollow& follow) {
  std::map<std::string, std::string> values;
  const VirtualCamera* live = follow.cam_main->activeCamera();
  values["view"] = live == nullptr ? "none" : live->gameObject().name();
  const GameObject& main = follow.cam_main->gameObject();
  const glm::vec3 p = main.worldPosition();
  values["x"] = number(p.x);
  values["y"] = number(p.y);
  values["z"] = number(p.z);
  const Camera* camera = main.getComponent<Camera>();
  values["fov"] = number(camera != nullptr ? camera->fieldOfView : 0.0f);
  values["gamefov"] = number(follow.cam_game != nullptr ? follow.cam_game->lens.fieldOfView : 0.0f);
  values["roll"] = number(follow.cam_game != nullptr ? follow.cam_game->lens.dutch : 0.0f);
  values["aspect"] = follow.aspectStatePlayed();
  values["pitch"] = number(follow.snd[0] != nullptr ? follow.snd[0]->pitch() : 1.0f);
  values["blending"] = follow.cam_main->blending() ? "1" : "0";
  values["fade"] = number(follow.screenColorTrans != nullptr ? follow.screenColorTrans->alpha : 0.0f);
  if (follow.cam_game != nullptr && follow.cam_game->follow != nullptr) {
    const glm::vec3 ball = follow.cam_game->follow->worldPosition();
    values["ballx"] = number(ball.x);
    values["bally"] = number(ball.y);
    values["ballz"] = number(ball.z);
  }
  return values;
}

}  // namespace

void registerCameraVerbs(Console& console) {
  console.addPrinter("camera", "camera", [](Console& c, const Tokens&) {
    // Not const: operator[] adds an empty text for ball values that are absent, so the line prints
    // with gaps there.
    auto v = cameraValues(cameraOf(c));
    c.out() << "camera view " << v["view"] << " position " << v["x"] << ' ' << v["y"] << ' ' << v["z"] << " ball "
            << v["ballx"] << ' ' << v["bally"] << ' ' << v["ballz"] << " fov " << v["fov"] << " roll " << v["roll"]
            << " aspect " << v["aspect"] << " pitch " << v["pitch"] << (v["blending"] == "1" ? " blending" : "")
            << '\n';
  });
  console.addExpectation("camera", 3, "camera FIELD OP VALUE", [](Console& c, const Tokens& a) {
    auto values = cameraValues(cameraOf(c));
    // Looked up with find, so an unknown name is reported with the list of known ones instead of
    // being added as empty.
    auto it = values.find(a[0]);
    if (it == values.end()) {
      std::string known;
      for (const auto& [name, value] : values) known += " " + name;
      throw ConsoleError("no camera value \"" + a[0] + "\"; known:" + known);
    }
    return Console::Outcome{Console::compare(it->second, a[1], a[2]), "camera " + a[0] + " " + it->second};
  });
}

}  // namespace rb
